/*
 * Builds the configuration by laying JSON objects over one another, the shipped defaults first and
 * then an optional file. Each key goes through one function that checks its value before storing
 * it, mostly by way of a table that pairs a key with its field and its test. The rule that spans
 * two keys, that a production region needs an address, is checked after the last layer.
 */
#include "app/config.h"

#include <algorithm>

#include "platform/json.h"
#include "platform/net/web_link.h"

namespace {

// Empty passes, as it means that no address is set; Load decides later whether that is allowed.
bool IsServerUrl(const std::string& url) { return url.empty() || (IsSecureUrl(url) && url.ends_with('/')); }
bool IsOneLine(const std::string& text) {
  // Taken as unsigned, since the bytes of UTF-8 letters could be negative as plain char and would
  // then count as control characters.
  return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}
bool IsFileOrNone(const std::string& path) { return path.empty() || FileExists(path); }
bool IsPassword(const std::string& text) { return !text.empty() && IsOneLine(text); }
bool IsCodeOrNone(const std::string& code) {
  // The code stays text, so "0042" keeps its zeros.
  return code.empty() || (code.size() == 4 && code.find_first_not_of("0123456789") == std::string::npos);
}

struct TextKey {
  std::string_view name;
  // A pointer to a member lets one line in SetKey store whichever field the row names.
  std::string Config::* field;
  bool (*isValid)(const std::string&);
  std::string_view expected;
};

constexpr std::string_view SERVER_URL = "an https address (or http to this machine) that ends in \"/\"";
constexpr TextKey TEXT_KEYS[] = {
    {"urlDevelopment", &Config::urlDevelopment, IsServerUrl, SERVER_URL},
    {"urlProduction", &Config::urlProduction, IsServerUrl, SERVER_URL},
    {"urlChina", &Config::urlChina, IsServerUrl, SERVER_URL},
    {"apiKey", &Config::apiKey, IsOneLine, "one line of text"},
    {"caFile", &Config::caFile, IsFileOrNone, "the path of a file"},
    {"archivePassword", &Config::archivePassword, IsPassword, "a text that is not empty"},
    {"storePage", &Config::storePage, IsWebLink, "an http or https link"},
    {"webSite", &Config::webSite, IsWebLink, "an http or https link"},
    {"internalDomainMarker", &Config::internalDomainMarker, IsOneLine, "one line of text"},
    {"accessCode", &Config::accessCode, IsCodeOrNone, "a text of four digits"},
};

// In the order of `HTTP::UrlType`.
struct Region {
  std::string_view name, urlKey;
  std::string Config::* url;
};
// The place in this array is the value of the enum: SetKey turns a place into a urlType, and Load
// and ServerUrl turn it back. A new region must go in at the same place in both.
constexpr Region REGIONS[] = {{"Development", "urlDevelopment", &Config::urlDevelopment},
                              {"Production", "urlProduction", &Config::urlProduction},
                              {"ChineseProduction", "urlChina", &Config::urlChina}};

Status SetKey(Config& config, const std::string& key, const Json& value) {
  // A value that is not a string becomes empty here. For urlType that matches no region and fails.
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  if (key == "cityExploreMode") {
    if (!value.is_boolean()) return Fail("cityExploreMode must be true or false");
    config.cityExploreMode = value.get<bool>();
  } else if (key == "urlType") {
    const auto* region = std::ranges::find(REGIONS, text, &Region::name);
    if (region == std::end(REGIONS))
      return Fail(R"(urlType must be "Development", "Production" or "ChineseProduction")");
    // "Production" is found at place 1 and so becomes the enum value 1.
    config.urlType = static_cast<HTTP::UrlType>(region - REGIONS);
  } else {
    const auto* known = std::ranges::find(TEXT_KEYS, key, &TextKey::name);
    if (known == std::end(TEXT_KEYS)) return Fail("{} is not a known key", DumpJson(key));
    // The type is tested again because the empty text that stands in for a number or a list would
    // pass several of the checks.
    if (!value.is_string() || !known->isValid(text)) return Fail("{} must be {}", key, known->expected);
    config.*known->field = text;
  }
  return {};
}

Status Overlay(Config& config, const Path& file) {
  const Result<std::string> text = ReadFile(file);
  if (!text) return Failure{text.error()};
  const std::optional<Json> json = ParseJson(*text);
  if (!json || !json->is_object()) return Fail("{} does not hold one JSON object.", file.string());
  // Keys are stored as they are read, so a failure can leave the configuration half changed. Load
  // then gives back the error and drops it.
  for (const auto& [key, value] : json->items())
    if (const Status set = SetKey(config, key, value); !set) return Fail("{}: {}.", file.string(), set.error());
  return {};
}

}  // namespace

Result<Config> Config::Load(const Path& assetFolder, const std::optional<Path>& file) {
  Config config;
  Status read = Overlay(config, assetFolder / "default_config.json");
  // The second file is read only when the defaults were good, so the first error is the one
  // reported.
  if (read && file) read = Overlay(config, *file);
  if (!read) return Failure{read.error()};

  const Region& region = REGIONS[static_cast<int>(config.urlType)];
  // With urlType "Production" and an empty urlProduction this names urlProduction. It waits for
  // both layers because either may supply the address.
  if (config.ServerUrl().empty() && config.urlType != HTTP::UrlType::Development)
    return Fail("{} must be set when urlType is \"{}\".", region.urlKey, region.name);
  return config;
}

const std::string& Config::ServerUrl() const { return this->*REGIONS[static_cast<int>(urlType)].url; }

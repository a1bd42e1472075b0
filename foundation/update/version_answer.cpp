#include "foundation/update/version_answer.h"

#include <algorithm>
#include <cctype>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace {

constexpr std::string_view PACKAGE_STEM = "TamselBike";
constexpr std::string_view PACKAGE_EXTENSION = ".apk";
constexpr size_t MAX_STEM_LENGTH = 100;

std::optional<std::string> NewVersionField(std::string_view answer, const char* key) {
  const auto newVersion = JsonField<Json>(ParseJson(answer).value_or(Json()), "versionToUpdate");
  const auto value = JsonField<Json>(newVersion.value_or(Json()), key);
  if (!value || value->is_null()) return std::nullopt;
  return ReplaceAll(value->is_string() ? value->get<std::string>() : DumpJson(*value), "\"", "");
}

}  // namespace

VersionAnswer VersionAnswer::FromBody(std::string_view body, std::string_view appVersion) {
  const std::string latest = NewVersionField(body, "applicationVersion").value_or("");
  const bool newer = !latest.empty() && latest != appVersion;
  if (newer) Log::Info("Version is not latest. Latest version is {}.", latest);
  if (latest == appVersion) Log::Info("Version is latest");
  return {.incompatibleVersion = !Contains(body, "200") && Contains(body, "404"),
          .updateAvailable = newer,
          .apkUrl = NewVersionField(body, "apkUrl")};
}

VersionAnswer VersionAnswer::FromFailure(std::string_view failure) {
  const std::string_view body = failure.substr(std::min(failure.find('{'), failure.size()));
  // A refusal that names the version as no longer supported is one.
  return {
      .incompatibleVersion = true, .askAgain = !Contains(failure, "404"), .apkUrl = NewVersionField(body, "apkUrl")};
}

std::string PackageFileName(std::string_view link) {
  link = link.substr(0, link.find_first_of("?#"));
  const size_t start = link.find(PACKAGE_STEM);
  std::string_view stem = start == link.npos ? PACKAGE_STEM : link.substr(start);
  if (stem.ends_with(PACKAGE_EXTENSION)) stem.remove_suffix(PACKAGE_EXTENSION.size());
  std::string name(stem.substr(0, MAX_STEM_LENGTH));
  std::ranges::replace_if(name, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
  return name.append(PACKAGE_EXTENSION);
}

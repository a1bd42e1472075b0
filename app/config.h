// What an installation can set: one JSON object, laid over the shipped defaults. The README tells each key.
#pragma once

#include <optional>

#include "foundation/net/http.h"
#include "platform/storage/files.h"

struct Config {
  // The shipped defaults, with that file's keys in their place. A failure names the key, never its value.
  static Result<Config> Load(const Path& assetFolder, const std::optional<Path>& file = std::nullopt);

  // The address that `urlType` chooses. When it is empty the app runs a development server of its own.
  const std::string& ServerUrl() const;

  HTTP::UrlType urlType = HTTP::UrlType::Development;
  std::string urlDevelopment, urlProduction, urlChina;
  std::string apiKey;
  std::string caFile;
  std::string archivePassword;
  std::string storePage, webSite;
  std::string internalDomainMarker;
  std::string accessCode;
  bool cityExploreMode = false;
};

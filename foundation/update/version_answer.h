// What the server says about this version of the app, and where its package may be saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct VersionAnswer {
  // From the body of an accepted request.
  static VersionAnswer FromBody(std::string_view body, std::string_view appVersion);
  // From the failure text of a request. No answer counts as a refusal.
  static VersionAnswer FromFailure(std::string_view failure);

  bool incompatibleVersion = false;
  bool updateAvailable = false;
  // No answer came that says anything of this version, so the server is to be asked again.
  bool askAgain = false;
  // The new package, on the China server.
  std::optional<std::string> apkUrl = {};
};

// One harmless file name for the package at that link.
std::string PackageFileName(std::string_view link);

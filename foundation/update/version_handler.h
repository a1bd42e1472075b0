// The version of this app and of its build, from the build-version text.
#pragma once

#include <string>

#include "engine/core/component.h"

class VersionHandler final : public Component {
 public:
  static inline Handle<VersionHandler> instance;

  explicit VersionHandler(std::string buildVersionText) : buildVersionTextAsset(std::move(buildVersionText)) {}

  void LoadVersion();
  // With dots, as the server and the user know it: "1.4.2".
  std::string DottedVersion() const;

  std::string buildVersion;
  // As the text has it: "1_4_2".
  std::string appVersion;

 private:
  void OnCreate() override;

  const std::string buildVersionTextAsset;
};

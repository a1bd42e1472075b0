// The settings window, for any scene to offer: sound, language, and whichever account panels its caller builds.
//
//   SettingsUI& settings = AddSettingsWindow(root, {.webSite = config.webSite});
//   kit::IconButton(stage, "Settings", "settings").OnClick(settings, &SettingsUI::ShowWindow);
#pragma once

#include "foundation/settings/settings_ui.h"

struct SettingsWindowOptions {
  // The maker's site. Without one there is no link.
  std::string webSite;
  // Each fills a panel, which is all the room below the header and has no layout of its own. A panel that is not built
  // is not offered.
  std::function<void(Node& panel)> buildProfile, buildDeleteAccount;
};

// On a layer of its own, and closed.
SettingsUI& AddSettingsWindow(Node& root, const SettingsWindowOptions& options = {});

/*
 * Writes the shared VersionHandler's version and build into a label on Start, and into an OK popup
 * on request; the handler must exist before either call.
 */
#include "foundation/update/version_ui.h"

#include "engine/widgets/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/update/version_handler.h"

void VersionUI::DisplayVersion() const {
  const VersionHandler& version = *VersionHandler::instance;
  // The label may be null, the constructor's default, and is then skipped.
  if (versionText) versionText->text = fmt::format("v{} build {}", version.DottedVersion(), version.buildVersion);
}

void VersionUI::DisplayVersionPopup() const {
  const VersionHandler& version = *VersionHandler::instance;
  PopupManager::instance->Show_OkPopup(
      {.header = "Version Information",
       .body = fmt::format("TamselApp version {} (build {})", version.DottedVersion(), version.buildVersion)});
}

// Downloads the new app package from the China server's link and opens the system's installer on it. Only a package
// that was wholly fetched and saved is ever offered.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "platform/storage/files.h"

class Image;

class APKDownloader final : public Component {
 public:
  // Of failed downloads, and of installers that did not open.
  static constexpr int MAX_FAILURES = 5;

  static inline Handle<APKDownloader> instance;

  struct Setup {
    Node& apkDownloadingPopup;
    Image& downloadProgressUI;
    // Every attempt that ends without an update comes back to this.
    Action showUpdatePopup;
  };

  explicit APKDownloader(Setup setup) : setup(std::move(setup)) {}

  // Stops a download that is running.
  void StartDownload(std::string link) { RestartRoutine(downloadRoutine, Download(std::move(link))); }
  // Whether the installer opened.
  static bool promptInstall(const Path& apkPath);

 private:
  void Start() override { instance = this; }
  void OnApplicationFocus(bool focused) override { returnedToApp = focused; }

  Routine Download(std::string link);
  Routine Fetch(std::string link, Path savePath);
  // Returns when the installer does not open, or the user declines.
  Routine Install(Path savePath);

  Setup setup;
  RoutineHandle downloadRoutine;
  bool fullyDownloaded = false;
  bool installPopupShowed = false;
  bool returnedToApp = false;
  std::optional<bool> wantsInstallerAgain;
};

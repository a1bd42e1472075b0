#include "foundation/update/apk_downloader.h"

#include "engine/core/engine.h"
#include "engine/widgets/image.h"
#include "foundation/net/http.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/update/version_answer.h"

namespace {

constexpr Seconds PAUSE_BEFORE_PROBE = 1;
constexpr const char* PACKAGE_FOLDER = "data";
// The download host serves browsers only.
constexpr const char* USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/55.0.2883.87 Safari/537.36";

Status SavePackage(const HttpResponse& response, const Path& savePath) {
  if (!response.Succeeded()) return Failure{response.error};
  if (response.body.empty()) return Failure{"the package is empty"};
  Log::Info("Done downloading. Size: {}", response.body.size());
  if (!FolderExists(savePath.parent_path()) && MakeFolders(savePath.parent_path())) Log::Info("Created Dir");
  Status written = WriteFileAtomically(savePath, response.body);
  if (written)
    Log::Info("Saved Data to: {}", savePath.string());
  else
    Log::Warning("Failed To Save Data to: {}", savePath.string());
  Log::Info("{}", written ? "Saved Data" : "Error Saving Data");
  return written;
}

}  // namespace

Routine APKDownloader::Download(std::string link) {
  PopupManager& popups = *PopupManager::instance;
  if (!IsSecureUrl(link)) {
    Log::Error("The update's link is not https");
    co_return setup.showUpdatePopup();
  }
  const Path savePath = Engine::Current().dataFolder / PACKAGE_FOLDER / PackageFileName(link);
  for (int failedDownloads = 0, failedPrompts = 0; std::max(failedDownloads, failedPrompts) < MAX_FAILURES;) {
    popups.Show_LoadingPopup({.header = "Popup_UpdateRequired", .body = "PleaseWait"});
    co_await Wait(PAUSE_BEFORE_PROBE);
    co_await HTTP::instance->PingServer();
    popups.Hide_LoadingPopup();
    if (!HTTP::instance->HasInternetConnection)
      co_return popups.Show_OkPopup(
          {.header = "NoInternet", .body = "CheckInternet", .okAction = Guarded(setup.showUpdatePopup)});

    co_await Fetch(link, savePath);
    if (!fullyDownloaded) {
      ++failedDownloads;
      continue;
    }
    co_await Install(savePath);
    if (installPopupShowed) break;
    ++failedPrompts;
  }
  setup.showUpdatePopup();
}

Routine APKDownloader::Fetch(std::string link, Path savePath) {
  const auto transfer =
      HTTP::instance->transport.Send({.url = std::move(link), .headers = {{"User-Agent", USER_AGENT}}});
  float& shown = setup.downloadProgressUI.fillAmount;
  shown = 0;
  setup.apkDownloadingPopup.SetActive(true);
  while (!transfer->response) {
    co_await NextFrame();
    if (std::exchange(shown, transfer->progress) != transfer->progress) Log::Info("Stat: {}", shown);
  }
  setup.apkDownloadingPopup.SetActive(false);
  const Status saved = SavePackage(*transfer->response, savePath);
  fullyDownloaded = static_cast<bool>(saved);
  if (!saved) Log::Warning("Error: {}", saved.error());
}

Routine APKDownloader::Install(Path savePath) {
  do {
    returnedToApp = false;
    installPopupShowed = promptInstall(savePath);
    if (!installPopupShowed) co_return;
    co_await Until([this] { return returnedToApp; });
    wantsInstallerAgain.reset();
    PopupManager::instance->Show_TwoButtonPopup({.header = "Popup_UpdateRequired",
                                                 .body = "ReconfirmUpdateInstall",
                                                 .button1Action = Guarded([this] { wantsInstallerAgain = true; }),
                                                 .button2Action = Guarded([this] { wantsInstallerAgain = false; })});
    co_await Until([this] { return wantsInstallerAgain.has_value(); });
  } while (*wantsInstallerAgain);
}

bool APKDownloader::promptInstall(const Path& apkPath) {
  Log::Info("Installing App");
  const Status opened = Engine::Current().android.OpenInstaller(apkPath);
  Log::Info("{}", opened ? "Success" : "Error: " + opened.error());
  return static_cast<bool>(opened);
}

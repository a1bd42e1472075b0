#include "foundation/update/check_version_upgrade.h"

#include "engine/core/engine.h"
#include "foundation/net/awaited_answer.h"
#include "foundation/net/http.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/startup/platform_handler.h"
#include "foundation/text/text_manager.h"
#include "foundation/transitions/tween_director.h"
#include "foundation/update/apk_downloader.h"
#include "foundation/update/version_handler.h"
#include "platform/strings.h"

namespace {

constexpr int MAX_PROBES = 3;
constexpr Seconds PAUSE_AFTER_PROBE = 1;

std::string AppVersion() { return VersionHandler::instance->DottedVersion(); }

Routine Probe() {
  for (int probe = 0; probe < MAX_PROBES; ++probe) {
    co_await HTTP::instance->PingServer();
    co_await Wait(PAUSE_AFTER_PROBE);
    if (HTTP::instance->HasInternetConnection) break;
  }
}

}  // namespace

Routine CheckVersionUpgrade::CheckVersion() {
  co_await NextFrame();
  SignOutIfJustUpdated();
  PopupManager::instance->Show_LoadingPopup({.header = "CheckingAppVersion", .body = "PleaseWait"});
  co_await Probe();
  const bool online = HTTP::instance->HasInternetConnection;
  if (online) co_await AskServer();
  PopupManager::instance->Hide_LoadingPopup();
  if (!online) co_return OfferToGoOnOffline();
  if (answer.incompatibleVersion || answer.updateAvailable)
    ShowUpdatePopup();
  else
    co_await HandOver();
}

void CheckVersionUpgrade::SignOutIfJustUpdated() const {
  Preferences& preferences = Engine::Current().preferences;
  const auto versionBefore = preferences.GetString(VERSION_ON_OPEN_UPDATE_URL);
  if (!versionBefore || Trim(*versionBefore) == AppVersion()) return;
  preferences.Delete(VERSION_ON_OPEN_UPDATE_URL);
  setup.forceLogout();
}

Routine CheckVersionUpgrade::AskServer() {
  AwaitedAnswer reply;
  const std::string query = HTTP::SetAdditionalAPIHeader({{"application", "tamsel-bike"}, {"version", AppVersion()}});
  HTTP::instance->GET(HTTP::API_CHECKVERSION + query, HTTP::GetAPIHeader(""), reply.OnSuccess(), reply.OnFail());
  co_await reply.Arrival();
  answer = reply.succeeded ? VersionAnswer::FromBody(reply.text, AppVersion()) : VersionAnswer::FromFailure(reply.text);
}

void CheckVersionUpgrade::OfferToGoOnOffline() {
  PopupManager::instance->Show_TwoButtonPopup({.header = "NoInternet",
                                               .body = "VersionCheckNoInternet",
                                               .button1Text = "Ok",
                                               .button2Text = "Retry",
                                               .button1Action = Guarded([this] { StartRoutine(HandOver()); }),
                                               .button2Action = Guarded([this] { StartRoutine(CheckVersion()); }),
                                               .width = TextManager::CurrentLanguage() == Language::JP ? 635.f : 580.f,
                                               .height = 345,
                                               .disableCloseButton = true});
}

void CheckVersionUpgrade::ShowUpdatePopup() {
  const Action update = Guarded([this] { StartRoutine(UpdateApp()); });
  // After a failure, the server may be back by the time the user answers.
  const Action askAgain = Guarded([this] { StartRoutine(CheckVersion()); });
  if (answer.incompatibleVersion) {
    PopupManager::instance->Show_OkPopup({.header = "Popup_UpdateRequired",
                                          .body = "Popup_ForcedUpdateRequiredDesc",
                                          .okAction = answer.askAgain ? askAgain : update});
  } else if (answer.updateAvailable) {
    PopupManager::instance->Show_TwoButtonPopup(
        {.header = "Popup_UpdateRequired",
         .body = "Popup_UpdateRequiredDesc",
         .button1Action = update,
         .button2Action = Guarded([this] { StartRoutine(HandOver()); }),
         .height = TextManager::CurrentLanguage() == Language::RO ? 370.f : 420.f,
         .disableCloseButton = true});
  }
}

Routine CheckVersionUpgrade::UpdateApp() {
  const bool forChina = HTTP::instance->ForChina();
  const bool hasPackage = forChina && answer.apkUrl;
  if (forChina && !hasPackage) Log::Error("Unable to get download link. Will use intl link instead.");
  // The store page is a page, so only a package's own link is ever downloaded.
  if (hasPackage && PlatformHandler::GetPlatform() == "android")
    co_return APKDownloader::instance->StartDownload(*answer.apkUrl);

  Engine& engine = Engine::Current();
  engine.preferences.SetString(VERSION_ON_OPEN_UPDATE_URL, AppVersion());
  const Status opened = engine.android.OpenUrl(hasPackage ? *answer.apkUrl : setup.storePage);
  if (!opened) Log::Problem("The update's page could not be opened: {}", opened.error());
  openedUpdateURL = static_cast<bool>(opened);
  co_await Until([this] { return !openedUpdateURL && !setup.title.IsPlaying(); });
  if (answer.incompatibleVersion)
    ShowUpdatePopup();
  else
    co_await HandOver();
}

void CheckVersionUpgrade::OnApplicationFocus(bool focused) {
  if (focused) openedUpdateURL = false;
}

Routine CheckVersionUpgrade::HandOver() {
  co_await NextFrame();
  co_await Until([this] { return !setup.title.IsPlaying(); });
  setup.loginUI.SetActive(true);
}

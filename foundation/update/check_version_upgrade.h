// Asks the server, before any sign-in is tried, whether this version may still be used. Then it hands over to the
// sign-in screen, offers an update, or insists on one.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/update/version_answer.h"

class TweenDirector;

class CheckVersionUpgrade final : public Component {
 public:
  // The preference that holds the version which was running when the store page was opened.
  static constexpr const char* VERSION_ON_OPEN_UPDATE_URL = "VersionOnOpenUpdateURL";

  struct Setup {
    // The hand-over waits for this sequence to end.
    TweenDirector& title;
    // Inactive until the hand-over.
    Node& loginUI;
    std::string storePage;
    // Runs at the first start after an update through the store page.
    Action forceLogout;
  };

  explicit CheckVersionUpgrade(Setup setup) : setup(std::move(setup)) {}

  // Shows nothing when there is no update.
  void ShowUpdatePopup();

 private:
  void Start() override { StartRoutine(CheckVersion()); }
  void OnApplicationFocus(bool focused) override;

  Routine CheckVersion();
  void SignOutIfJustUpdated() const;
  Routine AskServer();
  void OfferToGoOnOffline();
  Routine UpdateApp();
  Routine HandOver();

  Setup setup;
  VersionAnswer answer;
  // The store page is open, and the app has not come back from it.
  bool openedUpdateURL = false;
};

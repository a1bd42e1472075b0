/*
 * Brings the app into the city and drives one ride there. OpenCity gets a user and the devices
 * ready, ReopenCity goes back through the hub, and both end in LoadCity, which applies the setup
 * before the scene loads. SetOff must come before RideToDestination.
 */
#include "tests/drive/ride_steps.h"

#include "city/bicycle/bicycle.h"
#include "city/ride/physical_training_activity.h"
#include "data/accounts/account_manager.h"
#include "engine/ui/screen.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/hub_steps.h"
#include "training/session/session_manager.h"

namespace {

constexpr double LONGEST_RIDE = 600;

void LoadCity(Driver& driver, const RideSetup& setup) {
  // Both flags are written even when false, so a reopened city does not keep those of the ride
  // before.
  ApplicationManager::instance->useVudozIder = setup.withHeadband;
  ApplicationManager::instance->controlBikeViaSensor = setup.withSensor;
  // Without a user profile the avatar and lane of the setup are left out.
  if (UserProfile* profile = AccountManager::instance->GetUserProfile()) {
    profile->SetAvatarIndex(setup.avatar);
    profile->SetPreferredLaneIndex(static_cast<int>(setup.lane));
  }

  SessionManager& session = *SessionManager::instance;
  if (setup.withPlan) session.StartNewSession();
  // The goal comes second, so it is the last destination set. With neither place given, the plan
  // stays as it was.
  for (const auto& place : {setup.from, setup.to}) {
    if (!place) continue;
    session.SetNextDestination(static_cast<int>(*place));
    session.CompleteCurrentTask();
  }
  SceneLoader::instance->LoadScene(SCENE::TamselLand, SCENE::CurrentScene, true);
  driver.WaitForScene(SCENE::TamselLand);
}

}  // namespace

void OpenCity(Driver& driver, const RideSetup& setup) {
  setup.isDemo ? EnterDemo(driver) : BeSignedIn(driver);
  if (setup.withHeadband) ConnectHeadband(driver);
  if (setup.withSensor) ConnectSensor(driver);
  LoadCity(driver, setup);
}

// Connects no devices and signs nobody in, so it relies on an earlier OpenCity for both.
void ReopenCity(Driver& driver, const RideSetup& setup) {
  ReloadHub(driver);
  LoadCity(driver, setup);
}

void SetOff(Driver& driver) {
  if (driver.Sees("TaskList")) driver.Tap("TaskList/OK");
  driver.Tap("ExpandedMap/Ride_MapClose");
  driver.Tap("OkPopup/button");
  // Returns once no popup is left to take the next touch.
  driver.WaitFor("the popup to close", [] { return !PopupManager::instance->IsAnyShown(); });
}

// On a screen of 1000 by 500 this presses at (620, 150).
void HoldFinger(Driver& driver) { driver.Press(Screen::Size() * Vec2(0.62f, 0.3f)); }

void RideToDestination(Driver& driver) {
  driver.WaitFor("the arrival", [] { return PhysicalTrainingActivity::instance->HasEnded(); }, LONGEST_RIDE);
  driver.WaitToSee("LocationPrompt");
}

Bicycle& TheBicycle() { return PhysicalTrainingActivity::instance->BicycleObj(); }

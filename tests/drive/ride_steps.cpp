#include "tests/drive/ride_steps.h"

#include "city/bicycle/bicycle.h"
#include "city/ride/physical_training_activity.h"
#include "data/accounts/account_manager.h"
#include "data/accounts/login_manager.h"
#include "devices/bridge/device_text.h"
#include "devices/connection/magene_connection_manager.h"
#include "engine/ui/screen.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "training/session/session_manager.h"

namespace {

constexpr const char* PASSWORD = "Pedal-2-the-park";
constexpr const char* BIRTHDAY = "011956";
constexpr double LONGEST_RIDE = 600;

void WaitForCalm(Driver& driver) {
  driver.WaitFor("the scene switch to end", [] { return !SceneLoader::instance->IsSwitching(); });
}

void SignInRider(Driver& driver, const RideSetup& setup) {
  driver.server().AddAccount(RideSetup::EMAIL, PASSWORD);
  LoginManager::instance->Login(RideSetup::EMAIL, PASSWORD);
  const SessionManager& session = *SessionManager::instance;
  driver.WaitFor("the rider's data", [&] { return session.moduleData && !session.SettingUp; });
  UserProfile& profile = *AccountManager::instance->GetUserProfile();
  profile.SetBirthday(BIRTHDAY);
  profile.SetAvatarIndex(setup.avatar);
  profile.SetPreferredLaneIndex(static_cast<int>(setup.lane));
}

void Connect(Driver& driver, ConnectionManager& manager, const standins::SimulatedDevice& device, const char* type) {
  driver.WaitFor(device.name,
                 [&] { return manager.TryStartScanning() && manager.IsAddressDetected(device.Address()); });
  manager.TryConnect(device.Address(), type);
  driver.WaitFor("the connection", [&] { return manager.device.IsConnected(); });
  driver.RunFor(1);
}

void MoveOnTo(LocationID location) {
  SessionManager::instance->SetNextDestination(static_cast<int>(location));
  SessionManager::instance->CompleteCurrentTask();
}

void LoadCity(Driver& driver) {
  PopupManager::instance->HidePopUps();
  SceneLoader::instance->LoadScene(SCENE::TamselLand, SCENE::CurrentScene, true);
  driver.WaitForScene(SCENE::TamselLand);
}

}  // namespace

void OpenCity(Driver& driver, const RideSetup& setup) {
  // The sign-in screen would act on the sign-in too.
  driver.ShowAlone([](Node&) {});
  if (!setup.isDemo) SignInRider(driver, setup);
  ApplicationManager& app = *ApplicationManager::instance;
  app.isDemo = setup.isDemo;
  app.useVudozIder = setup.withHeadband;
  app.controlBikeViaSensor = setup.withSensor;
  if (setup.withHeadband)
    Connect(driver, *VudozIderConnectionManager::instance, standins::HEADBAND, HEADBAND_DEVICE_TYPE);
  if (setup.withSensor) Connect(driver, *MageneConnectionManager::instance, standins::SENSOR, SENSOR_DEVICE_TYPE);

  SessionManager::instance->StartNewSession();
  for (const auto& place : {setup.from, setup.to})
    if (place) MoveOnTo(*place);
  WaitForCalm(driver);
  LoadCity(driver);
}

void ReopenCity(Driver& driver, LocationID from, LocationID to) {
  driver.ShowAlone([](Node&) {});
  MoveOnTo(from);
  MoveOnTo(to);
  LoadCity(driver);
}

void SetOff(Driver& driver) {
  if (!ApplicationManager::instance->isDemo) driver.Tap("TaskList/OK");
  driver.Tap("ExpandedMap/Ride_MapClose");
  driver.Tap("OkPopup/button");
  driver.WaitFor("the popup to close", [] { return !PopupManager::instance->IsAnyShown(); });
}

void HoldFinger(Driver& driver) { driver.Press(Screen::Size() * Vec2(0.62f, 0.3f)); }

void RideToDestination(Driver& driver) {
  driver.WaitFor("the arrival", [] { return PhysicalTrainingActivity::instance->HasEnded(); }, LONGEST_RIDE);
  driver.WaitToSee("LocationPrompt");
}

Bicycle& TheBicycle() { return PhysicalTrainingActivity::instance->BicycleObj(); }

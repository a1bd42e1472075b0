// Pairing, the signal check, and what an activity shows of the devices.
#include "devices/attention/attention_scene.h"
#include "devices/connection/magene_connection_manager.h"
#include "devices/indicators/indicators_scene.h"
#include "devices/managers/qhx_manager.h"
#include "devices/running_activity.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/startup/application_manager.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/registry.h"

namespace {

using namespace standins;

// Passed to WaitToSee as the longer limit for popups that take time to come up while contact or
// signal stays bad.
constexpr double TIME_UNTIL_HELP = 35;

// The picture is taken first because dismissing would remove the popup it has to show.
void ShotAndDismiss(Driver& driver, std::string_view name) {
  driver.SettledShot(name);
  driver.DismissPopups();
}

// Starts from a page whose "Video" can be tapped, and leaves the guide at its end screen. The ten
// seconds between the full-screen picture and "End/FullScreen" let the video play out, since that
// button belongs to the end.
void VisitGuide(Driver& driver) {
  driver.RunFor(5);
  driver.Tap("Video");
  driver.SettledShot("guide-controls");
  driver.Tap("Controls/FullScreen");
  driver.SettledShot("guide-full-screen");
  driver.RunFor(10);
  driver.Tap("End/FullScreen");
  driver.SettledShot("guide-end");
}

// Walks the scanner through two rejected codes and leaves it open with a headband's code in view.
// The caller can then wait for "ConnectionStatus" without another tap. `code` refers to the
// simulated camera's own field, so each assignment changes what the open scanner sees.
void VisitScanner(Driver& driver) {
  auto& code = driver.app().simulatedCamera->code;
  code = "a bus ticket";
  driver.Tap("Found/QR_Scan");
  driver.Tap("Found/QR_Scan");
  driver.SettledShot("qr-no-code");
  driver.WaitToSee("IncorrectQR");
  driver.Shot("qr-incorrect");
  // This text leads to "Unavailable" where the one before led to "IncorrectQR", so each kind of
  // rejection gets its own picture.
  code = "kb0200:00:00:00:00:00";
  driver.WaitToSee("Unavailable");
  driver.Shot("qr-unavailable");
  code = SimulatedCamera::HeadbandCode();
}

// Follows one headband from an empty list to a saved card. Each step relies on the one before: the
// failed search offers "Device_SearchAgain", the second search finds the card, the scanner
// connects it, and only a connected headband can show its link being lost.
const TourStop HEADBAND_SCREENS("devices-headband", [](Driver& driver) {
  ShowPairingAlone(driver);
  driver.Tap("KB");
  driver.SettledShot("none");
  VisitGuide(driver);

  // Out of reach before the search begins, so that it runs out at "NothingFound"; back in reach
  // before the second search, so that the same screen then finds a card.
  Steer(driver, &DeviceControls::headbandsInReach, false);
  driver.Tap("Headband_Add");
  driver.SettledShot("searching");
  driver.WaitToSee("NothingFound");
  driver.Shot("nothing-found");
  Steer(driver, &DeviceControls::headbandsInReach, true);
  driver.Tap("Device_SearchAgain");
  driver.WaitToSee("DeviceCard");
  driver.SettledShot("found");
  VisitScanner(driver);
  // Connecting goes on to "Proceed" by itself, so the picture is taken as soon as the status is
  // seen instead of waiting for the screen to settle.
  driver.WaitToSee("ConnectionStatus");
  driver.Shot("connecting");
  driver.WaitToSee("Proceed");
  driver.Shot("connected");
  driver.Tap("Proceed");
  driver.Tap("Check_Done");

  driver.Tap("KB");
  driver.SettledShot("card-connected");
  driver.Tap("Device_Forget");
  driver.SettledShot("forget");
  // The forget question is closed with its second button, because the "card-saved" picture further
  // down needs the headband to be still remembered.
  driver.Tap("TwoButtonPopup/button2");
  driver.plugin().DropLink(ConnectionType::Headband);
  ShotAndDismiss(driver, "disconnected");
  driver.SettledShot("card-saved");
  // The permissions go last, since the searches above need them. With none granted, the next tap
  // on "Headband_Add" meets the permission screen instead of starting a search.
  driver.android.granted.clear();
  driver.Tap("Headband_Add");
  driver.SettledShot("permission");
});

// Takes the signal check through its failures in turn: one contact missing, good contact with a
// poor signal, contact lost again, and at last a pass. The simulated headband is steered before
// each wait, so the wait is for the screen which that state brings about.
const TourStop SIGNAL_CHECK("devices-check", [](Driver& driver) {
  ShowPairingAlone(driver);
  driver.Tap("KB");
  SearchForHeadbands(driver);
  // One of the four contacts is off before the headband is connected, which holds the check at its
  // contact stage.
  Steer(driver, &DeviceControls::contact, std::array{true, true, false, true});
  TapCardOf(driver, HEADBAND);
  driver.Tap("Proceed");
  // A short run catches the waiting state before the contact display takes its place.
  driver.RunFor(0.3);
  driver.Shot("waiting");
  driver.SettledShot("contact");
  // Contact stays bad throughout, so closing one popup lets the next come: the same help twice,
  // then "ContactUs". The first entry spells out std::pair to fix the list's element type; the
  // bare braces after it convert to that type.
  for (const auto& [popup, shot] :
       {std::pair{"ContactHelp", "contact-help"}, {"ContactHelp", "contact-help-again"}, {"ContactUs", "contact-us"}}) {
    driver.WaitToSee(popup, TIME_UNTIL_HELP);
    driver.SettledShot(shot);
    driver.Tap(fmt::format("{}/OK", popup));
  }

  Steer(driver, &DeviceControls::contact, std::array{true, true, true, true});
  driver.WaitToSee("SignalCheck");
  // In contact, but far from a good impedance.
  Steer(driver, &DeviceControls::impedanceOhms, 2'500'000.f);
  driver.RunFor(2);
  driver.Shot("signal");
  driver.WaitToSee("SignalHelp", TIME_UNTIL_HELP);
  driver.SettledShot("signal-help");
  driver.Tap("SignalHelp/OK");
  // An empty optional takes the steered impedance away again, so that the lost contact is the only
  // trouble left for the next picture.
  Steer(driver, &DeviceControls::impedanceOhms, std::optional<float>());
  Steer(driver, &DeviceControls::contact, std::array{true, false, true, true});
  driver.WaitToSee("ContactLost/OK", TIME_UNTIL_HELP);
  driver.SettledShot("contact-lost");
  // Contact is restored before the popup is closed, so the check can go on to "SignalCheck" and
  // finish.
  Steer(driver, &DeviceControls::contact, std::array{true, true, true, true});
  driver.Tap("ContactLost/OK");
  driver.WaitToSee("SignalCheck", TIME_UNTIL_HELP);
  driver.WaitToSee("Check_Done");
  driver.Shot("passed");
});

const TourStop SENSOR_SCREENS("devices-sensor", [](Driver& driver) {
  ShowPairingAlone(driver);
  driver.Tap("Cad");
  driver.SettledShot("none");
  driver.Tap("Sensor_Add");
  driver.WaitToSee("DeviceCard");
  driver.SettledShot("found");
  TapCardOf(driver, SENSOR);
  driver.WaitToSee("Proceed");
  driver.Shot("connected");
  driver.Tap("Proceed");
  driver.SettledShot("card-connected");

  // The page is shown anew while the sensor stays connected, so this screen starts out with a
  // connected device instead of reaching that state through a search.
  ShowPairingAlone(driver, true);
  driver.Tap("Cad");
  driver.SettledShot("connected-sensor-screen");
});

// As in a game, where a lost device is told by its prompt alone.
void BuildIndicatorSheet(Node& root) {
  // The predicate answers true whenever it is asked, so the sheet counts as a running game for as
  // long as it is shown.
  root.Add<RunningActivity>(RunningActivity::Kind::Game, [] { return true; });
  Node& stage = kit::Stage(root, "shell/hub_backdrop");
  Node& row = kit::Row(stage, {.gap = theme::GAP}, Rect::At(anchor::TOP, {0, -theme::GAP}));
  AddHeadbandLights(row);
  AddSensorLight(row);
  VudoziderAttentionReader& reader = AddAttentionStrip(kit::Pill(row));
  // The bars are set up before the reader begins, so that it has something to draw into.
  reader.InitializeBars(0.5f, 48);
  reader.Begin();
  AddRipple(stage, Rect::Sized(500, 500), theme::PRIMARY);
  AddDevicePrompts(root, {});
}

// Shows the indicators first, then loses and regains each device, and last turns Bluetooth off,
// once by itself and once over an open question. Each part ends with the devices connected and the
// "Reconnected" prompt closed, which the next part starts from.
const TourStop PROMPTS("devices-prompts", [](Driver& driver) {
  ConnectDevices(driver);
  // Both flags are set before the sheet is built, so its lights and prompts come up with both
  // devices in use.
  ApplicationManager::instance->useVudozIder = ApplicationManager::instance->controlBikeViaSensor = true;
  driver.ShowAlone(BuildIndicatorSheet);
  QHX_Manager::instance->SetReceiveEEG(true);
  // One value a second gives the strip seven seconds of uneven history, from 0.2 up to 0.9 with
  // dips between, before the picture.
  for (const float attention : {0.2f, 0.35f, 0.3f, 0.55f, 0.7f, 0.9f, 0.8f}) {
    Steer(driver, &DeviceControls::attention, attention);
    driver.RunFor(1);
  }
  Steer(driver, &DeviceControls::contact, std::array{true, true, false, true});
  driver.RunFor(1);
  VudoziderAttentionReader::AnimateRipple();
  // Stops partway through the ripple, so the picture has it in motion.
  driver.RunFor(0.4);
  driver.Shot("indicators");

  // Each device is lost and brought back by itself. The popups that come with the loss are
  // dismissed first, so the "lost" picture shows what remains on the sheet; the "still-lost" one
  // waits for the way back to the center to be offered.
  for (const auto& [type, name] :
       {std::pair{ConnectionType::Headband, "headband"}, {ConnectionType::Sensor, "sensor"}}) {
    driver.plugin().DropLink(type);
    driver.Step(2);
    driver.DismissPopups();
    driver.SettledShot(fmt::format("{}-lost", name));
    driver.WaitToSee("Device_BackToCenter");
    driver.Shot(fmt::format("{}-still-lost", name));
    ConnectDevices(driver);
    driver.SettledShot(fmt::format("{}-back", name));
    driver.Tap("Reconnected/OK");
  }

  // Shown only to somebody signed in, or in the demo.
  ApplicationManager::instance->isDemo = true;
  driver.plugin().SetBluetooth(false);
  driver.WaitFor("the message", [&] { return driver.SeesText("BluetoothTurnedOff"); });
  driver.SettledShot("bluetooth-off");
  driver.plugin().SetBluetooth(true);
  driver.WaitFor("the message to go", [&] { return !driver.SeesText("BluetoothTurnedOff"); });
  driver.SettledShot("bluetooth-back");
  // Turning Bluetooth on again is not enough here: the devices are connected once more, and the
  // prompt that reports it has to be closed before the next part opens its own popup.
  ConnectDevices(driver);
  driver.Tap("Reconnected/OK");

  // Bluetooth goes off while the player is asked to confirm leaving.
  PopupManager::instance->Show_TwoButtonPopup(
      {"Confirmation", "ReturnToTamslCenterPrompt", "Proceed", "Button_Cancel"});
  // Gives the question time to come up, so that Bluetooth goes off over an open popup.
  driver.RunFor(0.5);
  driver.plugin().SetBluetooth(false);
  driver.WaitFor("the message", [&] { return driver.SeesText("BluetoothTurnedOff"); });
  driver.SettledShot("bluetooth-off-confirming");
  driver.plugin().SetBluetooth(true);
  driver.WaitFor("the message to go", [&] { return !driver.SeesText("BluetoothTurnedOff"); });
  ConnectDevices(driver);
  driver.Tap("Reconnected/OK");
  // The question is expected back once the Bluetooth message and the "Reconnected" prompt are
  // gone. Its second button, "Button_Cancel", then answers it.
  driver.SettledShot("confirming-again");
  driver.Tap("TwoButtonPopup/button2");
});

}  // namespace

/*
 * Gets the simulated headband and sensor connected in one of two ways. Connect talks to a
 * connection manager directly and needs no screen, while the pairing steps tap through the app's
 * own screens and find a device's card by its address. Both run on the Driver's waits, so the
 * app's frames go on while a device is searched for or connected.
 */
#include "tests/drive/device_steps.h"

#include "devices/bridge/permissions.h"
#include "devices/connection/force_ask_permission.h"
#include "devices/connection/magene_connection_manager.h"
#include "devices/pairing/pairing_scene.h"
#include "devices/pairing/scan_device_ui.h"
#include "foundation/kit/kit.h"

namespace {

// The condition is asked again before each frame, so it does the work as well as the check. It
// keeps asking for a scan, but asks for a connection only from the idle state, so that an attempt
// under way is not started over.
void Connect(Driver& driver, ConnectionManager& connections, const standins::SimulatedDevice& device) {
  driver.WaitFor(device.name, [&] {
    connections.TryStartScanning();
    if (connections.GetConnectionState() == DeviceManager::IDLE)
      connections.TryConnect(device.Address(), connections.kind.deviceType);
    return connections.device.IsConnected() && !connections.isCurrentlyConnecting;
  });
}

// Looks only below the parent of whichever card Find gives, and compares addresses. Null means
// that no card is shown or that none has this address.
DeviceCardUI* FindCard(Driver& driver, const standins::SimulatedDevice& device) {
  const Node* any = driver.Find("DeviceCard");
  if (!any) return nullptr;
  for (DeviceCardUI* card : any->parent()->GetAllInChildren<DeviceCardUI>())
    if (card->GetAddress() == device.Address()) return card;
  return nullptr;
}

void Search(Driver& driver, std::string_view button) {
  // A permission request still open could take the tap meant for the button.
  driver.WaitFor("the permissions", [] { return !ForceAskPermission::instance->requestsOngoing; });
  driver.Tap(button);
  // The limit is the scan's own length and a second more, as the default wait need not cover a
  // whole scan.
  driver.WaitToSee("Search/Back", ScanDeviceUI::SCAN_DURATION + 1);
}

void ScanQrCode(Driver& driver) {
  // Read before the first tap, which can itself bring the permission. Without it that tap goes to
  // the asking, and a second one is needed to scan.
  const bool permitted = driver.android.HasPermission(permission::CAMERA);
  driver.Tap("Found/QR_Scan");
  if (!permitted) driver.Tap("Found/QR_Scan");
}

}  // namespace

void ConnectHeadband(Driver& driver) { Connect(driver, *VudozIderConnectionManager::instance, standins::HEADBAND); }

void ConnectSensor(Driver& driver) { Connect(driver, *MageneConnectionManager::instance, standins::SENSOR); }

void ConnectDevices(Driver& driver) {
  ConnectHeadband(driver);
  ConnectSensor(driver);
}

void SearchForHeadbands(Driver& driver) { Search(driver, "Headband_Add"); }

void TapCardOf(Driver& driver, const standins::SimulatedDevice& device) {
  driver.WaitFor(fmt::format("the card of {}", device.name), [&] { return FindCard(driver, device) != nullptr; });
  // The card is looked up afresh, as the wait tells only that there is one.
  driver.Tap(FindCard(driver, device)->node());
}

void PairHeadband(Driver& driver, PairBy way) {
  driver.WaitToSee("HeadbandScreen");
  // A card shown before any search is that of a saved device. Its tap connects without the search
  // and without the Proceed step.
  if (FindCard(driver, standins::HEADBAND)) {
    TapCardOf(driver, standins::HEADBAND);
  } else {
    SearchForHeadbands(driver);
    way == PairBy::QrCode ? ScanQrCode(driver) : TapCardOf(driver, standins::HEADBAND);
    driver.Tap("ConnectionStatus/Proceed");
  }
  driver.Tap("Check_Done");
  driver.WaitFor("the check to close", [&] { return !driver.Sees("HeadbandScreen"); });
}

void PairSensor(Driver& driver) {
  driver.WaitToSee("SensorScreen");
  // Must be read before the search, which brings up a card for the sensor as well. The answer is
  // needed again below to know whether Proceed will be there.
  const bool saved = FindCard(driver, standins::SENSOR);
  if (!saved) Search(driver, "Sensor_Add");
  TapCardOf(driver, standins::SENSOR);
  if (!saved) driver.Tap("ConnectionStatus/Proceed");
  driver.Tap("SensorScreen/Device_Done");
}

void ShowPairingAlone(Driver& driver, bool connectedSensorScreen) {
  driver.ShowAlone([&](Node& root) {
    const PairingScreens screens = AddPairingScreens(
        root, connectedSensorScreen ? SensorHomeScreen::ConnectedSensor : SensorHomeScreen::SavedSensor);
    Node& menu = kit::Row(kit::Stage(root));
    // The screens are captured by value, since a click comes after this builder has returned and
    // its locals are gone.
    kit::PrimaryButton(menu, "KB").OnClick([screens] { screens.headband.SetActive(true); });
    kit::PrimaryButton(menu, "Cad").OnClick([screens] { screens.sensor.SetActive(true); });
  });
}

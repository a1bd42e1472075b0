/*
 * Checks the layer that decides when a headband or a sensor may be connected, on top of simulated
 * devices and a simulated Android. PairBoth() brings up both links as the starting point; the
 * tests then drop, forget or switch off something and let time run, so that the managers' own
 * scanning and reconnecting does the rest. The permission test stands apart and builds a new
 * engine for every case.
 */
#include <gmock/gmock.h>

#include "data/store/local_data_system.h"
#include "devices/bridge/permissions.h"
#include "devices/connection/force_ask_permission.h"
#include "devices/connection/magene_connection_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/popups_scene.h"
#include "tests/devices/device_rig.h"

namespace {

using namespace standins;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ConnectAttemptResult;

class Connections : public testing::Test, public DeviceRig {
 protected:
  Connections() {
    root.Add<LocalDataSystem>("password");
    AddConnectionManagers(root);
    Step();
  }

  static VudozIderConnectionManager& bands() { return *VudozIderConnectionManager::instance; }
  static MageneConnectionManager& sensors() { return *MageneConnectionManager::instance; }
  static ConnectAttemptResult Try(ConnectionManager& manager, const std::string& address) {
    return manager.TryConnect(address, manager.kind.deviceType);
  }

  // The devices have to be paired one after the other, since an attempt is turned away while the
  // other device is still connecting. The two seconds let each attempt finish.
  void PairBoth() {
    ASSERT_EQ(Try(bands(), HEADBAND.Address()), SUCCESS);
    RunFor(2);
    ASSERT_EQ(Try(sensors(), SENSOR.Address()), SUCCESS);
    RunFor(2);
    ASSERT_TRUE(BothConnected());
  }
  static bool BothConnected() { return band().IsConnected() && sensor().IsConnected(); }
};

TEST_F(Connections, TheGateSaysWhyAnAttemptIsNotStarted) {
  EXPECT_EQ(Try(bands(), "02:53:49:4d:00:02"), INACTIVE);
  // SUCCESS means that the attempt was started, not that the link is up, as the next answers show.
  EXPECT_EQ(Try(bands(), HEADBAND.Address()), SUCCESS);
  Step();
  EXPECT_EQ(Try(bands(), HEADBAND.Address()), CURRENTLYCONNECTING);
  EXPECT_EQ(Try(sensors(), SENSOR.Address()), CURRENTLYCONNECTING);
  RunFor(2);
  EXPECT_EQ(Try(bands(), HEADBAND.Address()), ALREADYCONNECTED);
  // While a band is connected, even an address that no scan has listed gets this answer.
  EXPECT_EQ(Try(bands(), "out of reach"), DISCONNECTFIRST);
  EXPECT_EQ(Try(sensors(), SENSOR.Address()), SUCCESS);
}

TEST_F(Connections, AConnectedDeviceIsRememberedUntilItIsForgotten) {
  PairBoth();
  for (ConnectionManager* manager : std::initializer_list<ConnectionManager*>{&bands(), &sensors()}) {
    manager->LoadSavedConnections();
    EXPECT_EQ(manager->GetSavedConnections().GetSavedDevices().size(), 1u);
  }
  EXPECT_EQ(bands().GetSavedConnections().GetRecentlyConnectedDevice()->shortenedId, HEADBAND.mac);
  EXPECT_EQ(sensors().GetSavedConnections().GetRecentlyConnectedDevice()->shortenedId, "SIM01");
  EXPECT_THAT(bands().GetScannedExceptRecentlyConnected(),
              ElementsAre(testing::Field(&StringPair::a, FIRST_GENERATION_HEADBAND.Address())));
  EXPECT_THAT(sensors().GetUnknownScanned(), IsEmpty());

  // Forgetting another device must leave the link alone: it is still up 1.6 seconds later.
  // Forgetting the connected one breaks it with a delay, somewhere between 0.6 and 0.9 seconds
  // after the call.
  bands().Forget(FIRST_GENERATION_HEADBAND.Address());
  RunFor(1);
  bands().Forget(HEADBAND.Address());
  RunFor(0.6);
  EXPECT_TRUE(band().IsConnected());
  RunFor(0.3);
  EXPECT_FALSE(band().IsConnected());
  EXPECT_TRUE(bands().CheckAddressExists(HEADBAND.Address()));

  // The band is still in the scan list, but a forgotten device must not be connected again by
  // itself.
  bands().AutoConnectEnabled = true;
  RunFor(20);
  EXPECT_FALSE(band().IsConnected());
}

TEST_F(Connections, LostDevicesComeBackOneAtATimeEvenWhileTimeStandsStill) {
  PairBoth();
  bands().AutoConnectEnabled = sensors().AutoConnectEnabled = true;
  Time::SetScale(0);
  Steer(&DeviceControls::headbandsInReach, false);
  Steer(&DeviceControls::sensorInReach, false);
  plugin.DropLink(ConnectionType::Headband);
  plugin.DropLink(ConnectionType::Sensor);
  RunFor(20);
  EXPECT_EQ(bandEvents.failed + sensorEvents.failed, 0) << "nothing is tried that the scan does not see";

  // Assigning a whole new set of controls also undoes the two steers above, so both devices are in
  // reach again. The first attempt fails, and the managers have to try again without ever
  // connecting both at once.
  plugin.Steer([](DeviceControls& controls) { controls = {.connectionsToFail = 1}; });
  EXPECT_TRUE(RunUntil(
      [] {
        EXPECT_FALSE(band().connectionState == DeviceManager::CONNECTING &&
                     sensor().connectionState == DeviceManager::CONNECTING);
        return BothConnected();
      },
      30));
}

TEST_F(Connections, TheScanStopsOnceBothAreConnectedUnlessAScreenHoldsIt) {
  PairBoth();
  bands().AutoConnectEnabled = bands().LockScanningToEnabled = true;
  RunFor(7);
  EXPECT_TRUE(band().IsScanning());
  bands().LockScanningToEnabled = false;
  RunFor(7);
  EXPECT_FALSE(band().IsScanning());

  // The sensor has to be out of reach before it is disconnected. Otherwise it could be connected
  // again at once, and the scan could stop before the check.
  Steer(&DeviceControls::sensorInReach, false);
  sensors().AutoConnectEnabled = true;
  sensors().DisconnectMGS();
  RunFor(14);
  EXPECT_TRUE(band().IsScanning());
}

TEST_F(Connections, BothComeBackAfterBluetoothWasOff) {
  PairBoth();
  int told = 0;
  bands().e_OnBluetoothOff.Add(listener, [&] { ++told; });
  bands().AutoConnectEnabled = sensors().AutoConnectEnabled = true;
  plugin.SetBluetooth(false);
  RunFor(10);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(bands().TryStartScanning());
  plugin.SetBluetooth(true);
  EXPECT_TRUE(RunUntil(BothConnected, 30));
}

TEST(Permissions, AreAskedOneAtATimeAsFarAsAndroidNeedsThem) {
  using namespace permission;
  struct Case {
    int apiLevel;
    std::set<std::string> refused;
    std::vector<std::string> asked;
    bool turnsBluetoothOn, passes;
  };
  const std::vector<std::string> all{FINE_LOCATION, BLUETOOTH_ADMIN, BLUETOOTH, BLUETOOTH_SCAN, BLUETOOTH_CONNECT};
  // At level 30 two permissions are enough and Bluetooth is not turned on. At level 33 a refused
  // location ends the asking after one request, whereas a refused BLUETOOTH_SCAN does not: the
  // remaining permission is still asked for and Bluetooth is turned on, but the check fails.
  for (const Case& c : {Case{33, {}, all, true, true},
                        {30, {}, {FINE_LOCATION, BLUETOOTH}, false, true},
                        {33, {FINE_LOCATION}, {FINE_LOCATION}, false, false},
                        {33, {BLUETOOTH_SCAN}, all, true, false}}) {
    TestEngine test;
    test.android.apiLevel = c.apiLevel;
    test.android.refusedPermissions = c.refused;
    test.android.bluetoothOn = false;
    AddPopups(test.root);
    auto& permissions = test.root.Add<ForceAskPermission>();
    bool done = false;
    permissions.actionAfterAskAllPermission.Add(test.listener, [&] { done = true; });
    test.Step();
    // One frame may make one request; the others have to wait for their turn.
    EXPECT_EQ(test.android.requestedPermissions.size(), 1u);
    ASSERT_TRUE(test.RunUntil([&] { return done; }, 1));
    EXPECT_EQ(permissions.PermissionCheck(), c.passes);
    // A popup must be up exactly when the check does not pass.
    EXPECT_NE(PopupManager::instance->IsAnyShown(), c.passes);
    EXPECT_EQ(test.android.requestedPermissions, c.asked);
    EXPECT_EQ(test.android.bluetoothOn, c.turnsBluetoothOn);
  }
}

}  // namespace

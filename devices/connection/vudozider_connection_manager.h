// The headband's connection manager. It also tells the app, for both devices, that Bluetooth was turned off.
#pragma once

#include "devices/connection/connection_manager.h"

class VudozIderConnectionManager final : public ConnectionManager {
 public:
  static inline Handle<VudozIderConnectionManager> instance;

  explicit VudozIderConnectionManager(DeviceManager& headband) : ConnectionManager(HEADBAND_KIND, headband) {}

  static bool CanRunVudozIderSDK() { return true; }
  bool IsAnyKBConnected() const { return device.IsConnected(); }
  // Only in the demo, or once somebody has signed in. It goes again when Bluetooth is back.
  void ShowBluetoothTurnedOffPrompt();

  Event<> e_OnBluetoothOff;

 private:
  void OnCreate() override;
  void Start() override;
  std::unique_ptr<DeviceConnections> MakeRecord() const override { return std::make_unique<VudozIderConnections>(); }
  ConnectionManager& Twin() const override;
  bool TwinNeedsScan() const override { return Twin().AutoConnectEnabled && !Twin().device.IsConnected(); }

  void BluetoothTurnedOff();
  void BluetoothTurnedOn();
  void EndDeadLinks();

  bool enableShowingNoBluetoothPopup = false;
};

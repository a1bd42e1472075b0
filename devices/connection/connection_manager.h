// What screens and activities need on top of a device's live link: the remembered devices, the gate for connection
// attempts, automatic reconnection and forgetting. Its waits run on real time, so a paused game still gets its device
// back.
#pragma once

#include "data/records/device_connections.h"
#include "devices/connection/device_kind.h"
#include "devices/managers/device_manager.h"

class ConnectionManager : public Component {
 public:
  ConnectAttemptResult TryConnect(const std::string& address, const std::string& deviceType);
  // Makes sure that the scan runs, and tells whether Bluetooth is on.
  bool TryStartScanning();
  // A connected device is disconnected a moment later.
  void Forget(const std::string& address);
  // For a disconnect button: the device stays away until somebody connects it.
  void ForceDisconnect();

  // The scan list's own address of a device that is given by all or part of it.
  std::optional<std::string> FindDetected(const std::string& address) const;
  bool IsAddressDetected(const std::string& address) const { return FindDetected(address).has_value(); }
  bool IsAddressConnected(const std::string& address) const { return GetConnectedAddress() == address; }
  bool IsAddressConnecting(const std::string& address) const;
  bool IsRecentlyConnectedDevice(const std::string& address) const;
  bool CheckAddressExists(const std::string& address) const;
  int GetConnectionState() const { return device.GetConnectionState(); }
  std::string GetConnectedAddress() const { return device.GetConnectedAddress(); }
  std::vector<StringPair> GetScannedExceptRecentlyConnected() const;
  // The devices in reach that are not remembered.
  std::vector<StringPair> GetUnknownScanned() const;

  DeviceConnections& GetSavedConnections() const { return *savedConnections; }
  void LoadSavedConnections();

  // Not during a game or a ride, whose own menu and prompt deal with the break.
  void ShowDisconnectedPrompt();

  const DeviceKind& kind;
  DeviceManager& device;

  // While set, the device that was connected last is connected again as soon as the scan sees it.
  bool AutoConnectEnabled = false;
  // An automatic attempt has not succeeded yet. The other device's loop holds back meanwhile.
  bool AutoConnecting = false;
  // While set, this manager never stops the scan.
  bool LockScanningToEnabled = false;
  bool isCurrentlyConnecting = false;
  // The link or the attempt, if there is one, dates from before Bluetooth was last turned off.
  bool predatesBluetoothOff = false;
  Seconds ScanRefreshTime = DeviceManager::GetRefreshTime();

  Event<> e_OnTryConnectProceed;
  // Raised more than once for one connection.
  Event<> e_OnConnectSuccessful;
  Event<> e_OnConnectBroken;
  Event<> e_OnConnectFailed;
  StringEvent e_OnForgetDevice;

 protected:
  ConnectionManager(const DeviceKind& kind, DeviceManager& device) : kind(kind), device(device) {}

  void Start() override;

  virtual std::unique_ptr<DeviceConnections> MakeRecord() const = 0;
  virtual ConnectionManager& Twin() const = 0;
  // Whether the scan has to go on for the other device's sake, once this one is connected.
  virtual bool TwinNeedsScan() const = 0;

 private:
  Routine AutoConnect();
  void ReconnectRecentDevice();
  Routine ConnectionSuccessful();
  void ConnectionBroken();
  void ConnectionFailed();

  std::unique_ptr<DeviceConnections> savedConnections;
};

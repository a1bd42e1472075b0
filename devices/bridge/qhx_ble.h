// The managers' entry to the links: starts the plug-in, scans, connects and sends commands, and knows whom to tell of
// each attempt's outcome and of each link's end. Listeners are called on the plug-in's thread.
#pragma once

#include <map>
#include <mutex>

#include "devices/bridge/ble_controller.h"
#include "engine/core/component.h"

class QHX_BLE final : public Component {
 public:
  using voidReturnVoid = Action;
  using boolReturnVoid = BLEController::btBoolCallback;
  using stringReturnVoid = BLEController::EEGStringCallBack;
  using stringStringReturnVoid = BLEController::EEGDoubleStringCallBack;

  static inline Handle<QHX_BLE> instance;

  QHX_BLE(DevicePlugin* plugin, EEGController& data);

  void initializeBT(voidReturnVoid ready, stringReturnVoid statusChanged, boolReturnVoid bluetoothSwitched);
  void assignScanCallBack(stringStringReturnVoid listener) { bridge.assignScanCallBack(std::move(listener)); }
  void assignErrorLogDelegate(stringReturnVoid listener) { bridge.assignErrorLogCallBack(std::move(listener)); }

  // The plug-in is asked in the next per-frame step. False while another attempt is connecting, and for a device
  // that is neither a headband nor a sensor. Each listener is called at most once.
  bool connectBT(const std::string& address, const std::string& deviceType, stringReturnVoid made,
                 stringReturnVoid broken, stringReturnVoid failed);
  void disconnectBT(const std::string& address);
  // Ends the device's link or attempt without telling its listeners.
  void abandon(const std::string& address);
  void sendCommand(const std::string& command) { bridge.grabInputCommand(command); }

  void startStopScanning(bool scan);
  bool IsScanning() const { return scanning; }
  void clearList() { bridge.clearList(); }

  std::string getBluetoothVersion();
  std::optional<std::string> getMCUID(const std::string& address);
  std::string getDeviceConnectionStatus() const { return bridge.getBTConnectionStatus(); }
  static std::string getConnectedString() { return STATUS_CONNECTED; }
  static std::string getConnectingString() { return STATUS_CONNECTING; }
  static std::string getNotConnectedString() { return STATUS_NOT_CONNECTED; }

 private:
  void OnCreate() override;
  void Update() override;
  // Before any listener's owner is gone.
  void OnDestroy() override { bridge.shutdown(); }

  void completedBTInit();
  void ReportOutcome(stringReturnVoid& listener, std::string_view outcome, const std::string& address);
  void connectionBroken(const std::string& address);
  template <class T>
  T CopyOf(const T& listeners);

  BLEController bridge;
  Action connectAction;
  bool scanning = false;
  std::string currently_connecting;  // a MAC

  std::mutex listenerLock;  // guards the rest
  std::vector<voidReturnVoid> BLEReady;
  std::vector<stringReturnVoid> BLEDeviceStatusUpdate;
  std::vector<boolReturnVoid> BLEBluetoothStatusUpdate;
  stringReturnVoid BLEFinishConnecting, BLEFailConnection;
  // By MAC, the one part that every form of an address holds.
  std::map<std::string, stringReturnVoid> BLEBreakConnection;
};

// The link half of the plug-in bridge: starts the plug-in, makes its scan and link calls, keeps the
// link status text and passes each link report to its listener, on the plug-in's thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devices/bridge/callback_slot.h"
#include "devices/bridge/eeg_controller.h"
#include "platform/device_plugin.h"

// The link status. There is one for both devices: it tells what happened last.
inline constexpr char STATUS_NOT_CONNECTED[] = "Not Connected";
inline constexpr char STATUS_CONNECTING[] = "Connecting";
inline constexpr char STATUS_CONNECTED[] = "Connected";

class BLEController {
 public:
  using EEGStringCallBack = EEGController::EEGStringCallBack;
  using EEGDoubleStringCallBack = EEGController::EEGDoubleStringCallBack;
  using btBoolCallback = EEGController::btBoolCallback;

  // Without a plug-in every call does nothing, and the app runs without Bluetooth.
  BLEController(DevicePlugin* plugin, AndroidServices& android, EEGController& data);
  ~BLEController();

  // Starts the plug-in; only the first call does.
  void initializeBT(const std::string& hostObject);
  // Once this returns no listener or data slot is called again.
  void shutdown();

  void connectBT(const std::string& mac, ConnectionType type = ConnectionType::Headband);
  void disconnectBT(const std::string& mac);
  void startStopScanning(bool scan);
  void clearList();
  void grabInputCommand(const std::string& command);
  std::string getBluetoothVersion();
  std::optional<std::string> grabMCUID(const std::string& mac);

  bool getBTStatus() const { return btStatus; }
  std::string getBTConnectionStatus() const;
  std::string getCurrentConnectedDevice() const;
  std::vector<std::string> getCurrentConnectedDevices() const;

  void updateBTConnectionStatus(const std::string& status);
  void bluetoothSwitchStatus(bool on);

  void addBTDeviceConnectionDelegate(EEGStringCallBack f) { btConnectionStatusCallBack.Set(std::move(f)); }
  void assignScanCallBack(EEGDoubleStringCallBack f) { scanCallBack.Set(std::move(f)); }
  void assignErrorLogCallBack(EEGStringCallBack f) { errorLogCallBack.Set(std::move(f)); }
  void assignBTStatusCallBack(btBoolCallback f) { btStatusCallback.Set(std::move(f)); }
  void putCompletedBTInit(EEGStringCallBack f) { startFinished.Set(std::move(f)); }
  void putBLE_SetDeviceConnectStatus(EEGStringCallBack f) { linkMade.Set(std::move(f)); }
  void putBLE_SetDeviceConnectFailStatus(EEGStringCallBack f) { linkFailed.Set(std::move(f)); }
  void putBLE_SetDeviceNotConnectStatus(EEGStringCallBack f) { linkBroken.Set(std::move(f)); }

 private:
  struct FunctionsProxy;
  struct ScanProxy;
  struct ConnectionProxy;

  void OnLinkMade(const std::string& address);
  void OnLinkBroken(const std::string& address);

  DevicePlugin* const plugin;
  AndroidServices& android;
  EEGController& data;
  const std::unique_ptr<FunctionsProxy> functionsProxy;
  const std::unique_ptr<ScanProxy> scanProxy;
  const std::unique_ptr<ConnectionProxy> connectionProxy;
  bool alreadyInitialized = false;

  mutable std::mutex linkLock;  // guards the next three
  std::string currentConnectedDevice;
  std::vector<std::string> currentConnectedDevices;
  std::string btConnectionStatus = STATUS_NOT_CONNECTED;
  std::atomic<bool> btStatus = false;

  CallbackSlot<EEGStringCallBack> btConnectionStatusCallBack, errorLogCallBack;
  CallbackSlot<EEGDoubleStringCallBack> scanCallBack;
  CallbackSlot<btBoolCallback> btStatusCallback;
  CallbackSlot<EEGStringCallBack> startFinished, linkMade, linkFailed, linkBroken;
};

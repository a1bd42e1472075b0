/*
 * Forwards calls to the Bluetooth plug-in and turns its callbacks into status changes and calls of
 * the registered slots. Three proxies implement the plug-in's callback interfaces and are handed
 * over in initializeBT, together with the two data proxies. A link made or broken first updates
 * the device list under linkLock, then the status, then the slot for that event.
 */
#include "devices/bridge/ble_controller.h"

#include <utility>

#include "platform/log.h"

struct BLEController::FunctionsProxy final : QHXFunctionsCallBackInterface {
  explicit FunctionsProxy(BLEController& bridge) : bridge(bridge) {}

  void initializedFinished() override {
    Log::Info("Initialized Finished");
    // Scanning is requested before the listener is told, so it need not start the scan itself.
    bridge.startStopScanning(true);
    bridge.startFinished("");
  }
  void bluetoothStatusCallBack(bool on) override { bridge.bluetoothSwitchStatus(on); }
  void errorLog(const std::string& text) override { bridge.errorLogCallBack("QHX Error " + text); }

  BLEController& bridge;
};

struct BLEController::ScanProxy final : scanCallBackInterface {
  explicit ScanProxy(BLEController& bridge) : bridge(bridge) {}

  void deviceFoundCB(const std::string& address, const std::string& name) override {
    bridge.scanCallBack(address, name);
  }
  // The managers empty their own scan lists when they ask for a reset.
  void scanReset() override {}
  void errorLog(const std::string& text) override { bridge.errorLogCallBack("Scan Error " + text); }

  BLEController& bridge;
};

struct BLEController::ConnectionProxy final : connectionCallBackInterface {
  explicit ConnectionProxy(BLEController& bridge) : bridge(bridge) {}

  void connectionSucceed(const std::string& address, ConnectionType) override { bridge.OnLinkMade(address); }
  // The device list stays as it is, since an address enters it only in OnLinkMade.
  void connectionFail(const std::string& address, const std::string& error) override {
    Log::Info("{}", error);
    bridge.updateBTConnectionStatus(STATUS_NOT_CONNECTED);
    bridge.linkFailed(address);
  }
  void connectionBroken(const std::string& address, ConnectionType) override { bridge.OnLinkBroken(address); }
  void errorLog(const std::string& text) override { bridge.errorLogCallBack("Connection Error " + text); }

  BLEController& bridge;
};

// The proxies only store the reference to the unfinished controller; the plug-in gets them no
// earlier than initializeBT.
BLEController::BLEController(DevicePlugin* plugin, AndroidServices& android, EEGController& data)
    : plugin(plugin),
      android(android),
      data(data),
      functionsProxy(std::make_unique<FunctionsProxy>(*this)),
      scanProxy(std::make_unique<ScanProxy>(*this)),
      connectionProxy(std::make_unique<ConnectionProxy>(*this)) {}

// Members are destroyed after this body, so the plug-in shuts down while the proxies it was given
// still exist.
BLEController::~BLEController() { shutdown(); }

void BLEController::initializeBT(const std::string& hostObject) {
  // The flag is set before anything can fail, so a failed start is not tried again, and shutdown
  // still reaches the plug-in after one.
  if (std::exchange(alreadyInitialized, true)) return;
  if (!plugin) return Log::Error("Android initializeBT() failed to get plugin class");
  try {
    plugin->setContext(android);
    plugin->setHostObject(hostObject);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
  // A separate block, so initialisation is still attempted when setting the context or host object
  // has thrown.
  try {
    plugin->bluetoothInitialization(
        {*functionsProxy, *scanProxy, *connectionProxy, data.HeadbandProxy(), data.SensorProxy()});
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
}

void BLEController::shutdown() {
  if (plugin && alreadyInitialized) plugin->shutdown();
}

// The status changes before the call in these two, so that it cannot overwrite a quick answer.
void BLEController::connectBT(const std::string& mac, ConnectionType type) {
  if (!plugin) return;
  updateBTConnectionStatus(STATUS_CONNECTING);
  plugin->connectBT(mac, type);
}

void BLEController::disconnectBT(const std::string& mac) {
  if (!plugin) return;
  updateBTConnectionStatus(STATUS_NOT_CONNECTED);
  plugin->disconnectBT(mac);
}

void BLEController::startStopScanning(bool scan) {
  if (!plugin) return Log::Error("startStopScanning(): BLEConstants.blePlugin is null");
  plugin->startStopScanning(scan);
}

void BLEController::clearList() {
  if (plugin) plugin->clearBLEDeviceList();
}

void BLEController::grabInputCommand(const std::string& command) {
  if (plugin) plugin->grabInputCommand(command);
}

std::string BLEController::getBluetoothVersion() { return plugin ? plugin->getBluetoothVersion() : ""; }

std::optional<std::string> BLEController::grabMCUID(const std::string& mac) {
  if (!plugin) return std::nullopt;
  return plugin->grabMCUID(mac);
}

// This and the next two getters return copies made under the lock, because link reports change the
// originals on the plug-in's thread.
std::string BLEController::getBTConnectionStatus() const {
  const std::lock_guard lock(linkLock);
  return btConnectionStatus;
}

std::string BLEController::getCurrentConnectedDevice() const {
  const std::lock_guard lock(linkLock);
  return currentConnectedDevice;
}

std::vector<std::string> BLEController::getCurrentConnectedDevices() const {
  const std::lock_guard lock(linkLock);
  return currentConnectedDevices;
}

void BLEController::updateBTConnectionStatus(const std::string& status) {
  {
    const std::lock_guard lock(linkLock);
    btConnectionStatus = status;
  }
  // The lock is released first: linkLock is not recursive, and a listener that asked for the
  // status would otherwise block on it.
  btConnectionStatusCallBack(status);
}

void BLEController::bluetoothSwitchStatus(bool on) {
  // Set before any slot is called, so a listener that asks getBTStatus gets the new state.
  btStatus = on;
  if (!on) updateBTConnectionStatus(STATUS_NOT_CONNECTED);
  if (!btStatusCallback(on)) Log::Error("QHX DLL btStatusCallback not set!");
}

void BLEController::OnLinkMade(const std::string& address) {
  {
    const std::lock_guard lock(linkLock);
    currentConnectedDevice = address;
    currentConnectedDevices.push_back(address);
  }
  // By now the address is in the list, so listeners to the status and to linkMade can both find it
  // there.
  updateBTConnectionStatus(STATUS_CONNECTED);
  linkMade(address);
}

void BLEController::OnLinkBroken(const std::string& address) {
  {
    const std::lock_guard lock(linkLock);
    // Removes every copy of the address, so a device reported as connected twice is gone after one
    // break. currentConnectedDevice still names the latest link made.
    std::erase(currentConnectedDevices, address);
  }
  // With two devices linked, losing one sets the shared status to Not Connected; the list still
  // holds the other.
  updateBTConnectionStatus(STATUS_NOT_CONNECTED);
  linkBroken(address);
}

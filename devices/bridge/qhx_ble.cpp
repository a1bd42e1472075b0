/*
 * Turns the plug-in's single callbacks into lists of listeners and one-time answers for each
 * connection attempt. connectBT stores the listeners and an action, Update sends the request, and
 * the plug-in's report then takes out the matching listener and calls it. Listeners are kept under
 * listenerLock but called after its release, because std::mutex is not recursive and a listener
 * may call back into this class.
 */
#include "devices/bridge/qhx_ble.h"

#include "devices/bridge/device_text.h"
#include "engine/core/engine.h"

QHX_BLE::QHX_BLE(DevicePlugin* plugin, EEGController& data) : bridge(plugin, Engine::Current().android, data) {}

void QHX_BLE::OnCreate() {
  if (instance) return Destroy();
  instance = this;
}

void QHX_BLE::Update() {
  // Emptied before the call, so the request goes out once and an action stored meanwhile is not
  // lost.
  if (const Action connect = std::exchange(connectAction, {})) connect();
}

template <class T>
T QHX_BLE::CopyOf(const T& listeners) {
  const std::lock_guard lock(listenerLock);
  return listeners;
}

void QHX_BLE::initializeBT(voidReturnVoid ready, stringReturnVoid statusChanged, boolReturnVoid bluetoothSwitched) {
  {
    const std::lock_guard lock(listenerLock);
    BLEReady.push_back(std::move(ready));
    BLEDeviceStatusUpdate.push_back(std::move(statusChanged));
    BLEBluetoothStatusUpdate.push_back(std::move(bluetoothSwitched));
  }
  // The bridge is wired up after the listeners are stored, and started last, so an early answer
  // finds someone to tell. A second call adds its listeners beside those still stored.
  bridge.putBLE_SetDeviceConnectStatus(
      [this](const auto& address) { ReportOutcome(BLEFinishConnecting, "made", address); });
  bridge.putBLE_SetDeviceConnectFailStatus(
      [this](const auto& address) { ReportOutcome(BLEFailConnection, "failed", address); });
  bridge.putBLE_SetDeviceNotConnectStatus([this](const auto& address) { connectionBroken(address); });
  bridge.addBTDeviceConnectionDelegate([this](const auto& status) {
    for (const auto& listener : CopyOf(BLEDeviceStatusUpdate)) listener(status);
  });
  bridge.putCompletedBTInit([this](const auto&) { completedBTInit(); });
  bridge.assignBTStatusCallBack([this](bool on) {
    for (const auto& listener : CopyOf(BLEBluetoothStatusUpdate)) listener(on);
  });
  bridge.initializeBT(node().name);
}

bool QHX_BLE::connectBT(const std::string& address, const std::string& deviceType, stringReturnVoid made,
                        stringReturnVoid broken, stringReturnVoid failed) {
  const auto type = ClassifyDevice(address, deviceType);
  if (!type || getDeviceConnectionStatus() == STATUS_CONNECTING) return false;

  currently_connecting = MacOf(address);
  {
    const std::lock_guard lock(listenerLock);
    BLEFinishConnecting = std::move(made);
    // Keyed by the MAC, because connectionBroken looks the listener up by MacOf, whatever form the
    // reported address has.
    BLEBreakConnection[currently_connecting] = std::move(broken);
    BLEFailConnection = std::move(failed);
  }
  Log::Info("{} connect action", type == ConnectionType::Headband ? "Tamsel" : "Magene");
  // Nothing reaches the plug-in before Update runs this, so abandon can still cancel the attempt
  // by clearing it.
  connectAction = [this, type] { bridge.connectBT(currently_connecting, *type); };
  return true;
}

void QHX_BLE::disconnectBT(const std::string& address) { bridge.disconnectBT(MacOf(address)); }

void QHX_BLE::abandon(const std::string& address) {
  {
    const std::lock_guard lock(listenerLock);
    // The listeners go before the link does, so a report that the disconnect causes finds nobody
    // to call.
    BLEBreakConnection.erase(MacOf(address));
    if (currently_connecting == MacOf(address)) {
      BLEFinishConnecting = BLEFailConnection = {};
      connectAction = {};
    }
  }
  disconnectBT(address);
}

void QHX_BLE::startStopScanning(bool scan) {
  scanning = scan;
  bridge.startStopScanning(scan);
}

std::string QHX_BLE::getBluetoothVersion() {
  std::string version = bridge.getBluetoothVersion();
  Log::Info("Bluetooth version: {}", version);
  return version;
}

std::optional<std::string> QHX_BLE::getMCUID(const std::string& address) {
  Log::Info("Got MCUID: {}", address);
  return bridge.grabMCUID(address);
}

void QHX_BLE::completedBTInit() {
  std::unique_lock lock(listenerLock);
  // Taken out of the list, so each is called once even if completion is reported again.
  const auto listeners = std::exchange(BLEReady, {});
  lock.unlock();
  for (const auto& listener : listeners) listener();
}

void QHX_BLE::ReportOutcome(stringReturnVoid& listener, std::string_view outcome, const std::string& address) {
  Log::Info("Connection {}: {}", outcome, address);
  std::unique_lock lock(listenerLock);
  const auto once = std::exchange(listener, {});
  lock.unlock();
  if (once) once(address);
}

void QHX_BLE::connectionBroken(const std::string& address) {
  Log::Info("Connection broken: {}", address);
  std::unique_lock lock(listenerLock);
  // The lookup also removes the entry, so a second report of the same break finds nothing.
  const auto entry = BLEBreakConnection.extract(MacOf(address));
  lock.unlock();
  if (entry && entry.mapped()) entry.mapped()(address);
}

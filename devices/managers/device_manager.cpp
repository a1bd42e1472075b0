/*
 * Runs the link state machine that both device managers share. `Connect` starts an attempt with a
 * deadline, link reports are moved to the main loop and handed to the virtual handlers, and
 * `Update` notices the resulting change of state and raises the success event. The scan list has
 * its own lock, because devices are added to it from other threads.
 */
#include "devices/managers/device_manager.h"

#include "devices/bridge/qhx_ble.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "engine/core/engine.h"

void DeviceManager::Start() {
  CallbackReceiver::Start();
  Engine::Current().android.Screen().staysAwake = true;
}

void DeviceManager::Update() {
  CallbackReceiver::Update();
  // An attempt begun at 100 s is given up in the first frame after 120 s. The plug-in is told to
  // drop it before the failure handler runs.
  if (connectionState == CONNECTING && Time::RealNow() > attemptDeadline) {
    Log::Warning("{} got no answer from {}", logName, attemptedAddress);
    ble.abandon(attemptedAddress);
    OnAttemptFailed();
  }
  if (connectionState == prevConnectionState) return;
  Log::Info("{} connection state: {} -> {}", logName, prevConnectionState, connectionState);
  // Recorded even during a repair, so a link that came up while repairing does not raise the event
  // afterwards.
  prevConnectionState = connectionState;
  if (connectionState == CONNECTED && !IsRepairing()) connectionSuccessfulCallback.Raise();
}

// Late, so that the devices in reach have until the next frame to be found again before anybody reads the list.
void DeviceManager::LateUpdate() {
  if (!IsScanning() || Time::RealNow() - lastClear <= REFRESH_PERIOD) return;
  // Set even when ClearList declines because of a running attempt; the next try then comes a whole
  // period later.
  lastClear = Time::RealNow();
  ClearList();
}

bool DeviceManager::Connect(const std::string& address, const std::string& deviceType) {
  const bool accepted = ble.connectBT(address, deviceType, std::bind_front(&DeviceManager::ConnectionSucceed, this),
                                      std::bind_front(&DeviceManager::ConnectionBroken, this),
                                      std::bind_front(&DeviceManager::ConnectionFailed, this));
  if (!accepted) {
    Log::Info("{} Can't start connect", logName);
    return false;
  }
  // The headband's manager keeps the attempt for either kind of device, so it must exist before a
  // sensor connects too.
  QHX_Manager::instance->SetAttempt({address, deviceType});
  connectionSucceedCalledAlready = false;
  connectionState = CONNECTING;
  attemptedAddress = address;
  attemptDeadline = Time::RealNow() + ATTEMPT_TIMEOUT;
  return true;
}

void DeviceManager::SetScanning(bool scan) {
  if (IsScanning()) ClearList();
  ble.startStopScanning(scan);
}

bool DeviceManager::IsScanning() const { return ble.IsScanning(); }

void DeviceManager::ClearList() {
  // The list is left alone while an attempt is running.
  if (connectionState == CONNECTING) return;
  {
    // The lock covers just the list and is released before the plug-in is called.
    const std::lock_guard lock(listLock);
    listAvailableDevices.clear();
  }
  ble.clearList();
}

std::vector<StringPair> DeviceManager::GetScannedList() const {
  const std::lock_guard lock(listLock);
  return listAvailableDevices;
}

void DeviceManager::AddToScanList(const std::string& address, const std::string& name) {
  const std::lock_guard lock(listLock);
  // The address alone decides: the same address under a new name is still a repeat, and the first
  // name stays.
  if (std::ranges::count(listAvailableDevices, address, &StringPair::a) > 0)
    return Log::Info("{} repeated device ID.  Not adding to list", logName);
  listAvailableDevices.push_back({address, name});
}

void DeviceManager::BecomeIdle() {
  QHX_Manager::instance->SetAttempt({});
  ClearList();
  connectionState = IDLE;
}

void DeviceManager::ConnectionSucceed(const std::string& address) {
  // The task owns its cleaned copy of the address, since the caller's string may be gone when the
  // main loop runs it.
  if (std::string clean = CleanAddress(address); !clean.empty())
    RunOnMainLoop([this, clean = std::move(clean)] { OnLinkMade(clean); });
}

void DeviceManager::ConnectionBroken(const std::string& address) { Route(address, &DeviceManager::OnLinkBroken); }

void DeviceManager::ConnectionFailed(const std::string& address) { Route(address, &DeviceManager::OnAttemptFailed); }

void DeviceManager::Route(const std::string& address, void (DeviceManager::*handler)()) {
  RunOnMainLoop([clean = CleanAddress(address), handler] {
    if (clean.empty()) return;
    DeviceManager &headband = *QHX_Manager::instance, &sensor = *MGS_Manager::instance;
    // An address that is not the headband's counts as the sensor's, whichever manager received the
    // report.
    std::invoke(handler, QHX_Manager::instance->IsVudozIderDevice(clean) ? headband : sensor);
  });
}

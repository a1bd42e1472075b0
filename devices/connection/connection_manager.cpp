/*
 * Connects one kind of device, remembers it and brings its link back without the user. Start loads
 * the saved devices, subscribes to the three outcomes of an attempt and starts AutoConnect, which
 * scans and retries in a loop. That loop connects through TryConnect, which sets
 * isCurrentlyConnecting, and the outcome handlers clear it again. The loop also looks at the twin
 * manager, so as not to reconnect while the twin does or to stop a scan that the twin needs.
 */
#include "devices/connection/connection_manager.h"

#include "devices/managers/qhx_manager.h"
#include "devices/running_activity.h"
#include "foundation/popups/popup_manager.h"
#include "platform/strings.h"

namespace {

constexpr Seconds DISCONNECT_DELAY = 0.7f;

bool IsBluetoothOn() { return QHX_Manager::instance->IsBluetoothEnabled(); }

}  // namespace

void ConnectionManager::Start() {
  // Must come before AutoConnect, which reads savedConnections without a null test.
  LoadSavedConnections();
  device.connectionSuccessfulCallback.Add(*this, [this] { StartRoutine(ConnectionSuccessful()); });
  device.connectionBrokenCallback.Add(*this, &ConnectionManager::ConnectionBroken);
  device.connectionFailedCallback.Add(*this, &ConnectionManager::ConnectionFailed);
  e_OnConnectBroken.Add(*this, &ConnectionManager::ShowDisconnectedPrompt);
  StartRoutine(AutoConnect());
}

void ConnectionManager::LoadSavedConnections() {
  savedConnections = MakeRecord();
  savedConnections->LoadFromLocal();
}

ConnectAttemptResult ConnectionManager::TryConnect(const std::string& address, const std::string& deviceType) {
  using enum ConnectAttemptResult;
  // The order of the tests decides the answer: a running attempt first, then an existing link, and
  // last whether the device has been detected.
  if (isCurrentlyConnecting) return CURRENTLYCONNECTING;
  if (!GetConnectedAddress().empty()) return IsAddressConnected(address) ? ALREADYCONNECTED : DISCONNECTFIRST;
  if (!IsAddressDetected(address)) return INACTIVE;
  // Refused while the other device is connecting, of whose outcome this manager would never hear.
  if (!device.Connect(address, deviceType)) return CURRENTLYCONNECTING;
  // Set only once the request is accepted, since a refused one brings no outcome that would clear
  // it.
  isCurrentlyConnecting = true;
  predatesBluetoothOff = false;
  e_OnTryConnectProceed.Raise();
  return SUCCESS;
}

bool ConnectionManager::TryStartScanning() {
  if (!device.IsScanning()) device.SetScanning(true);
  // Tells whether Bluetooth is on, not whether a scan began.
  return IsBluetoothOn();
}

void ConnectionManager::Forget(const std::string& address) {
  e_OnForgetDevice.Raise(address);
  savedConnections->ForgetSavedDevice(address);
  if (Contains(GetConnectedAddress(), address))
    After(DISCONNECT_DELAY, [this] { device.Disconnect(); }, TimeBase::Real);
}

void ConnectionManager::ForceDisconnect() {
  // Cleared first, so that AutoConnect does not bring the link straight back. It stays off until
  // AutoConnectEnabled is set again.
  AutoConnectEnabled = false;
  device.Disconnect();
}

std::optional<std::string> ConnectionManager::FindDetected(const std::string& address) const {
  const std::string wanted = Trim(address);
  // The wanted text may be only a part of the scanned address. The first match wins and is
  // returned in full, as scanned.
  for (const StringPair& entry : device.GetScannedList())
    if (Contains(entry.a, wanted)) return entry.a;
  return std::nullopt;
}

bool ConnectionManager::IsAddressConnecting(const std::string& address) const {
  return QHX_Manager::instance->GetConnectingKBAddress() == address;
}

bool ConnectionManager::IsRecentlyConnectedDevice(const std::string& address) const {
  const auto recent = savedConnections->GetRecentlyConnectedDevice();
  return recent && ToLower(Trim(recent->address)) == ToLower(Trim(address));
}

bool ConnectionManager::CheckAddressExists(const std::string& address) const {
  const bool exists = std::ranges::any_of(savedConnections->GetSavedDevices(), [&](const DeviceProperty& saved) {
    return Contains(saved.address, Trim(address));
  });
  Log::Info("{} CHECK ADDRESS EXISTS: {} {}", kind.logName, address, exists);
  return exists;
}

std::vector<StringPair> ConnectionManager::GetScannedExceptRecentlyConnected() const {
  auto list = device.GetScannedList();
  // Compares the other way round from FindDetected: an entry goes when its address is part of the
  // recent one.
  if (const auto recent = savedConnections->GetRecentlyConnectedDevice())
    std::erase_if(list, [&](const StringPair& entry) { return Contains(recent->address, Trim(entry.a)); });
  return list;
}

std::vector<StringPair> ConnectionManager::GetUnknownScanned() const {
  auto list = device.GetScannedList();
  // A saved device that is not marked as remembered stays in the list.
  for (const DeviceProperty& saved : savedConnections->GetSavedDevices())
    std::erase_if(list,
                  [&](const StringPair& entry) { return saved.remembered && Trim(entry.a) == Trim(saved.address); });
  return list;
}

// A game or a ride has a prompt of its own, which says more and goes when the device is back.
void ConnectionManager::ShowDisconnectedPrompt() {
  if (PopupManager::instance && !device.IsConnected() && !RunningActivity::game && !RunningActivity::ride)
    PopupManager::instance->Show_OkPopup({.body = kind.disconnectedKey});
}

Routine ConnectionManager::AutoConnect() {
  for (;;) {
    if (!AutoConnectEnabled || !IsBluetoothOn()) {
      AutoConnecting = false;
      // Without this wait the loop would never give control back while Bluetooth or auto connect
      // is off.
      co_await NextFrame();
      continue;
    }
    if (device.IsConnected()) {
      if (!LockScanningToEnabled && device.IsScanning() && !TwinNeedsScan()) device.SetScanning(false);
      AutoConnecting = false;
    } else if (!Twin().AutoConnecting && Twin().GetConnectionState() != DeviceManager::CONNECTING) {
      // Reached only while the twin is neither auto-connecting nor in CONNECTING, so that the two
      // attempts do not overlap.
      ReconnectRecentDevice();
    }
    co_await Wait(ScanRefreshTime, TimeBase::Real);
  }
}

void ConnectionManager::ReconnectRecentDevice() {
  // Scanning starts before the tests, so that a device not detected yet can turn up for a later
  // round of the loop.
  TryStartScanning();
  const auto recent = savedConnections->GetRecentlyConnectedDevice();
  if (GetConnectionState() != DeviceManager::IDLE || !recent || !IsAddressDetected(recent->address)) return;
  // Set before the attempt, as the sign to the twin to hold back.
  AutoConnecting = true;
  TryConnect(recent->address, kind.deviceType);
}

Routine ConnectionManager::ConnectionSuccessful() {
  Log::Info("{} connection successful", kind.logName);
  co_await NextFrame();
  const std::string address = GetConnectedAddress();
  // The link may not have lasted for that one frame.
  if (address.empty()) co_return;
  if (PopupManager::instance) PopupManager::instance->Withdraw_OkPopup(kind.disconnectedKey);
  e_OnConnectSuccessful.Raise();
  isCurrentlyConnecting = false;

  const auto saved = savedConnections->GetSavedDevices();
  // Only a single match is reused. With a count of 0, or of 2 for a duplicate, a fresh entry is
  // built from the address. The list is a copy, so the entry found stays valid even if the record
  // changes its own.
  const bool known = std::ranges::count(saved, address, &DeviceProperty::address) == 1;
  savedConnections->RememberDevice(known ? *std::ranges::find(saved, address, &DeviceProperty::address)
                                         : DeviceProperty{address, address, kind.shortName(address)},
                                   true);
}

void ConnectionManager::ConnectionBroken() {
  Log::Info("{} connection broken", kind.logName);
  e_OnConnectBroken.Raise();
  isCurrentlyConnecting = false;
}

void ConnectionManager::ConnectionFailed() {
  Log::Info("{} connection failed", kind.logName);
  e_OnConnectFailed.Raise();
  isCurrentlyConnecting = false;
}

/*
 * Runs the plug-in, routes its reports and keeps the headband's link alive. Data, Bluetooth and
 * acknowledgement reports are queued for the main loop, while finds and connection status are
 * handled at once on the plug-in's thread, which is why the shared attempt and device list sit
 * behind a lock. A stream that stays silent too long starts a repair coroutine that drops and
 * remakes the link. During a repair the expected break and reconnection just set flags that the
 * coroutine waits on, and no link event is raised from here unless the repair fails.
 */
#include "devices/managers/qhx_manager.h"

#include "devices/bridge/permissions.h"
#include "devices/bridge/qhx_ble.h"
#include "devices/bridge/qhx_eeg.h"
#include "devices/managers/mgs_manager.h"
#include "devices/signal_check/signal_quality_check.h"
#include "engine/core/engine.h"
#include "platform/storage/growing_file.h"
#include "platform/strings.h"

namespace {

// A stream that has been silent this long is repaired.
constexpr Seconds LONGEST_SILENCE = 5;
constexpr Seconds PAUSE_BEFORE_RECONNECT = 1;
constexpr Seconds REPAIR_TIMEOUT = 15;

Status AppendToDebugFile(std::span<const float> samples) {
  auto file = GrowingFile::Open(Engine::Current().dataFolder / "App" / "eeg.csv", GrowingFile::Mode::Continue);
  if (!file) return Failure{file.error()};
  constexpr int HALF_DAY = 12;
  const DateTime now = Time::LocalNow();
  // The hour is shown on a 12-hour clock: 0 gives (0 + 11) % 12 + 1 = 12 AM, and 13 gives 24 % 12
  // + 1 = 1 PM.
  return file->Append(fmt::format("{}:{:02}:{:02} {},{},\n", (now.hour + HALF_DAY - 1) % HALF_DAY + 1, now.minute,
                                  now.second, now.hour < HALF_DAY ? "AM" : "PM", fmt::join(samples, ",")));
}

}  // namespace

void QHX_Manager::OnCreate() {
  if (instance) return Destroy();
  instance = this;
  AndroidServices& android = Engine::Current().android;
  using namespace permission;
  for (const char* name : {BLUETOOTH, BLUETOOTH_SCAN, BLUETOOTH_CONNECT, BLUETOOTH_ADMIN})
    if (!android.HasPermission(name)) android.RequestPermission(name, {});
}

void QHX_Manager::Start() {
  if (instance != this) return;
  DeviceManager::Start();
  Init();
}

void QHX_Manager::Init() {
  // The sensor's manager must exist by now. The pointer and the scan and data handlers are set
  // before initializeBT, so an early report finds them in place.
  sensor = &*MGS_Manager::instance;
  ble.assignErrorLogDelegate([](const std::string& text) { Log::Info("QHX SDK LOG: {}", text); });
  ble.assignScanCallBack(std::bind_front(&QHX_Manager::FoundAvailableDevice, this));
  ListenToData();
  sensor->Init();
  ble.initializeBT([this] { QueueInvoke([this] { InitComplete(); }); },
                   std::bind_front(&QHX_Manager::GetDeviceStatus, this),
                   [this](bool on) { QueueInvoke([this, on] { GetBTStatus(on); }); });
  SetScanning(true);
}

void QHX_Manager::ListenToData() {
  ListenTo(eeg);
  eeg.assignRawDataDelegateFloat(Queued(&QHX_Manager::grabRawEEG));
  eeg.assignFilteredDataDelegate(Queued(&QHX_Manager::grabFilteredEEG));
  eeg.assignPPGDataDelegate([](std::span<const int> pulse) {
    if (pulse.size() >= 2) Log::Info("PPG: {} {}", pulse[0], pulse[1]);
  });
  eeg.assignCommandACKDelegate([this](const std::string& text) {
    Log::Info("Command acknowledged: {}", text);
    QueueInvoke([this, text] { onCommandAcknowledged.Raise(text); });
  });
}

EEGController::btFloatArrayCallback QHX_Manager::Queued(void (QHX_Manager::*handler)(std::span<const float>)) {
  return [this, handler](std::span<const float> samples) {
    QueueInvoke([this, handler, copy = std::vector(samples.begin(), samples.end())] { (this->*handler)(copy); });
  };
}

// A scan that has found nothing for a while may have been ended by the system, so it is started again.
void QHX_Manager::FixedUpdate() {
  // The atomic flag carries a find over from the plug-in's thread, so lastFoundDevice is touched
  // on this side only.
  if (foundSinceLastStep.exchange(false)) lastFoundDevice = Time::RealNow();
  if (!bluetoothStatus || connectionState != IDLE || FixingAnomaly()) return;
  if (Time::RealNow() - lastFoundDevice <= REFRESH_PERIOD) return;
  // Resetting the time spaces these restarts by at least REFRESH_PERIOD, even if nothing is ever
  // found.
  lastFoundDevice = Time::RealNow();
  SetScanning(true);
}

void QHX_Manager::Update() {
  DeviceManager::Update();
  if (FixingAnomaly()) {
    if (Time::RealNow() > repairDeadline) GiveUpRepair();
  } else if (HasGoneQuiet()) {
    Log::Error("KB Anomaly Detected");
    timeLastDataGrabbed = Time::Now();
    RestartRoutine(fixingAnomalyRoutine, FixAnomaly());
  }
}

void QHX_Manager::DisconnectKB() {
  if (FixingAnomaly()) return GiveUpRepair();
  if (!connectedAddresses.empty()) return ble.disconnectBT(connectedAddresses.front());
  if (const std::string address = GetConnectingKBAddress(); !address.empty()) {
    ble.disconnectBT(address);
    connectionFailedCallback.Raise();
  }
}

int QHX_Manager::GetConnectionState() {
  // This getter can also write: when an address is still held but the state says otherwise, the
  // plug-in's own status decides and the state is corrected.
  if (connectionState != CONNECTED && !connectedAddresses.empty() &&
      ble.getDeviceConnectionStatus() == STATUS_CONNECTED)
    connectionState = CONNECTED;
  return connectionState;
}

void QHX_Manager::sendCommand(const std::string& command) { ble.sendCommand(command); }

void QHX_Manager::SetReceiveEEG(bool receive) {
  Log::Info("QHX receive EEG: {}", receive);
  if (!receive) return;
  // Silence is measured from the start request, or an old time stamp would set off a repair before
  // the first packet.
  timeLastDataGrabbed = Time::Now();
  eeg.EEG_Start();
  bEegStarted = true;
}

QHX_Manager::Attempt QHX_Manager::GetAttempt() const {
  const std::lock_guard lock(sharedLock);
  return attempt;
}

void QHX_Manager::SetAttempt(Attempt value) {
  const std::lock_guard lock(sharedLock);
  attempt = std::move(value);
}

void QHX_Manager::NoteDevice(const std::string& address, const std::string& deviceType) {
  const std::lock_guard lock(sharedLock);
  if (std::ranges::count(deviceDictionary, address, &StringPair::a) > 0) return;
  deviceDictionary.push_back({address, deviceType});
  Log::Info("QHX new device: {} {}", deviceType, address);
}

bool QHX_Manager::IsVudozIderDevice(const std::string& address) const {
  const std::lock_guard lock(sharedLock);
  // The first entry whose address contains the trimmed one decides, so a shortened address is
  // recognised too.
  for (const auto& [known, deviceType] : deviceDictionary)
    if (Contains(known, Trim(address))) return deviceType == HEADBAND_DEVICE_TYPE;
  return true;
}

void QHX_Manager::FoundAvailableDevice(const std::string& address, const std::string& name) {
  foundSinceLastStep = true;
  Log::Info("QHX found {} {}", address, name);
  const bool isSensor = ClassifyDevice(address, name) == ConnectionType::Sensor;
  NoteDevice(address, isSensor ? SENSOR_DEVICE_TYPE : HEADBAND_DEVICE_TYPE);
  if (isSensor) {
    sensor->FoundAvailableDevice(address);
  } else if (Contains(name, "2")) {
    AddToScanList(address, name);
  }
}

// The report joins the queue of the device that is being connected, and so stays in order with that device's others.
void QHX_Manager::GetDeviceStatus(const std::string& status) {
  if (status != STATUS_CONNECTED) return;
  // The status text carries no address, so the attempt recorded earlier tells whose link it is.
  // Anything but a sensor type goes to this manager.
  const auto [address, deviceType] = GetAttempt();
  DeviceManager& owner = deviceType == SENSOR_DEVICE_TYPE ? static_cast<DeviceManager&>(*sensor) : *this;
  owner.ConnectionSucceed(address);
}

void QHX_Manager::InitComplete() {
  ForgetLink();
  bIsInitCompleted = true;
}

void QHX_Manager::GetBTStatus(bool on) {
  btStatusFetched = true;
  // The old value is needed because turning on is announced only on a change from off, whereas
  // each report of off raises its event.
  const bool wasOn = std::exchange(bluetoothStatus, on);
  ClearList();
  if (!on) {
    SetAttempt({});
    bluetoothTurnedOffCallback.Raise();
  }
  SetScanning(on);
  if (on && !wasOn) bluetoothTurnedOnCallback.Raise();
}

void QHX_Manager::OnLinkMade(const std::string& address) {
  if (std::exchange(connectionSucceedCalledAlready, true)) return;
  SetAttempt({});
  connectionState = CONNECTED;
  if (FixingAnomaly()) {
    // The address is still listed during a repair, so adding it again would duplicate it; the
    // coroutine takes over from this flag.
    AnomalyReconnected = true;
    return;
  }
  NoteDevice(address, HEADBAND_DEVICE_TYPE);
  connectedAddresses.push_back(address);
  SetMCUID(address);
  bEegStarted = false;
  connectionSuccessfulCallback.Raise();
}

void QHX_Manager::OnLinkBroken() {
  // The first break of a repair is the one that it asked for.
  if (FixingAnomaly() && !std::exchange(AnomalyDisconnected, true)) return;
  fixingAnomalyRoutine.Stop();
  ForgetLink();
  SetScanning(true);
  connectionBrokenCallback.Raise();
}

void QHX_Manager::OnAttemptFailed() {
  if (FixingAnomaly()) return GiveUpRepair();
  ForgetLink();
  connectionFailedCallback.Raise();
}

void QHX_Manager::ForgetLink() {
  connectedAddresses.clear();
  bEegStarted = false;
  SetMCUID("");
  BecomeIdle();
}

void QHX_Manager::grabRawEEG(std::span<const float> samples) {
  if (samples.size() != PACKET_SAMPLES) return;
  std::ranges::copy(samples, rawEEGData.begin());
  if (!WriteEEGToFile) return;
  if (const Status written = AppendToDebugFile(samples); !written) {
    Log::Problem("{}", written.error());
    WriteEEGToFile = false;
  }
}

void QHX_Manager::grabFilteredEEG(std::span<const float> samples) {
  // Stamped before the size check, so even a packet of the wrong length counts as a sign of life.
  timeLastDataGrabbed = Time::Now();
  if (samples.size() != PACKET_SAMPLES) return;
  std::ranges::copy(samples, filteredEEGData.begin());
  if (bEegStarted) rawdataGrabbed.Raise();
}

bool QHX_Manager::HasGoneQuiet() {
  const auto& check = SignalQualityCheck::instance;
  if (check && check->IsSignalQualityCheckActive) return false;
  // With the last packet at 100 s, this turns true at 105 s, provided the stream was started and
  // the link still counts as connected.
  return bEegStarted && Time::Now() - timeLastDataGrabbed >= LONGEST_SILENCE && IsConnected();
}

Routine QHX_Manager::FixAnomaly() {
  // Both flags are cleared before the disconnect is requested, since the handlers set them and a
  // stale true would end a wait early.
  AnomalyDisconnected = AnomalyReconnected = false;
  // The waits below have no limit of their own; Update gives up once this real-time deadline
  // passes.
  repairDeadline = Time::RealNow() + REPAIR_TIMEOUT;
  const std::string address = Split(GetConnectedAddress(), '@').front();
  ble.disconnectBT(address);
  co_await Until([this] { return AnomalyDisconnected; });
  co_await Wait(PAUSE_BEFORE_RECONNECT, TimeBase::Real);
  // The plug-in makes one link at a time.
  co_await Until([&] { return sensor->connectionState != CONNECTING && ConnectKB(address, HEADBAND_DEVICE_TYPE); });
  co_await Until([this] { return AnomalyReconnected; });
  co_await NextFrame();
  SetReceiveEEG(true);
}

void QHX_Manager::GiveUpRepair() {
  // Stopped first, so that FixingAnomaly is false and OnLinkBroken takes its full path instead of
  // swallowing this as the expected break.
  fixingAnomalyRoutine.Stop();
  ble.abandon(GetConnectedAddress());
  OnLinkBroken();
}

// The live state of the EEG headband: its link, its commands and everything it reports. It starts the plug-in, sorts
// what the scan finds between itself and the sensor's manager, and reconnects a band that has gone quiet without
// telling anybody.
#pragma once

#include "devices/managers/device_manager.h"
#include "devices/managers/headband_readings.h"

class MGS_Manager;
class QHX_EEG;

class QHX_Manager final : public DeviceManager, public HeadbandReadings {
 public:
  enum class ChannelMode { ALL_ELECTRODES = 0, FRONTAL_ELECTRODES_ONLY = 1 };
  using CommandAcknowledgedEvent = StringEvent;
  static constexpr size_t PACKET_SAMPLES = 1000;
  using Packet = std::array<float, PACKET_SAMPLES>;
  // The connection attempt under way, of either device. Empty when there is none.
  struct Attempt {
    std::string addressConnectingKB, deviceTypeConnecting;
  };

  // The focus threshold at level 1 and its rise with each level, by the band's generation.
  static constexpr float KB1_MIN_FOCUSED_THRESHOLD = 0.63f;
  static constexpr float KB1_THRESHOLD_PERCENTAGE_INCREASE = 0.04f;
  static constexpr float KB2_MIN_FOCUSED_THRESHOLD = 0.2f;
  static constexpr float KB2_FRONTALONLY_MIN_FOCUSED_THRESHOLD = 0.3f;
  static constexpr float KB2_THRESHOLD_PERCENTAGE_INCREASE = 0.1f;

  static inline Handle<QHX_Manager> instance;

  QHX_Manager(QHX_BLE& ble, QHX_EEG& eeg) : DeviceManager(ble, "QHX"), eeg(eeg) {}

  bool ConnectKB(const std::string& address, const std::string& deviceType) { return Connect(address, deviceType); }
  // Ends the link, or else the attempt under way.
  void DisconnectKB();
  void Disconnect() override { DisconnectKB(); }
  int GetConnectionState() override;
  void OnLinkBroken() override;
  void sendCommand(const std::string& command);
  // True starts the stream, which each new link needs anew. It is never stopped.
  void SetReceiveEEG(bool receive);

  // The band's readings mean something: it sits well and, unless `checkState` is false, is connected.
  bool IsValid(bool checkState = true) { return (!checkState || IsConnected()) && HasUsableSignal(); }
  const Packet& GetRawEEG() const { return rawEEGData; }
  const Packet& GetFilteredEEG() const { return filteredEEGData; }

  std::vector<StringPair> GetScannedVudozIderList() const { return GetScannedList(); }
  std::string GetConnectedKBAddress() const { return GetConnectedAddress(); }
  std::string GetConnectingKBAddress() const { return GetAttempt().addressConnectingKB; }
  bool GetReceiveEEGState() const { return bEegStarted; }
  bool IsInitCompleted() const { return bIsInitCompleted; }
  bool IsBluetoothEnabled() const { return bluetoothStatus; }
  bool BTStatusFetched() const { return btStatusFetched; }
  // A quiet reconnect is under way.
  bool FixingAnomaly() const { return fixingAnomalyRoutine.IsRunning(); }

  // The records that both managers share. From any thread.
  Attempt GetAttempt() const;
  void SetAttempt(Attempt value);
  void NoteDevice(const std::string& address, const std::string& deviceType);
  // An address that was never seen counts as a headband's.
  bool IsVudozIderDevice(const std::string& address) const;

  ChannelMode channelMode = ChannelMode::ALL_ELECTRODES;
  // Scaled time of the last sign that data flows. The quiet reconnect counts from here.
  double timeLastDataGrabbed = 0;
  // Appends every raw packet to App/eeg.csv in the data folder, for debugging.
  bool WriteEEGToFile = false;

  // Like the link's events, these are raised on the main loop.
  Event<> bluetoothTurnedOffCallback;
  // Bluetooth was off and is on again.
  Event<> bluetoothTurnedOnCallback;
  // A second's worth of data is in.
  Event<> rawdataGrabbed;
  CommandAcknowledgedEvent onCommandAcknowledged;

 private:
  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnLinkMade(const std::string& address) override;
  void OnAttemptFailed() override;
  bool IsRepairing() const override { return FixingAnomaly(); }

  void Init();
  void ListenToData();
  // A data callback that carries its packet over to the main loop.
  EEGController::btFloatArrayCallback Queued(void (QHX_Manager::*handler)(std::span<const float>));
  void InitComplete();
  void GetBTStatus(bool on);
  void grabRawEEG(std::span<const float> samples);
  void grabFilteredEEG(std::span<const float> samples);
  void ForgetLink();

  // On the plug-in's thread.
  void GetDeviceStatus(const std::string& status);
  void FoundAvailableDevice(const std::string& address, const std::string& name);

  bool HasGoneQuiet();
  Routine FixAnomaly();
  void GiveUpRepair();

  QHX_EEG& eeg;
  // Not a handle, since the plug-in's thread uses it. That thread ends before either manager does.
  MGS_Manager* sensor = nullptr;
  bool bIsInitCompleted = false;
  bool bEegStarted = false;
  bool bluetoothStatus = false;
  bool btStatusFetched = false;
  Packet rawEEGData{}, filteredEEGData{};

  std::atomic<bool> foundSinceLastStep = false;
  double lastFoundDevice = 0;

  RoutineHandle fixingAnomalyRoutine;
  double repairDeadline = 0;
  bool AnomalyDisconnected = false, AnomalyReconnected = false;

  mutable std::mutex sharedLock;  // guards the next two
  Attempt attempt;
  std::vector<StringPair> deviceDictionary;  // addresses and device types
};

// The live state of the cycling sensor: its link and its latest reading. The headband's manager starts it and hands it
// the sensors that the scan finds.
#pragma once

#include "devices/managers/device_manager.h"

class QHX_EEG;

// In the sensor's own units.
struct MageneData {
  float Speed = 0, Distance = 0, TotalDistance = 0, Cadence = 0;
};

class MGS_Manager final : public DeviceManager {
 public:
  static inline Handle<MGS_Manager> instance;

  MGS_Manager(QHX_BLE& ble, QHX_EEG& eeg) : DeviceManager(ble, "MGS"), eeg(eeg) {}

  void Init();
  bool ConnectMGS(const std::string& address, const std::string& deviceType) { return Connect(address, deviceType); }
  // Does nothing unless a sensor is connected.
  void DisconnectMGS();
  void Disconnect() override { DisconnectMGS(); }
  void OnLinkBroken() override;
  std::string GetConnectedMGSAddress() const { return GetConnectedAddress(); }
  std::vector<StringPair> GetScannedMageneList() const { return GetScannedList(); }
  // From any thread.
  void FoundAvailableDevice(const std::string& address);

  // Changes on the main loop only. A broken link leaves it as it is, but for a cadence of 0.
  MageneData mageneData;

 private:
  void OnCreate() override;
  void OnLinkMade(const std::string& address) override;
  void OnAttemptFailed() override;

  QHX_EEG& eeg;
};

// The latest value of everything the headband reports. The plug-in's thread writes and any thread
// reads; a report that makes no sense is dropped, and the last good value stays.
#pragma once

#include <array>
#include <mutex>
#include <span>
#include <string>

#include "devices/bridge/device_text.h"
#include "devices/bridge/eeg_controller.h"

class QHX_EEG;

inline constexpr std::size_t MOTION_VALUES = 9;

class HeadbandReadings {
 public:
  // What GetAccel answers for an index that does not exist.
  static constexpr float NO_MOTION_VALUE = 999;

  // Assigns the data slots of every reading kept here. This object must outlive the reports.
  void ListenTo(QHX_EEG& data);

  // 0 to 1.
  float GetAttention() const { return Read(&Values::attention); }
  float GetRelaxation() const { return Read(&Values::relaxation); }
  float GetMentalWL() const;

  // Acceleration x, y, z, then rotation, then magnetic field. Value 1 is negative when the band is
  // worn upside down.
  float GetAccel(int index) const;
  bool GetChannelStatus(int channel) const;
  bool GetGoodBTConnection() const { return Read(&Values::goodBTConnection); }
  bool GetSignalReady() const { return Read(&Values::signalReady); }
  // The band sits well enough for its readings to mean something.
  bool HasUsableSignal() const;
  // Ohms.
  std::array<float, EEG_CHANNELS> GetEEGImpedance() const { return Read(&Values::impedance); }

  int GetSPO2() const { return Read(&Values::spo2); }
  int GetHeartRate() const { return Read(&Values::heartRate); }
  bool GetPPGStatus() const { return Read(&Values::ppgStatus); }

  // The readings by channel and band answer 0 for one that does not exist.
  float GetGammaReading(int channel) const;
  float GetMeanReading(int channel) const;
  float GetFiftySixtyReading(int channel) const;
  BandPowerGrid<MAIN_BANDS> GetFrequencyBand() const { return Read(&Values::bandPower); }
  BandPowerGrid<ALL_BANDS> GetRawFrequencyBand() const { return Read(&Values::rawBandPower); }
  BandPowerGrid<ALL_BANDS> GetNormFrequencyBand() const { return Read(&Values::normBandPower); }
  float GetFrequencyBand(int channel, int band) const;
  float GetRawFrequencyBand(int channel, int band) const;
  float GetNormFrequencyBand(int channel, int band) const;

  // Holds "1" or "2", the band's generation.
  std::string GetConnectedKBVersion() const { return Read(&Values::version); }
  std::string GetConnectedKBMCUID() const { return Read(&Values::mcuid); }
  std::string GetConnectedKBBattery() const { return Read(&Values::batteryLevel); }
  // The percent, held until it has moved by 3 so that a gauge does not flicker. 0 before any report.
  float GetConnectedKBBatteryFloat();

 protected:
  void SetMCUID(const std::string& mcuid) { Write(&Values::mcuid, mcuid); }

 private:
  struct Values {
    float attention = 0, relaxation = 0, workload = 0;
    std::array<float, MOTION_VALUES> motion{};
    std::array<bool, EEG_CHANNELS> channelStatus{};
    std::array<float, EEG_CHANNELS> impedance{};
    bool goodBTConnection = false, signalReady = false, ppgStatus = false;
    int spo2 = 0, heartRate = 0;
    EnvironmentReadings environment;
    BandPowerGrid<MAIN_BANDS> bandPower{};
    BandPowerGrid<ALL_BANDS> rawBandPower{}, normBandPower{};
    std::string version, mcuid, batteryLevel;
    float prevBattVal = 100;
  };

  template <class T>
  T Read(T Values::* field) const {
    const std::lock_guard lock(valuesLock);
    return values.*field;
  }
  template <class T>
  void Write(T Values::* field, const T& value) {
    const std::lock_guard lock(valuesLock);
    values.*field = value;
  }
  // A callback that stores its argument as it comes.
  template <class T>
  auto StoreIn(T Values::* field) {
    return [this, field](const T& value) { Write(field, value); };
  }

  void grabAccelerometer(std::span<const float> motion);
  void grabChannelStatus(std::span<const bool> contact);
  void grabEEGImpedance(std::span<const float> ohms);
  void grabSPO2AndHeartRate(std::span<const int> report);
  void grabEnvironmentData(const std::string& text);
  void GetBattery(const std::string& text);

  mutable std::mutex valuesLock;
  Values values;
};

/*
 * Fills the store of headband values from the plug-in's callbacks and answers reads from it.
 * `ListenTo` connects each report either straight to a field or to a method that checks its size
 * or parses its text first. Every access takes the one lock and copies values in or out, so no
 * reader holds a reference into the store.
 */
#include "devices/managers/headband_readings.h"

#include <algorithm>
#include <cmath>

#include "devices/bridge/qhx_eeg.h"

namespace {

constexpr std::size_t ACCELERATION_VALUES = 3;
constexpr float BATTERY_STEP = 3;

template <class T, std::size_t N>
T At(const std::array<T, N>& cells, int index, T otherwise = {}) {
  // Returns a copy, so it may be used on a temporary array. A negative index is refused before it
  // can be used as a subscript.
  return index >= 0 && index < static_cast<int>(N) ? cells[index] : otherwise;
}

void LogCalibration(std::span<const float> gains) {
  if (gains.size() == ACCELERATION_VALUES) Log::Info("Accelerometer gains: {} {} {}", gains[0], gains[1], gains[2]);
}

}  // namespace

void HeadbandReadings::ListenTo(QHX_EEG& data) {
  data.assignAttentionDelegate(StoreIn(&Values::attention));
  data.assignRelaxationDelegate(StoreIn(&Values::relaxation));
  data.assignMentalWorkloadDelegate(StoreIn(&Values::workload));
  data.assignGoodConnectionCheckDelegate(StoreIn(&Values::goodBTConnection));
  data.assignSignalReadyStatusDelegate(StoreIn(&Values::signalReady));
  data.assignMCUIDDelegate(StoreIn(&Values::mcuid));
  data.assignVudozIderVersionDelegate(StoreIn(&Values::version));
  data.assignABDTDelegate(StoreIn(&Values::bandPower));
  data.assignABDTRawDelegate(StoreIn(&Values::rawBandPower));
  data.assignABDTNormDelegate(StoreIn(&Values::normBandPower));
  data.assignCalibrationParametersDelegate(LogCalibration);
  data.assignBatteryStatus([this](const auto& text) { GetBattery(text); });
  data.assignAccDelegate([this](auto motion) { grabAccelerometer(motion); });
  data.assignEEGImpedanceDelegate([this](auto ohms) { grabEEGImpedance(ohms); });
  data.assignSPO2AndHeartRateDelegate([this](auto report) { grabSPO2AndHeartRate(report); });
  data.assignEnvironmentDataDelegate([this](const auto& text) { grabEnvironmentData(text); });
  // Environment text is also fetched whenever a contact report arrives. The callback keeps a
  // reference to `data`, which must therefore live as long as the callback can run.
  data.assignChannelDelegate([this, &data](auto contact) {
    grabChannelStatus(contact);
    grabEnvironmentData(data.GetEnvironmentData());
  });
}

float HeadbandReadings::GetMentalWL() const { return std::clamp(Read(&Values::workload), 0.f, 1.f); }

float HeadbandReadings::GetAccel(int index) const { return At(Read(&Values::motion), index, NO_MOTION_VALUE); }

bool HeadbandReadings::GetChannelStatus(int channel) const { return At(Read(&Values::channelStatus), channel); }

bool HeadbandReadings::HasUsableSignal() const {
  // One lock spans the whole test, so the fields belong to the same moment. Calling Read here
  // instead would lock the same mutex twice.
  const std::lock_guard lock(valuesLock);
  // Two electrodes in contact are enough; one is not.
  return values.signalReady && values.goodBTConnection && std::ranges::count(values.channelStatus, true) > 1 &&
         values.motion[1] >= 0;
}

float HeadbandReadings::GetGammaReading(int channel) const { return At(Read(&Values::environment).gamma, channel); }

float HeadbandReadings::GetMeanReading(int channel) const { return At(Read(&Values::environment).mean, channel); }

float HeadbandReadings::GetFiftySixtyReading(int channel) const {
  return At(Read(&Values::environment).fiftySixty, channel);
}

float HeadbandReadings::GetFrequencyBand(int channel, int band) const {
  // An unknown channel yields a row of zeros, from which the inner lookup then answers 0 for
  // whatever band is asked.
  return At(At(GetFrequencyBand(), channel), band);
}

float HeadbandReadings::GetRawFrequencyBand(int channel, int band) const {
  return At(At(GetRawFrequencyBand(), channel), band);
}

float HeadbandReadings::GetNormFrequencyBand(int channel, int band) const {
  return At(At(GetNormFrequencyBand(), channel), band);
}

float HeadbandReadings::GetConnectedKBBatteryFloat() {
  const std::lock_guard lock(valuesLock);
  const auto percent = ParseBatteryPercent(values.batteryLevel);
  if (!percent) return 0;
  // Compares with the value last shown, not the last report, so slow drift still adds up. From
  // 100, a report of 98 still gives 100, 97 gives 97, and a later 99 leaves it at 97.
  if (std::abs(*percent - values.prevBattVal) >= BATTERY_STEP) values.prevBattVal = *percent;
  return values.prevBattVal;
}

void HeadbandReadings::grabAccelerometer(std::span<const float> motion) {
  if (motion.size() != MOTION_VALUES && motion.size() != ACCELERATION_VALUES)
    return Log::Info("QHX accelerometer has incorrect data");
  const std::lock_guard lock(valuesLock);
  // A report of three values replaces the acceleration and leaves the older rotation and magnetic
  // field in place.
  std::ranges::copy(motion, values.motion.begin());
}

void HeadbandReadings::grabChannelStatus(std::span<const bool> contact) {
  if (contact.size() != EEG_CHANNELS) return Log::Info("QHX channelStatus has incorrect data");
  Log::Info("Received channel status: {} {} {} {}", contact[0], contact[1], contact[2], contact[3]);
  const std::lock_guard lock(valuesLock);
  std::ranges::copy(contact, values.channelStatus.begin());
}

void HeadbandReadings::grabEEGImpedance(std::span<const float> ohms) {
  if (ohms.size() < EEG_CHANNELS) return;
  const std::lock_guard lock(valuesLock);
  // Surplus values are ignored, whereas a contact report must have exactly one value per channel.
  std::ranges::copy(ohms.first(EEG_CHANNELS), values.impedance.begin());
}

void HeadbandReadings::grabSPO2AndHeartRate(std::span<const int> report) {
  constexpr std::size_t SHORT_FORM = 3, LONG_FORM = 5, DETECTED = 2;
  if (report.size() < SHORT_FORM) return;
  // The detection flag is at index 2 in both forms, but the measurements move: {97, 72, 1} and {0,
  // 0, 1, 97, 72} both store 97 as `spo2` and 72 as `heartRate`.
  const auto measured = report.size() == LONG_FORM ? report.last(2) : report.first(2);
  const std::lock_guard lock(valuesLock);
  // The three fields change under one lock, and the measurements are stored even when the flag is
  // 0.
  values.ppgStatus = report[DETECTED] != 0;
  values.spo2 = measured[0];
  values.heartRate = measured[1];
}

void HeadbandReadings::grabEnvironmentData(const std::string& text) {
  if (const auto readings = ParseEnvironmentText(text)) Write(&Values::environment, *readings);
}

void HeadbandReadings::GetBattery(const std::string& text) {
  // Parsing serves here as a check: the text itself is stored, and GetConnectedKBBatteryFloat
  // parses it again on each call.
  if (ParseBatteryPercent(text)) Write(&Values::batteryLevel, text);
}

// The person under the simulated devices: invents one second of plausible readings at a time.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "standins/plugin/simulated_devices.h"

namespace standins {

// What a band sends as soon as it is connected.
struct FitReading {
  std::array<bool, EEG_CHANNELS> contact;
  std::array<float, EEG_CHANNELS> impedance;
  std::array<float, 9> motion;
  bool signalReady;
  int batteryPercent;
};

// What a band sends while it streams.
struct BrainReading {
  float attention, relaxation, workload;
  std::array<float, EEG_CHANNELS * EEG_SAMPLE_RATE> raw, filtered;  // microvolts, channel after channel
  std::array<float, EEG_CHANNELS * MAIN_BANDS> mainPower;
  std::array<float, EEG_CHANNELS * ALL_BANDS> rawPower, normalisedPower;
  std::array<int, 25> pulse;
  int heartRate, spo2;
};

struct RideReading {
  float speed;                    // km/h
  float distance, totalDistance;  // metres
  float cadence;                  // rpm
};

class SimulatedRider {
 public:
  explicit SimulatedRider(std::uint32_t seed) : random(seed) {}

  FitReading NextFit(const DeviceControls& controls);
  BrainReading NextBrain(const DeviceControls& controls);
  RideReading NextRide(const DeviceControls& controls);
  // The trip distance starts again; the total goes on.
  void StartTrip() { distance = 0; }

 private:
  float Noise(float reach);
  float NextAttention();
  void FillSignal(BrainReading& reading, const DeviceControls& controls);

  std::minstd_rand random;
  int secondsStreamed = 0;
  float distance = 0;
  float totalDistance = 0;
};

}  // namespace standins

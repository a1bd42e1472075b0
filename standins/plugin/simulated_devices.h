// The devices that the simulated plug-in finds, and the controls by which a person or a test steers
// them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device_plugin.h"

namespace standins {

struct SimulatedDevice {
  std::string_view mac;
  std::string_view name;
  ConnectionType type;
  int generation = 0;  // of a headband

  std::string Address() const {
    return std::string(mac) + (type == ConnectionType::Headband ? "_TAMSEL" : "_MAGENE_" + std::string(name));
  }
};

// The app lists a band only when its name holds a "2"; the older one has it in its serial number.
inline constexpr SimulatedDevice HEADBAND{"02:53:49:4D:00:02", "VUDOZIDER2 SIM 0007", ConnectionType::Headband, 2};
inline constexpr SimulatedDevice FIRST_GENERATION_HEADBAND{"02:53:49:4D:00:01", "VUDOZIDER SIM 0020",
                                                           ConnectionType::Headband, 1};
inline constexpr SimulatedDevice SENSOR{"02:53:49:4D:00:C1", "MAGENE-SIM01", ConnectionType::Sensor};
inline constexpr std::array DEVICES{HEADBAND, FIRST_GENERATION_HEADBAND, SENSOR};

inline constexpr float USUAL_ATTENTION = 0.82f;
inline constexpr float USUAL_CADENCE = 75;  // rpm
inline constexpr int USUAL_HEART_RATE = 84;

struct DeviceControls {
  // A value that is set is reported exactly; one that is not wanders about its usual level.
  std::optional<float> attention;
  std::optional<float> cadence;
  std::optional<int> heartRate;
  std::optional<float> impedanceOhms;

  // By channel; all on the skin unless told otherwise.
  std::array<bool, EEG_CHANNELS> contact = [] {
    std::array<bool, EEG_CHANNELS> all{};
    all.fill(true);
    return all;
  }();
  bool upsideDown = false;
  int batteryPercent = 86;

  // Devices out of reach are not found and cannot be connected. A link already made stays.
  bool headbandsInReach = true;
  bool sensorInReach = true;
  std::string bluetoothVersion = "5.0";

  // The band keeps its link but sends nothing, until it is connected anew.
  bool quiet = false;
  // Faults to come, each counted down as it happens.
  int connectionsToFail = 0;
  int connectionsToIgnore = 0;
  int acknowledgementsToSkip = 0;
};

}  // namespace standins

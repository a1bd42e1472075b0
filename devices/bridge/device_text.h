// The texts that the plug-in speaks: device addresses and readings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device_plugin.h"

// The device-type words that go with a connect request.
inline constexpr char HEADBAND_DEVICE_TYPE[] = "VUDOZIDER";
inline constexpr char SENSOR_DEVICE_TYPE[] = "MAGENE";

// A "_"-separated field of an address, or "" when there are fewer.
std::string AddressField(std::string_view address, std::size_t index);
// The address without its "<0>" and "<1>" marks and without white space around it.
std::string CleanAddress(std::string_view address);
std::string MacOf(std::string_view address);
// What tells one device from another on screen: a headband's MAC, and the last five characters of a sensor's
// advertised name (of its MAC when the name is shorter).
std::string ShortHeadbandName(std::string_view address);
std::string ShortSensorName(std::string_view address);

// What an address's marker and an accompanying text (device type or advertised name) say the device
// is. Any sign of a headband wins over any sign of a sensor.
std::optional<ConnectionType> ClassifyDevice(std::string_view address, std::string_view description);

// Each parser answers nothing when a field that it reads is missing, no number or not finite.

// Speed, distance, total distance, cadence.
std::optional<std::array<float, 4>> ParseSensorText(std::string_view text);
std::optional<float> ParseBatteryPercent(std::string_view text);

// One value a channel.
struct EnvironmentReadings {
  std::array<float, EEG_CHANNELS> gamma{}, mean{}, fiftySixty{};
};
// The band writes "nan" for a channel it could not measure; that reads as 0.
std::optional<EnvironmentReadings> ParseEnvironmentText(std::string_view text);

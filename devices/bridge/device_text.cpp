/*
 * Splits the plug-in's texts into fields and turns them into names, device types or numbers. The
 * address functions build on AddressField, where a missing field reads as an empty string and not
 * as an error. Lists of numbers go through ParseValues, which gives a full array or nothing, so
 * callers never see half a reading.
 */
#include "devices/bridge/device_text.h"

#include <vector>

#include "platform/strings.h"

namespace {

constexpr char HEADBAND_MARKER[] = "TAMSEL";
constexpr char SENSOR_MARKER[] = "MAGENE";

// The environment text is three groups, each its name and then one value a channel.
constexpr std::size_t ENVIRONMENT_GROUP = EEG_CHANNELS + 1;

template <std::size_t COUNT>
std::optional<std::array<float, COUNT>> ParseValues(const std::vector<std::string>& fields, std::size_t first) {
  std::array<float, COUNT> values{};
  if (fields.size() < first + values.size()) return std::nullopt;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto value = ParseFloat(fields[first + i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

}  // namespace

std::string AddressField(std::string_view address, std::size_t index) {
  const auto fields = Split(address, '_');
  return index < fields.size() ? fields[index] : "";
}

std::string CleanAddress(std::string_view address) {
  return Trim(ReplaceAll(ReplaceAll(std::string(address), "<0>", ""), "<1>", ""));
}

// "<0>M1_X_Y" gives "M1", so the marked and the plain form of an address share one key.
std::string MacOf(std::string_view address) { return AddressField(CleanAddress(address), 0); }

std::string ShortHeadbandName(std::string_view address) {
  return ReplaceAll(std::string(address), std::string("_") + HEADBAND_MARKER, "");
}

std::string ShortSensorName(std::string_view address) {
  constexpr size_t LENGTH = 5;
  std::string name = AddressField(address, 2);
  if (CharacterCount(name) < LENGTH) name = MacOf(address);
  // Skips all but the last five characters: a name of eight skips three. A name of three gives
  // max(3, 5) - 5 = 0 and stays whole. The skip is counted in characters and then converted to
  // bytes, so that no multi-byte character is cut.
  return name.substr(ByteOffsetOfCharacter(name, std::max(CharacterCount(name), LENGTH) - LENGTH));
}

std::optional<ConnectionType> ClassifyDevice(std::string_view address, std::string_view description) {
  const std::string marker = AddressField(address, 1);
  if (Contains(marker, HEADBAND_MARKER) || Contains(description, HEADBAND_DEVICE_TYPE)) return ConnectionType::Headband;
  if (Contains(marker, SENSOR_MARKER) || Contains(description, SENSOR_DEVICE_TYPE)) return ConnectionType::Sensor;
  return std::nullopt;
}

std::optional<std::array<float, 4>> ParseSensorText(std::string_view text) {
  return ParseValues<4>(Split(text, '>'), 0);
}

std::optional<float> ParseBatteryPercent(std::string_view text) { return ParseFloat(text.substr(0, text.find('>'))); }

std::optional<EnvironmentReadings> ParseEnvironmentText(std::string_view text) {
  // Lower case comes first, so that "NaN" is caught too.
  const auto fields = Split(ReplaceAll(ToLower(text), "nan", "0"), ',');
  const auto group = [&fields](std::size_t index) {
    // The + 1 steps over the group's name: with four channels the values would start at fields 1,
    // 6 and 11.
    return ParseValues<EEG_CHANNELS>(fields, index * ENVIRONMENT_GROUP + 1);
  };
  const auto gamma = group(0), mean = group(1), hum = group(2);
  if (!gamma || !mean || !hum) return std::nullopt;
  return EnvironmentReadings{*gamma, *mean, *hum};
}

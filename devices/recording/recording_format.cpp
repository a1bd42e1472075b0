/*
 * Turns numbers and band readings into the comma-separated text of a recording. EEGTableHeader and
 * EEGTableRow each pick their columns by the band's generation, and must name and fill them in the
 * same order. MentalStateRecord is independent of the generation. All of them format fractional
 * values through AppendNumber, which keeps one number style throughout.
 */
#include "devices/recording/recording_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/strings.h"

namespace {

constexpr int SIGNIFICANT_DIGITS = 7;
// The sample text has 13 characters: a sign, "0.000" and seven digits. The exponent form, such as
// -1.234567E-05, needs as many. sizeof counts the terminating zero too, and that 14th place covers
// the comma when a row reserves its memory.
constexpr std::size_t LONGEST_NUMBER = sizeof "-0.0001234567";
constexpr int FIRST_GENERATION_MOTION_VALUES = 3;

constexpr std::array<std::string_view, ALL_BANDS> BANDS{"Delta",    "Theta",     "Alpha",   "Beta",    "Gamma",
                                                        "LowAlpha", "HighAlpha", "LowBeta", "HighBeta"};

enum class Generation { Unknown, First, Second };

// The "1" is looked for first, so a version with both digits counts as First. With neither, the
// table has just the time and the two signals.
Generation GenerationOf(std::string_view version) {
  if (Contains(version, "1")) return Generation::First;
  return Contains(version, "2") ? Generation::Second : Generation::Unknown;
}

void AppendCell(std::string& row, float value) {
  row += ',';
  AppendNumber(row, value);
}

void AppendCells(std::string& row, std::span<const float> values) {
  for (const float value : values) AppendCell(row, value);
}

void AppendMotion(std::string& row, const HeadbandReadings& band, int count) {
  for (int i = 0; i < count; ++i) AppendCell(row, band.GetAccel(i));
}

}  // namespace

void AppendNumber(std::string& text, float value) {
  if (value == 0) value = 0;  // no "-0"
  char digits[LONGEST_NUMBER];
  // The general format picks the shorter style and drops trailing zeros: 0.5 stays "0.5", while
  // 12345678 is rounded to "1.234568e+07" and then gets its capital E.
  char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, SIGNIFICANT_DIGITS).ptr;
  std::replace(digits, end, 'e', 'E');
  text.append(digits, end);
}

std::string EEGTableHeader(std::string_view version, std::size_t packetSamples) {
  std::string header = "Time,";
  const auto out = std::back_inserter(header);
  // All samples of one signal come before the next signal. Two samples per packet give
  // RawEEG[0],RawEEG[1],FilteredEEG[0],FilteredEEG[1].
  for (const char* signal : {"RawEEG", "FilteredEEG"})
    for (std::size_t i = 0; i < packetSamples; ++i) fmt::format_to(out, "{}[{}],", signal, i);

  const Generation generation = GenerationOf(version);
  if (generation == Generation::First) {
    header += "AccX,AccY,AccZ";
  } else if (generation == Generation::Second) {
    // The nine names from AccX to MagZ head the MOTION_VALUES cells of a row, so the two have to
    // change together.
    header += "SPO2,HeartRate,Proximity,AccX,AccY,AccZ,RX,RY,RZ,MagX,MagY,MagZ";
    // The nesting follows the grids in EEGTableRow: the raw grid before the normalised one, then
    // channel by channel, and within a channel the bands in the order of BANDS.
    for (const char* scale : {"Raw", "Norm"})
      for (const Electrode electrode : CHANNEL_ELECTRODES)
        for (const auto band : BANDS) fmt::format_to(out, ",{}-{}-{}", scale, band, NameOf(electrode));
  }
  return header + '\n';
}

std::string EEGTableRow(std::string_view time, std::span<const float> raw, std::span<const float> filtered,
                        const HeadbandReadings& band) {
  std::string row(time);
  // This covers the signal cells, the bulk of the row. It only saves reallocations, and the string
  // still grows for the remaining cells.
  row.reserve((raw.size() + filtered.size()) * LONGEST_NUMBER);
  AppendCells(row, raw);
  AppendCells(row, filtered);

  const Generation generation = GenerationOf(band.GetConnectedKBVersion());
  if (generation == Generation::First) {
    AppendMotion(row, band, FIRST_GENERATION_MOTION_VALUES);
  } else if (generation == Generation::Second) {
    // The PPG status fills the column headed Proximity, and ":d" writes it as a number.
    row += fmt::format(",{},{},{:d}", band.GetSPO2(), band.GetHeartRate(), band.GetPPGStatus());
    AppendMotion(row, band, MOTION_VALUES);
    for (const auto& grid : {band.GetRawFrequencyBand(), band.GetNormFrequencyBand()})
      for (const auto& channel : grid) AppendCells(row, channel);
  }
  row += '\n';
  return row;
}

// The three fractions become percentages. Values of 0.5, 0.25 and 0.75 with heart rate 72, SPO2 98
// and cadence 80 give "50,25,75,72,98,80".
std::string MentalStateRecord(const MentalState& state) {
  std::string record;
  AppendNumber(record, state.attention * 100);
  AppendCell(record, state.relaxation * 100);
  AppendCell(record, state.workload * 100);
  record += fmt::format(",{},{}", state.heartRate, state.spo2);
  AppendCell(record, state.cadence);
  return record;
}

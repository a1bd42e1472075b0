// The two texts of a recording: the raw EEG table and the mental-state records.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "devices/managers/headband_readings.h"

// At most 7 significant digits; below 0.0001 and from 10 000 000 in the form 1E-05.
void AppendNumber(std::string& text, float value);

// Lines of the table, with their line feed. The columns depend on the band's generation.
std::string EEGTableHeader(std::string_view version, std::size_t packetSamples);
std::string EEGTableRow(std::string_view time, std::span<const float> raw, std::span<const float> filtered,
                        const HeadbandReadings& band);

// One second of a rider. The band's five values are 0 while its signal is not valid.
struct MentalState {
  float attention = 0, relaxation = 0, workload = 0;  // 0 to 1
  int heartRate = 0, spo2 = 0;
  float cadence = 0;
};
std::string MentalStateRecord(const MentalState& state);

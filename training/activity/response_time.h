// The "Speed_Of_Processing" of a game's record.
#pragma once

#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

// In seconds, to two decimals. Nothing when there was no response.
template <class Time>
std::optional<double> MeanResponseTime(const std::vector<Time>& times) {
  if (times.empty()) return std::nullopt;
  return std::round(std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size()) * 100) / 100;
}

/*
 * Turns raw values into bar fractions and line heights, without touching any widget. For a line,
 * LinePoints comes first, LineRange takes its result, and ScaleLine needs both.
 */
#include "training/hub/dashboard/graph_scale.h"

#include <algorithm>

namespace {

// Divides by the width of the range, so callers must rule out equal ends first.
float FractionOf(float value, ValueRange range) { return (value - range.min) / (range.max - range.min); }

}  // namespace

ValueRange RangeOf(std::span<const float> values) {
  if (values.empty()) return {};
  const auto [min, max] = std::ranges::minmax(values);
  return {min, max};
}

bool HasData(std::span<const float> values) {
  // The cast drops the decimals, so 0.9 counts as no data.
  return std::ranges::any_of(values, [](float value) { return static_cast<int>(value) != 0; });
}

std::vector<BarShape> ScaleBars(std::span<const float> values, ValueRange range) {
  std::vector<BarShape> bars;
  bool begun = false;
  for (const float value : values) {
    const float fraction = range.IsFlat() ? 1 : FractionOf(value, range);
    // Stays true once set: 0, 0, 4, 0 in a range from 0 to 4 marks the last two bars.
    begun = begun || fraction > 0;
    bars.push_back({fraction, begun});
  }
  return bars;
}

std::vector<float> LinePoints(std::span<const float> values) {
  if (values.size() == 1) return {0, values.front()};
  return {values.begin(), values.end()};
}

ValueRange LineRange(std::span<const float> points) {
  const ValueRange range = RangeOf(points);
  // Equal points of 5 get the range 0 to 5 and are drawn at the top, 10 cells high.
  return range.IsFlat() ? ValueRange{0, range.max} : range;
}

std::vector<float> ScaleLine(std::span<const float> points, ValueRange range) {
  std::vector<float> heights;
  for (const float value : points)
    heights.push_back(range.min == range.max ? value : FractionOf(value, range) * LINE_GRAPH_CELLS);
  return heights;
}

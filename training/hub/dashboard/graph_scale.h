// How the dashboards' graphs turn values into heights.
#pragma once

#include <span>
#include <vector>

struct ValueRange {
  float min = 0, max = 0;

  // Both ends have the same whole part.
  bool IsFlat() const { return static_cast<int>(min) == static_cast<int>(max); }
};

// From 0 to 0 for no values.
ValueRange RangeOf(std::span<const float> values);
// Whether any value reaches 1.
bool HasData(std::span<const float> values);

struct BarShape {
  // Of the graph's height.
  float fraction = 0;
  // From the first bar that rises to the last of all.
  bool marked = false;

  bool operator==(const BarShape&) const = default;
};

// In a flat range every bar has the full height.
std::vector<BarShape> ScaleBars(std::span<const float> values, ValueRange range);

// The line graph is this many cells high.
inline constexpr float LINE_GRAPH_CELLS = 10;

// A line needs two points, so a single value is led by a 0.
std::vector<float> LinePoints(std::span<const float> values);
// The points' own range, reaching down to 0 when it is flat.
ValueRange LineRange(std::span<const float> points);
// In cells. A range from 0 to 0 leaves the values as they are.
std::vector<float> ScaleLine(std::span<const float> points, ValueRange range);

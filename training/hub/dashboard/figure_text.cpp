/*
 * Formats durations, distances and rates as a number followed by its translated unit in a smaller
 * size tag. The three methods choose the numbers and units, and WithUnit writes the markup for all
 * of them.
 */
#include "training/hub/dashboard/figure_text.h"

#include <algorithm>

#include "foundation/text/text_manager.h"

namespace {

constexpr int MINUTE = 60, HOUR = 3600, KILOMETRE = 1000;

template <class Number>
std::string WithUnit(const Number& number, const char* unitKey, int unitSize, const char* afterUnit = " ") {
  return fmt::format("{}<size={}> {}{}</size>", number, unitSize, Localized(unitKey), afterUnit);
}

}  // namespace

std::string FigureText::FormatTimeFromIntSec(int seconds) const {
  seconds = std::max(seconds, 0);
  // The remainder drops the full hours first: 3725 seconds leave 125, which is 2 minutes. With the
  // hour in front, the 5 seconds are not shown.
  const std::string minutePart = WithUnit(seconds % HOUR / MINUTE, "Dashboard_min", unitSize);
  const std::string secondPart = WithUnit(seconds % MINUTE, "Dashboard_sec", unitSize);
  if (seconds >= HOUR) return WithUnit(seconds / HOUR, "Dashboard_hr", unitSize) + minutePart;
  return seconds >= MINUTE ? minutePart + secondPart : secondPart;
}

std::string FigureText::FormatDistance(int meters) const {
  if (meters < KILOMETRE) return WithUnit(std::max(meters, 0), "Dashboard_m", unitSize);
  // In whole tenths, so that a half always rounds up.
  const int tenths = (meters / 50 + 1) / 2;
  // 1249 m gives (24 + 1) / 2 = 12 tenths, "1.2", and 1250 m gives (25 + 1) / 2 = 13, "1.3".
  return WithUnit(fmt::format("{}.{}", tenths / 10, tenths % 10), "Dashboard_km", unitSize, "  ");
}

std::string FigureText::FormatRate(int value, const char* unitKey) const {
  return WithUnit(value, unitKey, unitSize, afterRate);
}

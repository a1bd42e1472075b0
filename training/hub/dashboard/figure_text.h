// The dashboards' figures as rich text: large numbers, each followed by its unit in smaller type.
#pragma once

#include <string>

struct FigureText {
  // Hours and minutes, minutes and seconds, or seconds alone. A negative value counts as 0, here and below.
  std::string FormatTimeFromIntSec(int seconds) const;
  // Metres, or kilometres with one decimal.
  std::string FormatDistance(int meters) const;
  std::string FormatRate(int value, const char* unitKey) const;

  int unitSize;
  // What follows the unit of a rate.
  const char* afterRate;
};

inline constexpr FigureText DASHBOARD_FIGURES{20, ""};
inline constexpr FigureText PHYSICAL_FIGURES{18, " "};

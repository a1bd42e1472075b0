// The face that a text is set in.
#pragma once

#include <string>

struct Font {
  enum class Weight { Light = 300, Regular = 400, Bold = 700 };

  // One family, or several separated by commas, tried in that order.
  std::string family = "Noto Sans";
  // Decides where lines may break and which forms Han characters take.
  std::string locale = "en";
  Weight weight = Weight::Regular;
  bool italic = false;

  bool operator==(const Font&) const = default;
};

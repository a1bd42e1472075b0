// The entries of the account screen's picker wheels, in the current language.
#pragma once

#include <string>
#include <vector>

enum class WheelType { Month, Year, Country, Gender, Education };

struct WheelEntry {
  // A country's name, a year in digits, or the English words that make a text key.
  std::string value;
  // Countries and education levels have one.
  std::string code = {};
  // What the wheel shows.
  std::string text = {};
};

// Numbers ascend, and tables keep their file's order.
std::vector<WheelEntry> WheelEntries(WheelType type);

// `month` runs from 1 to 12. The name is also its text key.
const char* EnglishMonthName(int month);

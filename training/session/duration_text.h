// A duration in minutes and seconds, in the current language.
#pragma once

#include <string>

// "1 minute 15 seconds". Only a duration with both parts is ever abbreviated, and then always has its blanks.
std::string FormatTime(int totalSeconds, bool abbreviation, bool spaces);

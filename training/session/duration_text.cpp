/*
 * Splits a duration into minutes and seconds and joins them with localized words, leaving out a
 * part that is not needed.
 */
#include "training/session/duration_text.h"

#include <fmt/format.h>

#include "foundation/text/text_manager.h"

std::string FormatTime(int totalSeconds, bool abbreviation, bool spaces) {
  const int minutes = totalSeconds / 60;
  const int seconds = totalSeconds % 60;
  const std::string minuteWord = Localized(minutes == 1 ? "Text_Minute" : "Text_Minutes");
  const std::string secondWord = Localized(seconds == 1 ? "Text_Second" : "Text_Seconds");

  // 120 shows minutes alone, 45 seconds alone, and 0 gives a zero with the word for seconds. A
  // duration of one part keeps its full word even when abbreviated, and loses only the gap.
  if (minutes <= 0 || seconds == 0) {
    const char* gap = abbreviation && !spaces ? "" : " ";
    return minutes <= 0 ? fmt::format("{}{}{}", seconds, gap, secondWord)
                        : fmt::format("{}{}{}", minutes, gap, minuteWord);
  }
  if (abbreviation)
    return fmt::format("{} {} {} {}", minutes, Localized("Dashboard_min"), seconds, Localized("Dashboard_sec"));
  const char* gap = spaces ? " " : "";
  return fmt::format("{}{}{} {}{}{}", minutes, gap, minuteWord, seconds, gap, secondWord);
}

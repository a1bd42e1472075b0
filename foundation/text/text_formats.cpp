// The text service's fonts, and its patterns for dates, times, units and prices.
#include <cmath>

#include "foundation/text/text_manager.h"
#include "platform/strings.h"

namespace {

constexpr std::array<std::string_view, 12> MONTH_KEYS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

Language Resolved(Language language) { return language == Language::NONE ? TextManager::CurrentLanguage() : language; }

// What follows the numbers of a date, in the languages that write the year first.
struct DateMarks {
  std::string_view year, month, day;
};

std::optional<DateMarks> DateMarksOf(Language language) {
  switch (language) {
    case Language::CN:
    case Language::JP:
    case Language::ZH_TW: return DateMarks{"年", "月", "日"};
    case Language::KR: return DateMarks{"년", "월", "일"};
    default: return std::nullopt;
  }
}

std::string MonthName(int month, size_t charlimit, Language language) {
  const std::string_view key = MONTH_KEYS[month - 1];
  if (language == Language::EN) return std::string(key);
  const bool staysWhole = language == Language::TH || DateMarksOf(language);
  return staysWhole ? Localized(key) : FirstCharacters(Localized(key), charlimit);
}

}  // namespace

Font TextManager::GetLocalizedFont(FontType fontType, Language language) {
  constexpr std::array WEIGHTS{Font::Weight::Regular, Font::Weight::Light, Font::Weight::Bold};
  const LanguageInfo& info = InfoOf(Resolved(language));
  return {std::string(info.fontFamily), std::string(info.locale), WEIGHTS.at(static_cast<size_t>(fontType))};
}

int TextManager::FontSizeAdjustment(Language language) {
  language = Resolved(language);
  return language == Language::JP || language == Language::TH || language == Language::RO ? -2 : 0;
}

std::string TextManager::GetLocalizedDate(int day, int month, int year, Language language) {
  return GetLocalizedTrimmedDate(day, month, year, std::string::npos, language);
}

std::string TextManager::GetLocalizedDayDate(int day, int month, int year, Language language) {
  language = Resolved(language);
  if (DateMarksOf(language)) return GetLocalizedDate(day, month, year, language);
  return fmt::format("{:02} {} {:04}", day, GetLocalizedDate(-1, month, -1, language), year);
}

std::string TextManager::GetLocalizedTrimmedDate(int day, int month, int year, size_t charlimit, Language language) {
  constexpr int DEFAULT_YEAR = 2000;
  language = Resolved(language);
  const std::optional<DateMarks> marks = DateMarksOf(language);
  const int monthNumber = std::clamp(month, 1, 12);
  const std::string d = fmt::format("{}{}", std::max(day, 1), marks ? marks->day : "");
  std::string y = fmt::format("{:04}{}", year > 0 ? year : DEFAULT_YEAR, marks ? marks->year : "");

  if (month < 0) return y;
  if (year < 0 && day < 0) return MonthName(monthNumber, charlimit, language);
  const bool withDay = day >= 0 || month == 0 || year == 0, withYear = year >= 0;
  if (marks) return fmt::format("{}{}{}{}", withYear ? y : "", monthNumber, marks->month, withDay ? d : "");
  return (withDay ? d + " " : "") + MonthName(monthNumber, charlimit, language) + (withYear ? " " + y : "");
}

std::string TextManager::GetLocalizedTime(int hours, int minutes, int seconds, Language language) {
  struct Patterns {
    Language language;
    std::string_view withSeconds, withoutSeconds;
  };
  constexpr Patterns PATTERNS[] = {
      {Language::EN, "{0}:{1}:{2}", "{0}:{1}"},           {Language::CN, "{0}点{1}分{2}秒", "{0}点{1}分"},
      {Language::JP, "{0}時{1}分{2}秒", "{0}時{1}分"},    {Language::KR, "{0}시{1}분{2}초", "{0}시{1}분"},
      {Language::ZH_TW, "{0}點{1}分{2}秒", "{0}點{1}分"}, {Language::TH, "{0}:{1}:{2}น.", "{0}.{1}น."},
  };
  const auto found = std::ranges::find(PATTERNS, Resolved(language), &Patterns::language);
  if (found == std::end(PATTERNS)) return "";
  const auto twoDigits = [](int number) { return fmt::format("{:02}", number); };
  return FillPlaceholders(seconds < 0 ? found->withoutSeconds : found->withSeconds,
                          {twoDigits(hours), twoDigits(minutes), twoDigits(seconds)});
}

std::string TextManager::GetLocalizedUnit(std::string_view key, Language language) {
  struct Unit {
    std::string_view key;
    const char *cn, *jp, *zhTw, *kr, *others;
  };
  constexpr Unit UNITS[] = {
      {"s", "秒", "秒", "秒", "초", "s"}, {"m", "分", "分", "分", "분", "m"}, {"h", "时", "時", "時", "시", "h"},
      {"D", "天", "日", "天", "일", "d"}, {"M", "月", "月", "月", "달", "m"}, {"Y", "年", "年", "年", "년", "y"},
  };
  const auto unit = std::ranges::find(UNITS, key, &Unit::key);
  if (unit == std::end(UNITS)) return "";
  switch (Resolved(language)) {
    case Language::CN: return unit->cn;
    case Language::JP: return unit->jp;
    case Language::ZH_TW: return unit->zhTw;
    case Language::KR: return unit->kr;
    default: return unit->others;
  }
}

std::string TextManager::GetLocalizedPrice(double value, Language language) {
  return fmt::format("{}{}{:.2f}", value < 0 ? "-" : "", InfoOf(Resolved(language)).currency, std::abs(value));
}

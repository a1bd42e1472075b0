/*
 * Builds a picker wheel's list in two steps: the raw values come from a CSV table, constants or
 * the clock, and then each gets the text to show. Nothing is cached, so every call follows the
 * current language and date.
 */
#include "data/accounts/wheel_values.h"

#include "data/records/user_profile.h"
#include "engine/core/assets.h"
#include "foundation/text/month_names.h"
#include "foundation/text/text_manager.h"
#include "foundation/util/csv_handler.h"
#include "platform/strings.h"

namespace {

constexpr int OLDEST_AGE = 101;

std::vector<WheelEntry> ReadTable(const std::string& name) {
  // A table that cannot be read is logged and parsed as empty text, so the caller still gets a
  // list.
  const auto csv = ReadTextAsset("accounts/" + name + ".csv");
  if (!csv) Log::Problem("{}", csv.error());
  std::vector<WheelEntry> entries;
  for (const CsvRow& row : CSVHandler::CsvToStringArr2D(csv ? *csv : "", 1, ',')) {
    // A row without a code is logged and skipped, and the rest of the table is still used.
    if (row.size() >= 2)
      entries.push_back({row[0], Trim(row[1])});
    else
      Log::Problem("The table {} has a row without a code: {}", name, row[0]);
  }
  return entries;
}

const char* CountryTable(Language language) {
  if (language == Language::CN) return "countries_sc";
  return language == Language::ZH_TW ? "countries_tc" : "countries";
}

std::vector<WheelEntry> Values(WheelType type) {
  if (type == WheelType::Country) return ReadTable(CountryTable(TextManager::CurrentLanguage()));
  if (type == WheelType::Education) return ReadTable("education");
  if (type == WheelType::Gender) return {{UserProfile::MALE}, {UserProfile::FEMALE}};
  std::vector<WheelEntry> entries;
  if (type == WheelType::Month) {
    for (const char* name : MONTH_KEYS) entries.push_back({name});
  } else {
    const int thisYear = Time::LocalNow().year;
    // The current year is left out: in 2024 the wheel runs from 1923 to 2023, which is 101
    // entries.
    for (int year = thisYear - OLDEST_AGE; year < thisYear; ++year) entries.push_back({std::to_string(year)});
  }
  return entries;
}

// Years and countries are shown without a lookup, as the country table is already chosen by
// language. Other values lose spaces and hyphens to form the text key: "Post-graduate degree"
// would become "Postgraduatedegree".
std::string TextOf(WheelType type, std::string value) {
  if (type == WheelType::Year) return value;
  if (type != WheelType::Country) return Localized(ReplaceAll(ReplaceAll(value, " ", ""), "-", ""));
  // The table cannot hold a comma, so it has "Congo Republic of the".
  if (Contains(value, "of") && Contains(value, " ")) value.insert(value.find(' '), ",");
  return value;
}

}  // namespace

std::vector<WheelEntry> WheelEntries(WheelType type) {
  std::vector<WheelEntry> entries = Values(type);
  for (WheelEntry& entry : entries) entry.text = TextOf(type, entry.value);
  return entries;
}

// Month 1 is index 0, and `at` throws for a month outside the table.
const char* EnglishMonthName(int month) { return MONTH_KEYS.at(month - 1); }

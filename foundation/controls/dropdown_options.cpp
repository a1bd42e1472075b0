/*
 * `Setup` empties and rebuilds the whole list, first on creation and then at each change of
 * language, since month and gender names are localized. Options and country codes are kept in
 * step, so that a dropdown value is also the index of its code.
 */
#include "foundation/controls/dropdown_options.h"

#include "foundation/settings/settings_manager.h"
#include "foundation/text/month_names.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"

namespace {

constexpr int YEARS_LISTED = 101;
constexpr std::array GENDER_KEYS{"Male", "Female"};

}  // namespace

void DropdownOptions::Start() {
  if (SettingsManager::instance) SettingsManager::instance->e_OnLanguageChanged.Add(*this, &DropdownOptions::Setup);
}

void DropdownOptions::Setup() {
  dropdown.options.clear();
  countryCodes.clear();
  if (!source.csv) ListNumbers();
  // A CSV given with another type than `Country` leaves the list empty.
  if (source.csv && source.type == Type::Country) ListCountries();
  if (source.sortType == Sort::Descending) {
    std::ranges::reverse(dropdown.options);
    std::ranges::reverse(countryCodes);
  }
}

void DropdownOptions::ListCountries() {
  for (const CsvRow& row : CSVHandler::CsvToStringArr2D(*source.csv, 1, ',')) {
    // A short row is dropped from both lists, which keeps their indices equal.
    if (row.size() < 2) continue;
    dropdown.options.push_back(row[0]);
    countryCodes.push_back(Trim(row[1]));
  }
}

void DropdownOptions::ListNumbers() {
  if (source.type == Type::Year) {
    // Replaces whatever range was given: in 2024 it runs from 1923 to 2023, which is 101 years.
    source.startingIndex = Time::LocalNow().year - YEARS_LISTED;
    source.targetIndex = Time::LocalNow().year - 1;
  }
  const auto addText = [this](const auto& keys, int index) {
    // A number without a key adds no option, so a month range from 0 to 12 still lists twelve.
    if (index >= 0 && index < std::ssize(keys)) dropdown.options.push_back(Localized(keys[index]));
  };
  for (int n = source.startingIndex; n <= source.targetIndex; ++n) {
    switch (source.type) {
      case Type::Month: addText(MONTH_KEYS, n - 1); break;
      case Type::Gender: addText(GENDER_KEYS, n); break;
      default: dropdown.options.push_back(std::to_string(n));
    }
  }
}

std::string DropdownOptions::GetCountryCode(int countryValue) const {
  // Lists made from numbers have no codes, so each of their values ends as "N/A".
  const bool hasCode =
      countryValue >= 0 && countryValue < std::ssize(countryCodes) && !countryCodes[countryValue].empty();
  return hasCode ? countryCodes[countryValue] : "N/A";
}

int DropdownOptions::GetCountryValue(const std::string& countryCode) const {
  const auto found = std::ranges::find(countryCodes, countryCode);
  return found == countryCodes.end() ? -1 : static_cast<int>(found - countryCodes.begin());
}

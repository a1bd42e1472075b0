// Fills a dropdown with months, years, countries or genders, and again when the language changes.
#pragma once

#include "engine/widgets/dropdown.h"

class DropdownOptions final : public Component {
 public:
  enum class Type { Month, Year, Country, Gender };
  enum class Sort { Ascending, Descending };

  struct Source {
    Type type = Type::Country;
    Sort sortType = Sort::Ascending;
    // The first and the last number to list: 1 to 12 gives every month. Years are always the 101 before this one.
    int startingIndex = 0, targetIndex = 1;
    // In the numbers' place: a header line, then a country's name and its code on each line.
    std::optional<std::string> csv;
  };

  DropdownOptions(Dropdown& dropdown, Source source) : dropdown(dropdown), source(std::move(source)) {}

  void Setup();
  // "N/A" for an option without a code.
  std::string GetCountryCode(int countryValue) const;
  // -1 for a code that is not listed.
  int GetCountryValue(const std::string& countryCode) const;

 private:
  void OnCreate() override { Setup(); }
  void Start() override;
  void ListCountries();
  void ListNumbers();

  Dropdown& dropdown;
  Source source;
  // One for each option.
  std::vector<std::string> countryCodes;
};

// Narrows the language list to the entries that match what is typed.
#pragma once

#include "engine/widgets/input_field.h"
#include "foundation/settings/settings_ui.h"

class TextSearch final : public Component {
 public:
  struct LanguageGroup {
    std::string key;
    // The name in every language, lower-cased, each followed by "||".
    std::string tags;
  };

  TextSearch(InputField& textToSearch, SettingsUI& settings) : textToSearch(textToSearch), settings(settings) {}

  void PopulateLanguageGroup();
  // Keeps the languages whose name in any language holds the text.
  void UpdateSearchResults(const std::string& target) const;
  // Keeps the entries whose name as shown holds the typed text, written with a capital.
  void CheckText() const;

  std::vector<LanguageGroup> AllLanguages;
  // Raised after each search, with whether any entry is left.
  Event<bool> e_OnSearched;

 private:
  void OnCreate() override { PopulateLanguageGroup(); }
  void ShowOnly(const std::function<bool(const LanguageButton&)>& matches) const;

  InputField& textToSearch;
  SettingsUI& settings;
};

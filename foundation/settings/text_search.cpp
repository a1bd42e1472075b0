#include "foundation/settings/text_search.h"

#include "foundation/text/text_manager.h"
#include "platform/strings.h"

void TextSearch::PopulateLanguageGroup() {
  AllLanguages.clear();
  for (const SettingsUI::LanguageData& language : settings.Languages)
    AllLanguages.push_back({language.languageKey, settings.LanguageAsset.GetAllKeyTranslations(language.languageKey)});
}

void TextSearch::UpdateSearchResults(const std::string& target) const {
  const std::string wanted = ToLower(target);
  ShowOnly([&](const LanguageButton& button) {
    return wanted.empty() || std::ranges::any_of(AllLanguages, [&](const LanguageGroup& group) {
             return ToLower(group.key) == ToLower(button.Key()) && Contains(group.tags, wanted);
           });
  });
}

void TextSearch::CheckText() const {
  const std::string& typed = textToSearch.Text();
  const std::string initial = FirstCharacters(typed, 1);
  const std::string wanted =
      ToUpper(initial, InfoOf(TextManager::CurrentLanguage()).locale) + ToLower(typed.substr(initial.size()));
  ShowOnly([&](const LanguageButton& button) { return Contains(button.GetLocalizeText(), wanted); });
}

void TextSearch::ShowOnly(const std::function<bool(const LanguageButton&)>& matches) const {
  bool anyLeft = false;
  for (const LanguageButton* button : settings.languageButtonList) {
    button->node().SetActive(matches(*button));
    anyLeft |= button->node().IsActiveSelf();
  }
  e_OnSearched.Raise(anyLeft);
}

#include "foundation/settings/settings_ui.h"

#include "foundation/kit/texts.h"
#include "foundation/pool/object_pool_handler.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/text/text_manager.h"

SettingsUI::SettingsUI(Widgets widgets) : LanguageAsset(TextTableSet::Load("languages")), widgets(std::move(widgets)) {
  for (const LanguageInfo& language : LANGUAGES)
    Languages.push_back({language.id, fmt::format("Language_{}", language.code)});
}

void SettingsUI::OnCreate() {
  SettingsManager::instance->InitEditedSettings();
  SettingsManager::instance->e_OnLanguageChanged.Add(*this, &SettingsUI::UpdateButtons);
  InitializeLanguageIcons();
}

void SettingsUI::OnEnable() {
  InitializeLanguageDisplay();
  SettingsManager::instance->e_OnLanguageChanged.Add(*this, &SettingsUI::InitializeLanguageDisplay);
}

void SettingsUI::OnDisable() {
  if (SettingsManager::instance)
    SettingsManager::instance->e_OnLanguageChanged.Remove(*this, &SettingsUI::InitializeLanguageDisplay);
}

void SettingsUI::ShowPanel(SETTINGSTATE id) {
  const SetttingsPanel& wanted = widgets.settingsPanels.at(static_cast<size_t>(id));
  for (const SetttingsPanel& entry : widgets.settingsPanels)
    if (entry.panel) entry.panel->SetActive(&entry == &wanted);
  kit::SetKey(widgets.HeaderText, wanted.key);
  ChangeCurrentState(id);
}

void SettingsUI::SelectLanguage() const {
  const auto current = std::ranges::find(languageButtonList, TextManager::CurrentLanguage(), &LanguageButton::LangID);
  if (current != languageButtonList.end()) (*current)->Select();
}

void SettingsUI::InitializeLanguageIcons() {
  languageButtonList.clear();
  for (const auto& [languageID, languageKey] : Languages) {
    Node& entry = ObjectPoolHandler::Of(node()).Spawn(PoolType::LanguageChoice, widgets.languageChoiceContainer);
    languageButtonList.push_back(entry.Get<LanguageButton>());
    languageButtonList.back()->InitializeLanguageButton(languageID, languageKey, LanguageAsset);
    entry.name = languageKey;
    entry.SetActive(true);
  }
  SelectLanguage();
}

void SettingsUI::InitializeLanguageDisplay() const {
  widgets.currLanguageText.text = LanguageAsset.GetLanguageName(TextManager::CurrentLanguage());
  Log::Error("{}", widgets.currLanguageText.text);
}

void SettingsUI::UpdateButtons() const {
  for (const LanguageButton* button : languageButtonList) {
    button->UpdateLocalText();
    button->ChangeToselectedColor(button->LangID() == TextManager::CurrentLanguage());
  }
}

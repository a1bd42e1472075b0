// The settings window: it switches between its panels, and keeps the language list. It sits on the window's own node,
// so it wakes when the window is first shown. settings_scene.h lays it out.
#pragma once

#include "foundation/settings/language_button.h"

class SettingsUI final : public Component {
 public:
  enum class SETTINGSTATE { HOME, PROFILE_VIEW, LANGUAGE_VIEW, DELETE_ACCOUNT };

  struct SetttingsPanel {
    // Of the header.
    std::string key;
    // Empty where the screen does not offer that panel.
    Handle<Node> panel;
  };
  struct LanguageData {
    Language languageID;
    std::string languageKey;
  };
  struct Widgets {
    // In the order of `SETTINGSTATE`.
    std::vector<SetttingsPanel> settingsPanels;
    Label& HeaderText;
    // Filled from the scene's pool `LanguageChoice`.
    Node& languageChoiceContainer;
    Label& currLanguageText;
  };

  explicit SettingsUI(Widgets widgets);

  void ShowWindow() const { node().SetActive(true); }
  void CloseWindow() const { node().SetActive(false); }
  void ShowPanel(SETTINGSTATE id);
  void ChangeCurrentState(SETTINGSTATE state) { currentState = state; }
  // Selects the entry of the current language.
  void SelectLanguage() const;

  SETTINGSTATE currentState = SETTINGSTATE::HOME;
  // The languages' names in every language.
  const TextTableSet LanguageAsset;
  // In the order shown.
  std::vector<LanguageData> Languages;
  std::vector<LanguageButton*> languageButtonList;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void InitializeLanguageIcons();
  void InitializeLanguageDisplay() const;
  void UpdateButtons() const;

  Widgets widgets;
};

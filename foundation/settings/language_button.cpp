/*
 * Fills one entry of the language list and passes a click on to SettingsManager.
 * InitializeLanguageButton must come first, since OnClick and UpdateLocalText work with the
 * language and key it stores. A click applies the language but leaves the entry's colours alone;
 * those change through ChangeToselectedColor.
 */
#include "foundation/settings/language_button.h"

#include "engine/ui/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/text/text_manager.h"

namespace {

void Announce(std::string_view sound, std::string_view occasion) {
  PlaySound(sound);
  Log::Warning("{} {}", occasion, SettingsManager::instance->settings.audioVolume);
}

}  // namespace

void LanguageButton::OnCreate() {
  widgets.button.e_OnPointerExit.Add(*this, [] { Announce("Pop", "ping"); });
  widgets.button.e_OnSelect.Add(*this, [] { Announce("Click", "Select"); });
}

void LanguageButton::InitializeLanguageButton(Language languageID, std::string languageKey,
                                              const TextTableSet& languageAsset) {
  key = std::move(languageKey);
  langID = languageID;
  UpdateLocalText();
  ChangeToselectedColor(false);
  // This name and its font follow the entry's own language, so unlike localizedText they need no
  // refresh when the app's language changes.
  widgets.constLanguageText.text = languageAsset.GetSpecificTranslation(key, langID);
  widgets.constLanguageText.font = TextManager::GetLocalizedFont(TextManager::FontType::Normal, langID);
  // AddUnique keeps a single subscription when an entry is initialised again, so a click applies
  // the language once.
  widgets.button.e_OnClick.AddUnique(*this, &LanguageButton::OnClick);
}

void LanguageButton::OnClick() const {
  SettingsManager::instance->SetLanguage(langID);
  SettingsManager::instance->ApplyEditedSettings();
}

void LanguageButton::Select() {
  ChangeToselectedColor(true);
  // A node that is not active takes the selection at once, without starting a routine.
  if (!node().IsActive()) return TakeSelection();
  StartRoutine(TakeSelectionAtEndOfFrame());
}

Routine LanguageButton::TakeSelectionAtEndOfFrame() {
  co_await EndOfFrame();
  TakeSelection();
}

void LanguageButton::TakeSelection() const {
  Input::Select(nullptr);
  widgets.button.Select();
}

void LanguageButton::ChangeToselectedColor(bool isSelected) const {
  widgets.background.color = isSelected ? colors.selectedColor : colors.deselectedColor;
  widgets.constLanguageText.color = widgets.localizedText.color =
      isSelected ? colors.txtSelectedColor : colors.txtDeselectedColor;
  widgets.tick.SetActive(isSelected);
}

void LanguageButton::UpdateLocalText() const { widgets.localizedText.text = Localized(key); }

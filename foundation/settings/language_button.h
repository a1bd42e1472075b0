// One entry of the language list: the language's name in its own script and in the current language.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/text/text_table_set.h"

class LanguageButton final : public Component {
 public:
  struct Widgets {
    Button& button;
    Image& background;
    Label& constLanguageText;
    Label& localizedText;
    // Shown on the chosen entry.
    Node& tick;
  };
  struct Colors {
    Color selectedColor, deselectedColor;
    Color txtSelectedColor, txtDeselectedColor;
  };

  LanguageButton(const Widgets& widgets, const Colors& colors) : widgets(widgets), colors(colors) {}

  void InitializeLanguageButton(Language languageID, std::string languageKey, const TextTableSet& languageAsset);
  // Takes the selected colours, and the keys.
  void Select();
  void ChangeToselectedColor(bool isSelected) const;
  void OnClick() const;
  void UpdateLocalText() const;

  const std::string& GetLocalizeText() const { return widgets.localizedText.text; }
  Language LangID() const { return langID; }
  const std::string& Key() const { return key; }

 private:
  void OnCreate() override;
  void TakeSelection() const;
  Routine TakeSelectionAtEndOfFrame();

  Widgets widgets;
  Colors colors;
  Language langID = Language::NONE;
  std::string key;
};

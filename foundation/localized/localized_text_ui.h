// Keeps the label on its node showing a key's text, in the font and the size of the current language.
//
//   label.node().Add<LocalizedTextUI>("SignIn");
#pragma once

#include <optional>

#include "foundation/localized/localized_element.h"
#include "foundation/text/text_table_set.h"
#include "platform/display/font.h"

class Label;

class LocalizedTextUI final : public LocalizedElement {
 public:
  struct CustomFontSize {
    Language language;
    float fontSize;
  };
  struct CustomFontAlignment {
    Language language;
    Vec2 anchor;
  };

  // With an empty key only the font and the size follow the language.
  explicit LocalizedTextUI(std::string messageKey = {}, MessageText messageType = MessageText::All)
      : messageKey(std::move(messageKey)), messageType(messageType) {}

  void UpdateText();
  void UpdateKey(std::string key);
  // Empties the label too.
  void ClearKey();
  // Applies the language's font, size and alignment.
  void modFont();

  std::string messageKey;
  MessageText messageType;
  // The input field that the label belongs to gets the text too.
  bool b_input = false;
  bool overwriteFont = true;
  bool overwriteFontSize = true;
  bool allCaps = false;
  // Every `replaceText` in the text becomes `replacedText`, which `replaceTextWithKey` makes a key.
  std::string replaceText, replacedText;
  bool replaceTextWithKey = false;
  // The size that the language's adjustment is added to: the label's own when it is first refreshed.
  std::optional<float> initialFontsize;
  std::vector<CustomFontSize> fontSizes;
  std::vector<CustomFontAlignment> fontAlignment;
  Event<> e_OnTextUpdated;

 private:
  void Refresh() override { UpdateText(); }
  Label& label() const;
  std::string LookUp() const;
};

/*
 * A refresh sets the font, then the text, then capitals, and raises `e_OnTextUpdated` last, so
 * listeners measure or edit the finished label. Changing the key through `UpdateKey` runs the same
 * path.
 */
#include "foundation/localized/localized_text_ui.h"

#include "engine/widgets/input_field.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"

Label& LocalizedTextUI::label() const { return *Handle(node().Get<Label>()); }

void LocalizedTextUI::UpdateText() {
  if (!TextManager::instance) return;
  // This also guards size and alignment: with `overwriteFont` off, a refresh touches neither.
  if (overwriteFont) modFont();
  if (!messageKey.empty()) {
    label().text = LookUp();
    if (auto* field = b_input ? node().GetInParents<InputField>() : nullptr) field->SetText(label().text);
  }
  // Comes after the input field has been given the text, so the field receives it without the
  // capitals.
  if (allCaps) label().text = ToUpper(label().text, InfoOf(TextManager::CurrentLanguage()).locale);
  e_OnTextUpdated.Raise();
}

std::string LocalizedTextUI::LookUp() const {
  std::string text = TextManager::instance->GetLocalizedText(messageKey, messageType);
  // Either one being empty leaves the text alone, so a phrase cannot be replaced by nothing.
  if (replaceText.empty() || replacedText.empty()) return text;
  return ReplaceAll(std::move(text), replaceText, replaceTextWithKey ? Localized(replacedText) : replacedText);
}

void LocalizedTextUI::UpdateKey(std::string key) {
  messageKey = std::move(key);
  UpdateText();
}

void LocalizedTextUI::ClearKey() {
  messageKey.clear();
  label().text.clear();
}

void LocalizedTextUI::modFont() {
  const Language language = TextManager::CurrentLanguage();
  Label& shown = label();
  // Noted once. With a size of 30 and an adjustment of 2, each refresh gives 32 rather than 32,
  // then 34.
  if (!initialFontsize) initialFontsize = shown.size;
  if (overwriteFont) shown.font = TextManager::GetLocalizedFont();
  if (overwriteFontSize) {
    const auto custom = std::ranges::find(fontSizes, language, &CustomFontSize::language);
    // A custom size is taken as it is, without the language's adjustment.
    shown.size = custom != fontSizes.end() ? custom->fontSize : *initialFontsize + TextManager::FontSizeAdjustment();
  }
  const auto alignment = std::ranges::find(fontAlignment, language, &CustomFontAlignment::language);
  if (alignment != fontAlignment.end()) shown.align = alignment->anchor;
}

// The text service: the tables and fonts of the current language, and its way of writing dates, times and prices.
// Most code needs only `Localized`, at the end of this file. docs/texts.md tells how to add a table.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/component.h"
#include "foundation/text/text_table_set.h"
#include "platform/display/font.h"

class TextManager final : public Component {
 public:
  using MessageText = ::MessageText;
  enum class FontType { Normal, Light, Bold };

  static inline Handle<TextManager> instance;

  // The first one made serves the app. One in a later scene hands its list over as the game texts, and goes.
  explicit TextManager(TextListObject textList = TextListObject::OfApp()) : TextList(std::move(textList)) {}

  // For a key that is not found, `All` and `Dialogue` give the key and the other kinds the empty text. A text that is
  // found is never empty.
  std::string GetLocalizedText(std::string_view messageKey, MessageText messageType = MessageText::All) const;
  // Whether a lookup in all tables would find the key.
  bool HasText(std::string_view messageKey) const;

  // The settings' language, or English when there are none.
  static Language CurrentLanguage();
  static Font GetLocalizedFont(FontType fontType = FontType::Normal, Language language = Language::NONE);
  // What a label adds to its design size, for scripts that run large or long.
  static int FontSizeAdjustment(Language language = Language::NONE);

  // A negative day, month or year is left out.
  static std::string GetLocalizedDate(int day, int month, int year, Language language = Language::NONE);
  // A whole day as "05 Mar 2024", or, in a language that writes the year first, as that language writes a date.
  static std::string GetLocalizedDayDate(int day, int month, int year, Language language = Language::NONE);
  // The same, with a month's name cut to `charlimit` characters.
  static std::string GetLocalizedTrimmedDate(int day, int month, int year, size_t charlimit,
                                             Language language = Language::NONE);
  // Negative seconds are left out. Empty in a language without a clock pattern of its own.
  static std::string GetLocalizedTime(int hours, int minutes, int seconds, Language language = Language::NONE);
  // `key` is one of "s", "m", "h", "D", "M" and "Y".
  static std::string GetLocalizedUnit(std::string_view key, Language language = Language::NONE);
  static std::string GetLocalizedPrice(double value, Language language = Language::NONE);

  // Builds the UI, game and other tables from `TextList`.
  void UpdateDictionary();
  // Builds the game table from `GameTextList`.
  void UpdateGameDictionary();
  void UpdateGameDictionary(Language language);
  void SetGameTextList(TextListObject gameTextList);
  // Builds the dialogue table from `dialogueTableList`.
  void UpdateDialogueDictionary(Language language);
  void OnLanguageChanged() { UpdateDictionary(); }

  // The language that the tables were last built for.
  Language prefLanguage = Language::EN;
  TextListObject TextList;
  TextListObject GameTextList;
  // The second entry is for the dialogue that is being shown.
  std::vector<TextAsset> dialogueTableList{2};
  // Raised with each key that a lookup does not find. Some callers pass a finished text where a key may stand.
  StringEvent e_OnKeyMissing;

 private:
  using Table = std::unordered_map<std::string, std::string>;

  void OnCreate() override;
  void Start() override;

  void populateDictionaries(MessageText classification, Table& target) const;
  const std::string* Find(const std::string& key, MessageText messageType) const;
  std::string Normalize(std::string text) const;

  Table uiMessageLookup, gameMessageLookup, otherMessageLookup, dialogueMessageLookup;
};

// Puts the values in the place of "{0}", "{1}" and so on. All else stays, so that no table can make it fail.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

// The key's text in the current language; the key itself when it has none.
std::string Localized(std::string_view key);

template <class... Values>
std::string Localized(std::string_view key, const Values&... values) {
  return FillPlaceholders(Localized(key), {fmt::to_string(values)...});
}

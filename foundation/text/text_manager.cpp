#include "foundation/text/text_manager.h"

#include "engine/ui/screen.h"
#include "foundation/settings/settings_manager.h"
#include "platform/strings.h"

namespace {

using Table = std::unordered_map<std::string, std::string>;

std::string_view NameOf(MessageText kind) {
  constexpr std::array NAMES{"All", "UI", "Game", "Other", "Custom", "Dialogue"};
  return NAMES.at(static_cast<size_t>(kind));
}

Status AddRow(Table& table, const CsvRow& row, size_t textField) {
  if (row.size() <= textField) return Fail("The row has no text.");
  if (!table.emplace(row[0], row[textField]).second) return Fail("The key is already in the table.");
  return {};
}

// Reports the rows that cannot be added, and reads on.
void AddGoodRows(Table& table, const std::string& tableName, const CsvRows& rows, size_t textField) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (!AddRow(table, rows[i], textField)) Log::Problem("Please fix. {} {} line: {}", tableName, rows[i].at(0), i + 1);
}

void AddRowsUpToABadOne(Table& table, const std::string& setName, const CsvRows& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (const Status added = AddRow(table, rows[i], 1); !added)
      return Log::Problem("Please fix. {} Key:{} line: {}\n {}", setName, rows[i].at(0), i + 1, added.error());
}

// Null, and reported, when the set has no table in that language.
const TextAsset* CsvOf(const TextTableSet& set, Language language) {
  if (LanguageIndex(language) < set.csvList.size()) return &set.csvList[LanguageIndex(language)];
  Log::Problem("Please fix. {}\n There is no table for {}.", set.name, InfoOf(language).code);
  return nullptr;
}

}  // namespace

void TextManager::OnCreate() {
  if (instance) {
    instance->SetGameTextList(std::move(TextList));
    return Destroy();
  }
  instance = this;
  UpdateDictionary();
}

void TextManager::Start() {
  if (instance != this) return;
  if (SettingsManager::instance)
    SettingsManager::instance->e_OnLanguageChanged.Add(*this, &TextManager::OnLanguageChanged);
  if (prefLanguage != CurrentLanguage()) UpdateDictionary();
}

Language TextManager::CurrentLanguage() {
  return SettingsManager::instance ? InfoOf(SettingsManager::instance->settings.currentLanguage).id : Language::EN;
}

std::string TextManager::GetLocalizedText(std::string_view messageKey, MessageText messageType) const {
  std::string key = Trim(messageKey);
  if (key.empty()) return key;
  if (const std::string* text = Find(key, messageType)) return Trim(*text).empty() ? key : Normalize(*text);
  e_OnKeyMissing.Raise(key);
  return messageType == MessageText::All || messageType == MessageText::Dialogue ? key : "";
}

bool TextManager::HasText(std::string_view messageKey) const { return Find(Trim(messageKey), MessageText::All); }

const std::string* TextManager::Find(const std::string& key, MessageText messageType) const {
  const std::pair<MessageText, const Table*> tables[] = {{MessageText::UI, &uiMessageLookup},
                                                         {MessageText::Game, &gameMessageLookup},
                                                         {MessageText::Other, &otherMessageLookup},
                                                         {MessageText::Dialogue, &dialogueMessageLookup}};
  for (const auto& [kind, table] : tables) {
    if (messageType == MessageText::All ? kind == MessageText::Dialogue : kind != messageType) continue;
    if (const auto found = table->find(key); found != table->end()) return &found->second;
  }
  return nullptr;
}

std::string TextManager::Normalize(std::string text) const {
  constexpr std::pair<std::string_view, std::string_view> REPLACEMENTS[] = {
      {"\\n", "\n"}, {"\\\"", "\""}, {"*", "\""}, {"，", ", "}, {"！", "!"}};
  for (const auto& [written, shown] : REPLACEMENTS) text = ReplaceAll(std::move(text), written, shown);
  return prefLanguage == Language::ZH_TW ? ReplaceAll(std::move(text), "。", "｡ ") : text;
}

void TextManager::UpdateDictionary() {
  prefLanguage = CurrentLanguage();
  Log::Error("{}", InfoOf(prefLanguage).code);
  Screen::Current().defaultFont = GetLocalizedFont();
  populateDictionaries(MessageText::Game, gameMessageLookup);
  populateDictionaries(MessageText::UI, uiMessageLookup);
  populateDictionaries(MessageText::Other, otherMessageLookup);
}

void TextManager::populateDictionaries(MessageText classification, Table& target) const {
  const std::vector<const TextTableSet*> sets = TextList.FindAssetsByType(classification);
  if (sets.empty()) return;
  Log::Error("{} COUNT: {} , CURRENT LANGUAGE INDEX {}", NameOf(classification), sets.size(),
             LanguageIndex(prefLanguage));
  target.clear();
  for (const TextTableSet* set : sets) {
    const TextAsset* csv = CsvOf(*set, prefLanguage);
    if (!csv) break;
    const CsvRows rows = csv->Rows();
    Log::Error(" Parsing {}: DATA LEN {} ", csv->name, rows.size());
    AddRowsUpToABadOne(target, set->name, rows);
  }
  std::string pairs;
  for (const auto& [key, text] : target) pairs += fmt::format("{} : {},\n", key, text);
  Log::Warning("{} DEBUG: {}", static_cast<int>(prefLanguage), pairs);
}

void TextManager::UpdateGameDictionary() {
  prefLanguage = CurrentLanguage();
  UpdateGameDictionary(prefLanguage);
}

void TextManager::UpdateGameDictionary(Language language) {
  const std::vector<const TextTableSet*> sets = GameTextList.FindAssetsByType(MessageText::Game);
  if (sets.empty()) return;
  gameMessageLookup.clear();
  for (const TextTableSet* set : sets) {
    const TextAsset* csv = CsvOf(*set, language);
    if (!csv) break;
    AddGoodRows(gameMessageLookup, set->name, csv->Rows(), 1);
  }
}

void TextManager::SetGameTextList(TextListObject gameTextList) {
  GameTextList = std::move(gameTextList);
  UpdateGameDictionary();
}

void TextManager::UpdateDialogueDictionary(Language language) {
  if (dialogueTableList.empty()) return;
  dialogueMessageLookup.clear();
  for (const TextAsset& csv : dialogueTableList)
    AddGoodRows(dialogueMessageLookup, csv.name, csv.Rows(), LanguageIndex(language) + 1);
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool braced = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}';
    const size_t number = braced ? text[i + 1] - '0' : values.size();
    if (number < values.size()) {
      filled += values[number];
      i += 2;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

std::string Localized(std::string_view key) {
  return TextManager::instance ? TextManager::instance->GetLocalizedText(key) : Trim(key);
}

#include "foundation/text/text_table_set.h"

#include "engine/core/assets.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace {

std::string TablePath(const std::string& set, Language language) {
  return fmt::format("texts/{}/{}.csv", set, InfoOf(language).code);
}

CsvRows RowsIn(const TextTableSet& set, Language language) {
  const size_t index = LanguageIndex(language);
  return index < set.csvList.size() ? set.csvList[index].Rows() : CsvRows();
}

std::optional<std::string> FindText(const CsvRows& rows, const std::string& key) {
  const std::string wanted = ToLower(key);
  for (const CsvRow& row : rows)
    if (row.size() > 1 && ToLower(row[0]) == wanted) return row[1];
  return std::nullopt;
}

}  // namespace

TextAsset TextAsset::Load(const std::string& path) {
  Result<std::string> text = ReadTextAsset(path);
  if (!text) Log::Problem("{}", text.error());
  return {path, text ? std::move(*text) : ""};
}

CsvRows TextAsset::Rows() const {
  static const Pattern FIELD(R"re((?:^|,)("(?:[^"]+|"")*"|[^,]*))re");
  return CSVHandler::CsvToStringArr2D(text, 1, FIELD, ',', '"');
}

TextTableSet TextTableSet::Load(const std::string& name, MessageText classification) {
  TextTableSet set{.name = name, .classification = classification};
  for (const LanguageInfo& language : LANGUAGES) {
    const std::string path = TablePath(name, language.id);
    const bool standIn = language.id != Language::EN && !FileExists(AssetPath(path));
    set.csvList.push_back(standIn ? set.csvList.front() : TextAsset::Load(path));
  }
  return set;
}

std::string TextTableSet::GetLanguageName(Language language) const {
  const CsvRows rows = RowsIn(*this, language);
  const size_t index = LanguageIndex(language);
  const bool named = index < rows.size() && rows[index].size() > 1 && rows[index][1] != std::string(1, '\0');
  return named ? rows[index][1] : "Language";
}

std::string TextTableSet::GetSpecificTranslation(const std::string& key, Language language) const {
  const std::string text = FindText(RowsIn(*this, language), key).value_or("");
  return text.empty() ? key : text;
}

std::string TextTableSet::GetAllKeyTranslations(const std::string& key) const {
  std::string all;
  for (const TextAsset& csv : csvList)
    if (const auto text = FindText(csv.Rows(), key)) all += ToLower(*text) + "||";
  return all;
}

std::vector<std::string> TextTableSet::GetAllKeys() const {
  std::vector<std::string> keys;
  for (const CsvRow& row : RowsIn(*this, Language::EN)) keys.push_back(row.at(0));
  return keys;
}

TextListObject TextListObject::OfApp() {
  TextListObject list;
  for (const Path& folder : ListFolders(AssetPath("texts"))) {
    const std::string name = folder.filename();
    if (FileExists(AssetPath(TablePath(name, Language::EN)))) list.AddNewAsset(TextTableSet::Load(name));
  }
  return list;
}

TextListObject TextListObject::OfGame(const std::vector<std::string>& names) {
  TextListObject list;
  for (const std::string& name : names) list.AddNewAsset(TextTableSet::Load("game/" + name, MessageText::Game));
  return list;
}

std::vector<const TextTableSet*> TextListObject::FindAssetsByType(MessageText classification) const {
  std::vector<const TextTableSet*> sets;
  for (const TextTableSet& set : csvList)
    if (set.classification == classification) sets.push_back(&set);
  return sets;
}

// The text tables as data: a set is one table in every language, and a list is the sets that the app or a scene uses.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/text/language.h"
#include "foundation/util/csv_handler.h"

// Which table a set feeds, or a lookup searches. `All` searches `UI`, `Game`, `Other` and `Custom`, in that order.
enum class MessageText { All, UI, Game, Other, Custom, Dialogue };

// A table's CSV text: a header line, then a key and its text (or its texts, for a dialogue) on each line.
struct TextAsset {
  // The file of that path under the asset folder. One that cannot be read is reported, and has no rows.
  static TextAsset Load(const std::string& path);

  CsvRows Rows() const;

  std::string name;
  std::string text;
};

// A list of assets that are told apart by name.
template <class Asset>
struct NamedAssetList {
  // Null when none has that name.
  const Asset* FindAsset(std::string_view assetName) const {
    const auto found = std::ranges::find(csvList, assetName, &Asset::name);
    return found == csvList.end() ? nullptr : &*found;
  }
  bool HasAsset(const Asset& asset) const { return FindAsset(asset.name) != nullptr; }
  void AddNewAsset(Asset asset) {
    if (!HasAsset(asset)) csvList.push_back(std::move(asset));
  }
  void ClearAll() { csvList.clear(); }

  std::vector<Asset> csvList;
};

// `csvList` is in the order of `LANGUAGES`. The readers parse a whole table on every call.
struct TextTableSet : NamedAssetList<TextAsset> {
  // The folder `assets/texts/<name>/`. The English file stands in for a language that has none.
  static TextTableSet Load(const std::string& name, MessageText classification = MessageText::UI);

  // The language's own name, for a set whose rows name the languages in order.
  std::string GetLanguageName(Language language) const;
  // Keys match whatever their case. The key itself when there is no text.
  std::string GetSpecificTranslation(const std::string& key, Language language) const;
  // The key's text in every language, lower-cased, each followed by "||".
  std::string GetAllKeyTranslations(const std::string& key) const;
  std::vector<std::string> GetAllKeys() const;

  std::string name;
  MessageText classification = MessageText::UI;
};

struct TextListObject : NamedAssetList<TextTableSet> {
  // Every set directly under `assets/texts/`.
  static TextListObject OfApp();
  // Those sets under `assets/texts/game/`.
  static TextListObject OfGame(const std::vector<std::string>& names);

  std::vector<const TextTableSet*> FindAssetsByType(MessageText classification) const;
};

/*
 * Loads a place's table into checked character records, and later turns their stored descriptions
 * into text. The records keep text keys and values, so the wording is looked up at each call of
 * DecodeDescription.
 */
#include "games/attention/whos_who/whos_who_item_info.h"

#include <array>
#include <set>

#include "foundation/text/text_manager.h"
#include "platform/strings.h"

namespace WhosWho {
namespace {

// In the order of FID, whose value is the index: F1 reads the groceries, F2 the desserts and F3
// the drinks.
constexpr std::array TABLES{"whos_who_groceries", "whos_who_desserts", "whos_who_drinks"};
constexpr float MAX_REDUCTION = 100;

}  // namespace

Result<std::vector<WhosWhoItemInfo>> ReadCharacters(const Result<TextTable>& table, WhosWhoItemInfo::FID place) {
  if (!table) return Failure{table.error()};
  std::set<int> ids;
  // One set for each position, so the same description may stand in Description1 of one character
  // and Description2 of another.
  std::array<std::set<std::string>, MAX_DESCRIPTIONS> taken;
  return table->ReadRows([&](TableRow& row) {
    WhosWhoItemInfo info{.itemID = row.Int("Id", 1, 99),
                         .itemImage = "whos_who/" + row.Text("Picture"),
                         .itemName = row.Text("Name"),
                         .imageZrotation = row.Float("Rotation", -180, 180),
                         .widthReduce = row.Float("WidthReduce", 0, MAX_REDUCTION),
                         .heightReduce = row.Float("HeightReduce", 0, MAX_REDUCTION),
                         .gameID = place};
    row.Require(ids.insert(info.itemID).second, "an earlier character has the same Id");
    for (int i = 0; i < MAX_DESCRIPTIONS; ++i) {
      const std::string column = fmt::format("Description{}", i + 1);
      info.itemDescriptions.push_back(ReplaceAll(row.Text(column), ";", ","));
      row.Require(taken[i].insert(info.itemDescriptions.back()).second, "an earlier character has the same " + column);
    }
    const bool isLast = row.index == table->RowCount() - 1;
    // Checked at the last row: nine characters are refused and ten are enough, which leaves one
    // for the decoy even in the largest round.
    row.Require(!isLast || table->RowCount() > MAX_CHARACTERS,
                fmt::format("the table ends after {} characters, and needs {}", table->RowCount(), MAX_CHARACTERS + 1));
    return info;
  });
}

Result<std::vector<WhosWhoItemInfo>> LoadCharacters(WhosWhoItemInfo::FID place) {
  return ReadCharacters(TextTable::Load(TABLES.at(static_cast<size_t>(place))), place);
}

std::string DecodeDescription(std::string_view entry) {
  const std::vector<std::string> parts = Split(entry, ',');
  std::string text = Localized(parts.front());
  // Part i fills the mark numbered i - 1: "KEY,two,tea" puts "two" for <0> and "tea" for <1>. An
  // entry without commas is just the localized key.
  for (size_t i = 1; i < parts.size(); ++i) text = ReplaceAll(std::move(text), fmt::format("<{}>", i - 1), parts[i]);
  return text;
}

}  // namespace WhosWho

// The characters of Who's Who. Each place has its own table of them, `assets/levels/whos_who_<theme>.csv`.
#pragma once

#include "training/session/level_table.h"

struct WhosWhoItemInfo {
  // The refrigerator, the breakfast table and the kopitiam.
  enum class FID { F1, F2, F3 };

  int itemID = 0;
  // A picture's name.
  std::string itemImage;
  // For those who keep the tables. The player never sees it.
  std::string itemName;
  // Degrees.
  float imageZrotation = 0;
  // Taken off the picture's size.
  float widthReduce = 0, heightReduce = 0;
  FID gameID = FID::F1;
  // Each is a text key and, after commas, the values for its "<0>", "<1>" and so on. A table's cell has semicolons in
  // the place of the commas.
  std::vector<std::string> itemDescriptions;
};

namespace WhosWho {

// The lines of a notepad. Every character has a description for each.
inline constexpr int MAX_DESCRIPTIONS = 3;
// The most characters of one round. A table holds more, so that one is always left to lend the decoy.
inline constexpr int MAX_CHARACTERS = 9;

// Refuses two characters with the same id, or with the same description in the same position.
Result<std::vector<WhosWhoItemInfo>> ReadCharacters(const Result<TextTable>& table, WhosWhoItemInfo::FID place);
Result<std::vector<WhosWhoItemInfo>> LoadCharacters(WhosWhoItemInfo::FID place);

// An entry of `itemDescriptions` in the current language.
std::string DecodeDescription(std::string_view entry);

}  // namespace WhosWho

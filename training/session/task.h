// A destination of the session plan: a place in the city, its game, and the level to play there.
#pragma once

#include <string>
#include <vector>

#include "training/session/category.h"

// The dollars that the budget game hands out at a level.
constexpr int WalletOfLevel(int level) { return 20 * level; }

class Task {
 public:
  using LocationID = ::LocationID;

  explicit Task(LocationID location);

  LocationID GetLocationID() const { return locationID; }
  const std::string& GetLocationName() const { return locationName; }
  Category GetCategory() const { return cognitiveCategory; }

  // The one or two texts that describe a level to the player. They are taken from the level's first row by place, so
  // these columns of the level tables, counted from 0, must stay where they are:
  //
  //   dimsum         3 dishes hidden, 1 kinds of dish        garden     5 plots to water
  //   shopping_list  1 goods on the list                     whos_who   1 characters, 2 descriptions of each
  //   budget         the wallet, then 2 goods asked for      sustained attention: the user's best time
  //
  // A value that cannot be read is "--".
  std::vector<std::string> GetSignificantValues(int level) const;

  const LocationID locationID;
  // A text key.
  const std::string locationName;
  const Category cognitiveCategory;
  // The name of the game's level table.
  const std::string levelSettings;
  int Level = 1;
};

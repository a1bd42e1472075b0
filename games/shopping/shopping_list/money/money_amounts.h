// The handful of notes and coins on the table, and where each comes to lie. Sums are in whole cents, and so exact.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "platform/geometry.h"

namespace BGame {

using Cents = int;
inline constexpr Cents DOLLAR = 100;

// What may be added for the player to find, in dollars and in cents.
inline constexpr std::array MONEY_BILLS{1, 2, 5}, MONEY_CENTS{10, 20, 50};

struct MoneyAmounts {
  Cents currentNotes() const;
  Cents currentCentavo() const { return 10 * ten_centavoAmount + 20 * twenty_centavoAmount + 50 * fifty_centavoAmount; }
  Cents currentTotalCoins() const { return currentCentavo() + DOLLAR * one_coinAmount; }
  // The notes and the dollar coins.
  Cents currentMoney() const { return currentNotes() + DOLLAR * one_coinAmount; }
  Cents currenTotalMoney() const { return currentNotes() + currentTotalCoins(); }
  int coinsCount() const { return ten_centavoAmount + twenty_centavoAmount + fifty_centavoAmount + one_coinAmount; }
  int moneyNotesAmount() const { return two_NotesAmount + five_NotesAmount + ten_NotesAmount + fifty_NotesAmount; }

  int ten_centavoAmount = 0, twenty_centavoAmount = 0, fifty_centavoAmount = 0, one_coinAmount = 0;
  int two_NotesAmount = 0, five_NotesAmount = 0, ten_NotesAmount = 0, fifty_NotesAmount = 0;
};

// 10 to 90 cents, in tens.
Cents DrawOddCents(Random& random);
// `maxLimit` dollars and some odd cents, held to $2.10 to $6.
Cents DrawTarget(int maxLimit, Random& random);
// At least one note, and no more than the target in all.
MoneyAmounts DrawMoney(Cents target, Random& random);
Cents DrawExtraPiece(Random& random);

// Notes lie in the upper half of the table. Areas 1 to 4 are the quarters of the lower half, from the left.
inline constexpr int NOTES_AREA = 0, COIN_AREAS = 4;

struct Vector3WithIndex {
  Vec2 GetVector() const { return vector3; }
  int GetIndex() const { return index; }

  Vec2 vector3;
  int index = NOTES_AREA;
};

// A place in that area of `bounds` which keeps clear of those taken, as far as there is room.
Vector3WithIndex DrawPlace(int area, const Box& bounds, const std::vector<Vector3WithIndex>& taken, Random& random);

}  // namespace BGame

/*
 * Draws the money for a question and finds places for it on the table. A target is drawn first,
 * then split from the largest piece to the smallest, each draw taking from what the one before has
 * left. Places are found by trying at random, with the rules eased after a while and a limit on
 * the tries, so a crowded table cannot hold up the game.
 */
#include "games/shopping/shopping_list/money/money_amounts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log.h"

namespace BGame {
namespace {

// The lower limit keeps the target above the price of a two-dollar note, so `DrawMoney` can hand
// out at least one note.
constexpr Cents MIN_TARGET = 210, MAX_TARGET = 600;
constexpr int ANY_NUMBER = std::numeric_limits<int>::max();

// How many of one kind are drawn, when what is left pays for any.
struct Draw {
  int MoneyAmounts::* count;
  Cents value;
  int least, most;
  // What the log calls it.
  const char* name;
};

constexpr Draw DRAWS[] = {
    {&MoneyAmounts::five_NotesAmount, 500, 0, 1, "five-dollar notes"},
    {&MoneyAmounts::two_NotesAmount, 200, 1, ANY_NUMBER, "notes"},
    {&MoneyAmounts::one_coinAmount, 100, 1, ANY_NUMBER, "dollar coins"},
    {&MoneyAmounts::fifty_centavoAmount, 50, 0, ANY_NUMBER, "50 cents"},
    {&MoneyAmounts::twenty_centavoAmount, 20, 0, 2, "20 cents"},
    {&MoneyAmounts::ten_centavoAmount, 10, 0, 3, "10 cents"},
};

constexpr float NOTE_SPACING = 350, COIN_SPACING = 100;
constexpr int MAX_TRIES = 100, TRIES_SIDE_BY_SIDE = 50;

double InDollars(Cents amount) { return static_cast<double>(amount) / DOLLAR; }

// The lower half is cut into equal strips: area 3 runs from 0.5 to 0.75 of the width.
Box BoxOfArea(int area, const Box& bounds) {
  if (area == NOTES_AREA) return {bounds.At({0, 0.5f}), bounds.max};
  const float right = static_cast<float>(area) / COIN_AREAS;
  return {bounds.At({right - 1.f / COIN_AREAS, 0}), bounds.At({right, 0.5f})};
}

// A coin keeps clear of the next area's coins too, or it could hide one that is to be counted.
bool Crowds(const Vector3WithIndex& place, const Vector3WithIndex& other, int tries) {
  const bool isNote = place.index == NOTES_AREA;
  if (isNote != (other.index == NOTES_AREA)) return false;
  const Vec2 apart = place.vector3 - other.vector3;
  if (!isNote) return glm::length(apart) < COIN_SPACING;
  // At first notes must be 350 apart across the table, whatever their height; later the straight
  // distance is enough. Two notes 200 apart across and 300 up are refused in the first 50 tries,
  // but pass afterwards at about 361.
  return (tries <= TRIES_SIDE_BY_SIDE ? std::abs(apart.x) : glm::length(apart)) < NOTE_SPACING;
}

}  // namespace

Cents MoneyAmounts::currentNotes() const {
  return DOLLAR * (2 * two_NotesAmount + 5 * five_NotesAmount + 10 * ten_NotesAmount + 50 * fifty_NotesAmount);
}

Cents DrawOddCents(Random& random) { return 10 * static_cast<int>(std::lround(random.Between(1, 9))); }

Cents DrawTarget(int maxLimit, Random& random) {
  const Cents drawn = maxLimit * DOLLAR + DrawOddCents(random);
  // With a limit of 1 and 40 odd cents, 140 is raised to 210; a limit of 8 always ends at 600.
  const Cents target = std::clamp(drawn, MIN_TARGET, MAX_TARGET);
  Log::Info("MAX {}", InDollars(drawn));
  Log::Info("MOD MAX {}", InDollars(target));
  return target;
}

MoneyAmounts DrawMoney(Cents target, Random& random) {
  MoneyAmounts money;
  Cents left = target;
  for (const Draw& draw : DRAWS) {
    // The 1 is added because the upper end of the range is left out. From 460, no five fits; one
    // two-dollar note leaves 260, two dollar coins 60, no fifty, two twenties 20 and one ten 10.
    // The sum is then 450: the target is a ceiling, and callers must count the money itself.
    if (left >= draw.value) money.*draw.count = random.Range(draw.least, std::min(left / draw.value, draw.most) + 1);
    left -= money.*draw.count * draw.value;
    Log::Info("Remaining after {}: {}", draw.name, InDollars(left));
  }
  Log::Info("CURRENT TOTAL MONEY: {}", InDollars(money.currenTotalMoney()));
  return money;
}

Cents DrawExtraPiece(Random& random) {
  // The bills are listed in dollars and need converting; the coins are in cents already.
  return random.Chance(0.5f) ? DOLLAR * random.Pick(MONEY_BILLS) : random.Pick(MONEY_CENTS);
}

Vector3WithIndex DrawPlace(int area, const Box& bounds, const std::vector<Vector3WithIndex>& taken, Random& random) {
  const Box room = BoxOfArea(area, bounds);
  for (int tries = 1;; ++tries) {
    const Vector3WithIndex place{room.At({random.Value(), random.Value()}), area};
    const auto isCrowded = [&](const Vector3WithIndex& other) { return Crowds(place, other, tries); };
    // The last try is accepted even if it is crowded, so pieces can overlap on a full table.
    if (tries == MAX_TRIES || std::ranges::none_of(taken, isCrowded)) return place;
  }
}

}  // namespace BGame

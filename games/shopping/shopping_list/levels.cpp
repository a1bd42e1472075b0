/*
 * Turns a row of the level table into a checked level, works out what its scores are measured
 * against, and chooses how the shopping list is laid out. Both scores start from the same full
 * score, so a change to that moves the pass mark and the percentage together. The layout depends
 * on the length of the list alone, through two tables.
 */
#include "games/shopping/shopping_list/levels.h"

#include "games/shopping/shopping_list/goods.h"

namespace BGame {
namespace {

using enum MoneyManagement_QuestionsMode;
using enum LayoutStyle;

constexpr int MAX_POINTS = 1000;
constexpr float PERCENT = 100;
// Centres one row of cells in the height of 700: (700 - 446) / 2 = 127.
constexpr int ROW_OF_THREE_TOP = 127;

constexpr std::pair<const char*, MoneyManagement_QuestionsMode> QUESTION_COLUMNS[] = {
    {"Addition", ADDITION},
    {"Subtraction", SUBTRACTION},
    {"TotalAmount", TOTAL_AMOUNT},
    {"FindTheDifference", FIND_THE_DIFFERENCE},
};

// In the order of `LayoutStyle`. Each fills the same 1300 x 700 once it is scaled.
constexpr ShoppingListLayoutInfo LAYOUTS[] = {
    {LIST, 0, 0, 0, 0, 412, 446, 0, 0, 1, 1},
    {TWO_BY_TWO, 222, 222, 0, 0, 412, 338, 32, 24, 2, 1},
    {TWO_BY_THREE, 0, 0, 0, 0, 412, 338, 32, 24, 3, 1},
    {ONE_ROW, 0, 0, 0, 0, 412, 446, 32, 0, 3, 1},
    {SEVEN_EIGHT, 0, 0, 0, 0, 340, 376, 28, 24, 4, 0.9f},
    {NINE_TEN, 0, 0, 0, 0, 305, 425, 25, 25, 5, 0.8f},
};

constexpr LayoutStyle STYLE_BY_LIST_SIZE[MAX_LIST_SIZE] = {
    LIST, ONE_ROW, ONE_ROW, TWO_BY_TWO, TWO_BY_THREE, TWO_BY_THREE, SEVEN_EIGHT, SEVEN_EIGHT, NINE_TEN, NINE_TEN};

// One increment for each good and each question: with 30 points, 5 goods and 3 questions it is 30
// * 8 = 240. A passing percentage of 50 then asks for 120.
float FullScore(const ShoppingListLevelRow& level) {
  return static_cast<float>(level.incrementAmount * (level.shoppinglistAmount + level.TotalQuestionAmount()));
}

}  // namespace

int ShoppingListLevelRow::PassingGameScore() const {
  return static_cast<int>(passingPercentage / PERCENT * FullScore(*this));
}

float ShoppingListLevelRow::BehaviourGameScore(int gameScore) const {
  const float full = FullScore(*this);
  // An increment of 0 makes the full score 0, which must not be divided by. Scores above the full
  // one are held at 100.
  return full > 0 ? std::min(static_cast<float>(gameScore) / full * PERCENT, PERCENT) : 0;
}

ShoppingListLevelRow ReadLevelRow(TableRow& row) {
  ShoppingListLevelRow level{.shoppinglistAmount = row.Int("ListSize", 1, MAX_LIST_SIZE),
                             .incrementAmount = row.Int("Increment", 0, MAX_POINTS),
                             .decrementAmount = row.Int("Decrement", 0, MAX_POINTS),
                             .passingPercentage = row.Float("PassingPercentage", 0, PERCENT)};
  // The value is checked but not kept, so a bad entry is still reported.
  row.Int("ItemOptions", 0, BUY_BUTTON_COUNT);
  // The order of `QUESTION_COLUMNS` becomes the order asked. FindTheDifference is last there, so
  // once it is not alone, another question comes before it.
  for (const auto& [column, mode] : QUESTION_COLUMNS)
    if (row.Bool(column)) level.questionModes.push_back(mode);
  row.Require(!level.questionModes.empty(), "no money question is switched on");
  row.Require(level.questionModes != std::vector{FIND_THE_DIFFERENCE},
              "FindTheDifference needs another question before it");
  return level;
}

ShoppingListLayoutInfo LayoutOfList(int listSize, bool overrideLayoutvalues) {
  // The clamp keeps the index inside the table: 0 is treated as 1, and 12 as 10. A list of 4 reads
  // entry 3, TWO_BY_TWO.
  const LayoutStyle style = STYLE_BY_LIST_SIZE[std::clamp(listSize, 1, MAX_LIST_SIZE) - 1];
  ShoppingListLayoutInfo layout = LAYOUTS[static_cast<int>(style)];
  if (overrideLayoutvalues && listSize == 3) layout.padding_Top = ROW_OF_THREE_TOP;
  return layout;
}

}  // namespace BGame

// The ten levels (`assets/levels/shopping_list.csv`), what a play scores, and how a list of each length lies on its
// paper.
#pragma once

#include "games/shopping/shopping_list/money/money_questions.h"
#include "training/session/level_table.h"

namespace BGame {

inline constexpr int MAX_LIST_SIZE = 10;

struct ShoppingListLevelRow {
  int TotalQuestionAmount() const { return static_cast<int>(questionModes.size()); }
  int PointsForReveal() const { return incrementAmount / 3; }
  // Only recorded: a play is passed by buying the right goods.
  int PassingGameScore() const;
  // From 0 to 100.
  float BehaviourGameScore(int gameScore) const;

  int shoppinglistAmount = 0;
  // In the order asked.
  std::vector<MoneyManagement_QuestionsMode> questionModes;
  int incrementAmount = 0, decrementAmount = 0;
  float passingPercentage = 0;
};

// The columns named "Spare" are read by nothing.
ShoppingListLevelRow ReadLevelRow(TableRow& row);

enum class LayoutStyle { LIST, TWO_BY_TWO, TWO_BY_THREE, ONE_ROW, SEVEN_EIGHT, NINE_TEN };

// In board units, before the grid is scaled.
struct ShoppingListLayoutInfo {
  LayoutStyle Layout;
  int padding_Left, padding_Right, padding_Top, padding_Bottom;
  int cellSize_X, cellSize_Y;
  int spacing_X, spacing_Y;
  int column_Constraint_Count;
  float gridScale;
};

// With `overrideLayoutvalues` a list of three is moved down to the middle of the paper.
ShoppingListLayoutInfo LayoutOfList(int listSize, bool overrideLayoutvalues);

}  // namespace BGame

// The four questions about the money on the table: what each asks, and the answers that it offers.
#pragma once

#include <string>

#include "games/shopping/shopping_list/money/money_amounts.h"

namespace BGame {

enum class MoneyManagement_QuestionsMode { NONE, ADDITION, SUBTRACTION, TOTAL_AMOUNT, FIND_THE_DIFFERENCE };

inline constexpr int ANSWER_COUNT = 4;

// What the questions are about.
struct TableFacts {
  MoneyAmounts money;
  // The count question is about the notes, and otherwise about the coins.
  bool countsNotes = false;
  Cents extraPiece = 0;
};

// The answers are in the current language, as the buttons show them. Exactly one of them is the right one.
struct MoneyQuestion {
  std::string key;
  std::vector<std::string> answers;
  std::string rightAnswer;
};

// Empty for `NONE`.
MoneyQuestion MakeQuestion(MoneyManagement_QuestionsMode mode, const TableFacts& facts, Random& random);
// The key of the banner that says what to look for before that question. Empty for `NONE`.
std::string LookBannerKey(MoneyManagement_QuestionsMode mode);

// A piece as it is spoken of: 2 and "Dollars", 50 and "Cents". The unit is a text key.
int FaceValueOf(Cents piece);
std::string UnitOf(Cents piece);

}  // namespace BGame

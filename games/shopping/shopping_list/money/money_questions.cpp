/*
 * Turns the facts about the table into a question with its offered answers. `MakeQuestion` chooses
 * by mode the text key, the right value, a function that draws wrong values and one that puts a
 * value into words, and `Ask` joins them. Values stay plain numbers until the end, so that they
 * can be compared before they become text.
 */
#include "games/shopping/shopping_list/money/money_questions.h"

#include <algorithm>

#include "foundation/text/text_manager.h"

namespace BGame {
namespace {

using enum MoneyManagement_QuestionsMode;
using Values = std::vector<int>;

constexpr int MAX_DRAWS = 50;
// There is no 0 among them, so no wrong count equals the right one. For 3 the candidates are 2, 4,
// 5, 6 and 7, and four of these are kept.
constexpr std::array WRONG_COUNT_OFFSETS{-1, 1, 2, 3, 4};
// With fewer offsets, the `resize` in `WrongCounts` would fill up with zeros.
static_assert(ANSWER_COUNT <= WRONG_COUNT_OFFSETS.size());

bool Holds(const Values& values, int value) { return std::ranges::count(values, value) > 0; }

std::string AmountText(Cents amount) { return fmt::format("$ {}.{:02}", amount / DOLLAR, amount % DOLLAR); }
std::string CountText(int count) { return std::to_string(count); }
std::string PieceText(Cents piece) { return fmt::format("{} {}", FaceValueOf(piece), Localized(UnitOf(piece))); }

Values WrongAmounts(Cents right, Random& random) {
  Values wrong;
  while (wrong.size() < ANSWER_COUNT) {
    Cents amount = right + DrawOddCents(random);
    // Draws again while the amount is already in the list. After 50 draws a repeat is accepted, so
    // that the loop ends.
    for (int draws = 1; draws < MAX_DRAWS && Holds(wrong, amount); ++draws) amount = right + DrawOddCents(random);
    wrong.push_back(amount);
  }
  return wrong;
}

Values WrongCounts(int right, Random& random) {
  Values wrong;
  for (const int offset : WRONG_COUNT_OFFSETS) wrong.push_back(right + offset);
  random.Shuffle(wrong);
  wrong.resize(ANSWER_COUNT);
  return wrong;
}

Values WrongPieces(Cents right, Random& random) {
  Values bills, coins(MONEY_CENTS.begin(), MONEY_CENTS.end()), wrong;
  for (const int dollars : MONEY_BILLS) bills.push_back(dollars * DOLLAR);
  // The right piece leaves both lists, so that it can't be drawn as a wrong one.
  std::erase(bills, right);
  std::erase(coins, right);
  const auto isShown = [&](Cents piece) { return Holds(wrong, piece); };
  while (wrong.size() < ANSWER_COUNT) {
    Cents piece = random.Pick(random.Chance(0.5f) ? bills : coins);
    while (isShown(piece)) {
      const bool prefersCoin = coins.size() > 2 && random.Chance(0.5f);
      // When every piece of the preferred kind is already shown, the comparison below switches to
      // the other kind: coins preferred but run out gives bills, and bills preferred but run out
      // gives coins. The loop ends only if the two lists hold at least four different pieces
      // between them.
      const bool runOut = std::ranges::all_of(prefersCoin ? coins : bills, isShown);
      piece = random.Pick(prefersCoin != runOut ? coins : bills);
    }
    wrong.push_back(piece);
  }
  return wrong;
}

MoneyQuestion Ask(std::string key, int right, Values (*drawWrong)(int, Random&), std::string (*textOf)(int),
                  Random& random) {
  Values values = drawWrong(right, random);
  // Overwrites one of the wrong values, so the count stays the same and the right answer's place
  // is random.
  random.Pick(values) = right;
  MoneyQuestion question{.key = std::move(key), .rightAnswer = textOf(right)};
  for (const int value : values) question.answers.push_back(textOf(value));
  return question;
}

}  // namespace

MoneyQuestion MakeQuestion(MoneyManagement_QuestionsMode mode, const TableFacts& facts, Random& random) {
  const MoneyAmounts& money = facts.money;
  // The sign chooses the wording and the size is the answer: notes of 500 and coins of 320 ask
  // about the notes with 180. When both are equal, the coins are asked about, with 0.
  const Cents notesOverCoins = money.currentNotes() - money.currentTotalCoins();
  switch (mode) {
    case ADDITION: return Ask("SelectCorrectAmount_ins", money.currenTotalMoney(), WrongAmounts, AmountText, random);
    case SUBTRACTION:
      return Ask(notesOverCoins > 0 ? "SelectCorrectNotes_ins" : "SelectCorrectCoins_ins", std::abs(notesOverCoins),
                 WrongAmounts, AmountText, random);
    case TOTAL_AMOUNT:
      return facts.countsNotes ? Ask("CountNotesQuestion", money.moneyNotesAmount(), WrongCounts, CountText, random)
                               : Ask("CountCoinsQuestion", money.coinsCount(), WrongCounts, CountText, random);
    case FIND_THE_DIFFERENCE: return Ask("SelectCorrectCoinOrNote", facts.extraPiece, WrongPieces, PieceText, random);
    case NONE: return {};
  }
}

std::string LookBannerKey(MoneyManagement_QuestionsMode mode) {
  switch (mode) {
    case ADDITION: return "MoneyAddition_ins";
    case SUBTRACTION: return "MoneySubtraction_ins";
    case TOTAL_AMOUNT: return "MoneyTotalAmount_ins";
    case FIND_THE_DIFFERENCE: return "MoneyFindTheDifference_ins";
    case NONE: return {};
  }
}

int FaceValueOf(Cents piece) { return piece < DOLLAR ? piece : piece / DOLLAR; }

std::string UnitOf(Cents piece) {
  if (piece == DOLLAR) return "Dollar";
  return piece < DOLLAR ? "Cents" : "Dollars";
}

}  // namespace BGame

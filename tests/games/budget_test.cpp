/*
 * Checks the budget shopping game from its arithmetic up to whole games played on a driven device.
 * The first tests call the round, scoring and table functions directly, with fixed seeds or
 * hand-written goods. One test then runs the focus phase alone in a bare engine. The fixture below
 * opens a real game and steers simulated attention and taps through it. The last test plays
 * through the levels at three places and reads the uploaded records. A round runs from the focus
 * dot to the shelf, then to payment and the result, so the helpers wait for one stage before
 * acting on the next.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "games/shopping/budget/budget_activity.h"
#include "platform/strings.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/game_steps.h"
#include "tests/drive/games/budget_shelf.h"
#include "tests/support/test_engine.h"

namespace {

using namespace BudgetShopper;
using enum QuestionMode;
using testing::ElementsAre;
using testing::HasSubstr;
using Game = BrainTrainingActivity_BudgetShopper;

const std::vector<int> TWELVE_ITEMS{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Works out the answer a second time from what the player can read, and passes if both that choice
// and the round's own correctItems win at the checkout. Costs are in cents: none may be below 100,
// and a good with a label may not exceed 9900.
testing::AssertionResult IsFair(const Round& round) {
  std::vector<int> costs;
  for (const Good& good : round.goods) {
    // Starting from the price's text means that a price which loses cents when written out no
    // longer matches Value() and fails here.
    const int cost = costs.emplace_back(CostOf(PriceText(good.price), good.percent));
    if (cost != good.Value() || cost < 100 || (good.percent != 0 && cost > 9900))
      return testing::AssertionFailure() << good.price << " at " << good.percent << "% costs " << good.Value();
  }
  // FindChoice gets the costs, mode, item count and wallet but not correctItems, so the two
  // answers are found separately.
  const std::vector<int> choice = FindChoice(costs, round.mode, round.itemSize, round.wallet);
  if (CheckOut(round, choice).passed && CheckOut(round, round.correctItems).passed) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no winning choice in " << testing::PrintToString(costs);
}

TEST(BudgetRound, AtEveryLevelTheAnswerWorkedOutFromTheShelfWins) {
  const Levels levels = OrThrow(
      ReadLevels(TextTable::Parse("budget.csv", OrThrow(ReadFile(ShippedAssetFolder() / "levels/budget.csv")))));
  // The fixed seed makes a failing draw come back on the next run.
  Random random(11);
  for (int level = 1; level <= MAX_LEVEL; ++level) {
    for (int draw = 0; draw < 3000; ++draw) {
      // The remainder takes the draws through the level's rows in turn, so the 3000 draws are
      // spread over its rounds.
      const BudgetShopperRoundRow& row = levels.At(level, draw % ROUNDS);
      const Round round = DrawRound(row, WalletOfLevel(level), TWELVE_ITEMS, random);
      ASSERT_EQ(round.goods.size(), row.numGoods);
      ASSERT_TRUE(IsFair(round)) << "level " << level;
      const auto taxes = std::ranges::count_if(round.goods, [](const Good& good) { return good.percent > 0; });
      const auto discounts = std::ranges::count_if(round.goods, [](const Good& good) { return good.percent < 0; });
      // The row's label count is an upper limit. Fewer may be drawn, but not fewer than the goods
      // to be picked, or than the row's count if that is smaller: with 4 labels and 2 goods to
      // pick, 2 to 4 labels pass.
      ASSERT_GE(taxes + discounts, std::min(row.numTaxOrDiscounted, row.itemSize)) << "level " << level;
      ASSERT_LE(taxes + discounts, row.numTaxOrDiscounted);
      // A question for the cheapest goods may carry no tax, and one for the most expensive no
      // discount. An exact amount allows both, so it compares 0 with 0.
      ASSERT_EQ(round.mode == CHEAPEST ? taxes : round.mode == MOST_EXPENSIVE ? discounts : 0, 0);
    }
  }
}

// Asks for 1 up to MAX_ITEMSIZE goods, at a small and a large wallet, to show that DrawRound still
// returns a winnable round when the row leaves it little room.
TEST(BudgetRound, ARowThatAsksTooMuchStillGivesAFairRound) {
  Random random(3);
  for (const QuestionMode mode : {EXACT_AMOUNT, MOST_EXPENSIVE, CHEAPEST})
    for (const int wallet : {20, 200})
      for (int asked = 1; asked <= MAX_ITEMSIZE; ++asked)
        EXPECT_TRUE(IsFair(DrawRound({MAX_ITEMSIZE, asked, mode, MAX_ITEMSIZE, 7}, wallet, TWELVE_ITEMS, random)))
            << asked << " for " << wallet;
}

TEST(BudgetRound, SharesAddUpToTheWalletAndOtherPricesFindRoom) {
  // The results add up to the second argument: 6 + 8 + 6 = 20, and 1 + 59 = 60. The tiny share in
  // the next line still comes out as a price of 1, not 0.
  EXPECT_THAT(SharePrices({0.4f, 0, 0.6f}, 20), ElementsAre(6, 8, 6));
  EXPECT_THAT(SharePrices({0.99f, 0.01f}, 60), ElementsAre(1, 59));
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last entry takes what is
  // left of the total: 11 - 2 - 4 = 5, though 4.4 alone would round to 4. The tenths and quarters
  // below close their sums in the same way, as in 5 - 1.25 - 2.5 = 1.25.
  EXPECT_THAT(RoundToInt({2.5f, 3.5f, 4.4f}, 11), ElementsAre(2, 4, 5));
  EXPECT_THAT(RoundToTenths({1.46f, 3}, 5), ElementsAre(1.5f, 3.5f));
  EXPECT_THAT(RoundToQuarter({1.3f, 2.4f, 1}, 5), ElementsAre(1.25f, 2.5f, 1.25f));

  Random random(1);
  // In the first list 3 is the one whole number below 5 that is not taken, so the draw has a
  // single outcome. The second list has 1 to 4 all taken, and the price must then go above them.
  std::vector<float> oneFree{4, 1, 2}, noneFree{3, 1, 4, 2};
  EXPECT_EQ(GenerateRandomPrice(oneFree, 5, random), 3);
  EXPECT_GT(GenerateRandomPrice(noneFree, 5, random), 4);
}

TEST(BudgetRound, ALabelMovesThePriceToTens) {
  struct Case {
    Cents price;
    int percent;
    Cents shown, value;
  };
  // A tax moves the shown price up to full tens of dollars and a discount moves it down, before
  // the percentage applies: 1300 becomes 2000 and costs 2500 with 25% on top, while 4700 becomes
  // 4000 and costs 2000 at half price. 3000 is already full, and 700 stays, as moving it down
  // would leave nothing.
  for (const Case c :
       {Case{1300, 25, 2000, 2500}, {3000, 7, 3000, 3210}, {700, -50, 700, 350}, {4700, -50, 4000, 2000}}) {
    const Good good = WithLabel({.price = c.price}, c.percent);
    EXPECT_EQ(std::pair(good.price, good.Value()), std::pair(c.shown, c.value));
  }
}

TEST(BudgetScores, AnyExactTotalPassesAndAMissCountsByItsSize) {
  // The third good costs 1250, since 25% is added to its 1000. The drawn answer is goods 0 and 1,
  // for 500 + 1500 = 2000.
  Round round{EXACT_AMOUNT, 2, 2000, {{0, 500}, {1, 1500}, {2, 1000, 25}, {3, 750}, {4, 1000}}, {0, 1}};
  EXPECT_EQ(Tally().PriceAccuracy(), 0);
  EXPECT_FALSE(Tally().SpeedOfProcessing());

  Tally tally;
  // Goods 2 and 3 cost 1250 + 750 = 2000, so they pass although they are not the drawn answer.
  tally.StoreRoundBehaviourScore(round, CheckOut(round, {2, 3}), 1);
  // Goods 0 and 4 cost 1500, which misses the wallet of 2000 by a quarter.
  tally.StoreRoundBehaviourScore(round, CheckOut(round, {0, 4}), 2);
  round.mode = CHEAPEST;
  round.correctItems = {0, 3};
  // These add up to the wallet, which this question does not ask for.
  tally.StoreRoundBehaviourScore(round, CheckOut(round, {0, 1}), 2);

  EXPECT_EQ(tally.perfectRound, 1);
  // The scores are fifth powers: 0.75 to the fifth is 0.2373 for the miss by a quarter, and 0.5 to
  // the fifth is 0.03125. Their mean with the perfect 1 is 0.4229, which gives the 42 below.
  EXPECT_THAT(tally.rd_scoreDecision, ElementsAre(1, testing::FloatNear(0.2373f, 1e-4f), 0.03125f));
  EXPECT_EQ(tally.DecisionScore(), 42);
  EXPECT_NEAR(tally.CorrectChoices(), 66.67, 0.01);
  // Averages the two exact-amount rounds, 100 and 75. The third round asks for the cheapest goods
  // and counts neither here nor in the highest difference.
  EXPECT_EQ(tally.PriceAccuracy(), 87.5f);
  EXPECT_EQ(tally.highestPctDiffInPriceCalc, 0.25f);
  // The mean of the times 1, 2 and 2, rounded to two decimals.
  EXPECT_EQ(tally.SpeedOfProcessing(), 1.67);
}

TEST(BudgetTables, GoodsComeOnSaleByCategoryAndABrokenLineIsNamed) {
  std::string staples;
  // Eleven goods of category 0 are on sale at the levels tried below. They fill positions 0 to 10,
  // so the goods under test start at 11.
  for (int i = 0; i < 11; ++i) staples += "rice,1,2,0\n";
  const auto items = OrThrow(ReadItemData("shop.csv", staples + "a tilt -12,1,2.5,1\nb,1,2,2\nc,1,2,3\nd,1,2,4\n"));
  EXPECT_EQ(std::pair(items[11].sprite, items[11].zRotation), std::pair(std::string("budget/a"), -12.f));
  for (const auto& [level, extras] :
       std::map<int, std::vector<int>>{{2, {11}}, {3, {11, 12}}, {7, {12}}, {8, {13}}, {9, {13, 14}}}) {
    const std::vector<int> onSale = ItemsOnSale(items, level);
    EXPECT_EQ(std::vector(onSale.begin() + 11, onSale.end()), extras) << level;
  }
  // The staples take rows 1 to 11, which puts the broken line in row 12. The last line is well
  // formed, but its category is not on sale at level 4, which leaves that level with the 11
  // staples.
  for (const auto& [line, fault] : {std::pair{"a,1,2", "it has 3 cells"},
                                    {"a,x,2,0", "MinPrice is x"},
                                    {"a tilt left,1,2,0", "the tilt"},
                                    {"a,1,2,1", "the table ends with 11 goods for level 4"}})
    EXPECT_THAT(ReadItemData("shop.csv", staples + line).error(),
                HasSubstr(fmt::format("shop.csv, row 12: {}", fault)));

  const std::string levels = OrThrow(ReadFile(ShippedAssetFolder() / "levels/budget.csv"));
  // Raises the number asked for from 2 to 4 in a row that offers 3 goods. This relies on the
  // shipped table having a row that starts with 1,3,2, because otherwise nothing is replaced and
  // there is no error to read.
  EXPECT_THAT(ReadLevels(TextTable::Parse("budget.csv", ReplaceAll(levels, "\n1,3,2,", "\n1,3,4,"))).error(),
              HasSubstr("budget.csv, row 2: more goods are asked for"));
}

// The two runs differ by 0.4 seconds in when attention reaches its threshold, and the phase's
// limit for a late start lies between them. Ten more seconds let the phase end either way, and
// ElementsAre also demands that it reports its end exactly once.
TEST(BudgetFocus, AttentionReachedInTheLastHalfSecondStillCounts) {
  for (const auto& [focusFrom, held] : {std::pair{16.8, true}, {17.2, false}}) {
    TestEngine test;
    auto& reader = test.root.Add<VudoziderAttentionReader>();
    auto& focus = test.root.Add<FocusPhase>(reader, test.root.AddChild("Dot"), test.root.AddChild("Missed"));
    std::vector<bool> endings;
    focus.e_OnEnded.Add(test.listener, [&endings](bool isFocused) { endings.push_back(isFocused); });
    focus.Begin(test.root.AddChild("Instruction"));
    test.RunFor(focusFrom);
    reader.currentAttention = reader.attentionThreshold;
    test.RunFor(10);
    EXPECT_THAT(endings, ElementsAre(held));
  }
}

// Opens D2SS at level 2 and starts play before each test, so a test body begins in the first round
// with six goods to come.
class BudgetGame : public testing::Test {
 protected:
  BudgetGame() {
    OpenGame(driver, {LocationID::D2SS, 2});
    StartGame(driver);
  }

  Game& game() const { return driver.Get<Game>(); }
  void Attend(bool focused, double seconds) {
    Steer(driver, &standins::DeviceControls::attention, focused ? 0.92f : 0.04f);
    driver.RunFor(seconds);
  }
  // Plays inattentively up to the dot, so that the test itself decides how much attention is given
  // from then on.
  void WaitForDot() {
    PlayUntil(driver, Skill::Inattentive, "the dot", [&] { return driver.Get<FocusPhase>().IsFocusing(); });
  }
  void WaitForShelf() {
    PlayUntil(driver, Skill::Perfect, "the shelf", [&] { return game().IsWaitingForAnswer(); });
    driver.RunFor(2);
  }
  void TapGoods(std::initializer_list<int> positions) {
    for (const int position : positions) driver.Tap(game().Shelf().at(position)->node());
  }

  Driver driver;
};

// Focus of 2 and 2.4 seconds opens the shelf despite the 5 second lapse between them, so a lapse
// does not set the count back to zero. In the next round 10 + 8 seconds without focus are not
// enough and 2 more are, which shows that the 30 paused seconds do not count. That miss adds no
// points.
TEST_F(BudgetGame, AttentionAddsUpAcrossALapseAndAMissStillOpensTheShelf) {
  WaitForDot();
  Attend(true, 2);
  Attend(false, 5);
  EXPECT_FALSE(game().IsWaitingForAnswer());
  Attend(true, 2.4);
  EXPECT_TRUE(game().IsWaitingForAnswer());
  EXPECT_EQ(game().gameScore, 10);

  WaitForDot();
  const int score = game().gameScore;
  Attend(false, 10);
  game().inActivityMenu.Pause();
  driver.RunFor(30);
  driver.Tap("Game_Resume");
  Attend(false, 8);
  EXPECT_FALSE(game().IsWaitingForAnswer());
  Attend(false, 2);
  EXPECT_TRUE(game().IsWaitingForAnswer());
  EXPECT_EQ(game().gameScore, score);
}

TEST_F(BudgetGame, TheReceiptIsLimitedForAnExactAmountAndOtherwiseOnlyThePayButtonIs) {
  WaitForShelf();
  // The first round asks for an exact amount with two goods, so the third tap must be refused
  // while the receipt is full.
  TapGoods({0, 1, 2});
  EXPECT_FALSE(game().Shelf()[2]->IsSelected());
  EXPECT_TRUE(driver.Sees("Budget_Pay") && driver.Sees("Wallet") && driver.Sees("TapHint"));
  driver.Tap(game().Receipt().front()->node());
  EXPECT_FALSE(game().Shelf()[0]->IsSelected() || driver.Sees("Budget_Pay"));
  TapGoods({1});
  EXPECT_FALSE(driver.Sees("TapHint") || driver.Sees("ReceiptLine"));

  game().inActivityMenu.Pause();
  // Calls the click handler directly, so that the game's own refusal during a pause is tested and
  // not just the menu lying over the shelf.
  game().Shelf()[0]->OnClick();
  EXPECT_TRUE(game().Receipt().empty());
  driver.Tap("Game_Resume");

  WaitForDot();
  WaitForShelf();
  // The second round takes all six goods but offers no payment until taps on four of them bring
  // the receipt back to two. After paying, a further tap must leave the receipt as it is.
  TapGoods({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(game().Receipt().size(), 6);
  EXPECT_FALSE(driver.Sees("Budget_Pay") || driver.Sees("Wallet"));
  TapGoods({0, 1, 2, 3});
  driver.Tap("Budget_Pay");
  TapGoods({0});
  EXPECT_EQ(game().Receipt().size(), 2);
}

TEST_F(BudgetGame, StartsAfreshFromEveryStateAndTheRecordTellsOnlyTheLastAttempt) {
  using enum Game::LEVELSTATE;
  for (const auto state : {ROUND_SETUP, FOCUS_STATE, ANSWER_WAIT, SHOW_ROUND_RESULT, ROUND_END_BANNER}) {
    PlayUntil(driver, Skill::Perfect, "that state", [&] { return game().CurrentLevelState() == state; });
    // The wait has to be shorter than the state lasts, because the same state is expected again
    // after the pause.
    driver.RunFor(state == FOCUS_STATE ? 6 : 0.5);
    game().inActivityMenu.Pause();
    driver.RunFor(5);
    EXPECT_EQ(game().CurrentLevelState(), state);
    driver.Tap("Game_Menu");
    StartGame(driver);
    driver.RunFor(3);
    EXPECT_EQ(std::tuple(game().CurrentLevelState(), game().CurrentRound(), game().gameScore, game().Shelf().size()),
              std::tuple(ROUND_SETUP, 1, 0, 6));
    EXPECT_FALSE(driver.Sees("Good") || driver.Sees("FocusDot") || driver.Sees("Question"));
  }
  // The first two rounds are answered perfectly and the third wrongly. The record must therefore
  // show 2 perfect rounds of 3, with nothing from the five attempts given up before.
  PlayUntil(driver, Skill::Perfect, "the last round", [&] { return game().CurrentRound() == 3; });
  PlayToResults(driver, Skill::Wrong);

  const Json record = LastUploadedGame(driver);
  const Json expected{{"gameId", "D2SS"}, {"isPassed", false}, {"gameScore", 70}};
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(record.value(key, Json()), value) << key;
  // Two full rounds of three make 66.67, and either whole number beside it is accepted.
  EXPECT_THAT(record.value("behaviourDecisionScore", 0), testing::AnyOf(66, 67));
  EXPECT_THAT(DumpJson(record),
              testing::ContainsRegex("Game_Id[^0-9]*9.*Speed_Of_Processing.*Perfect_Rounds[^0-9]*2"
                                     ".*Partially_Correct_Rounds[^0-9]*0.*Max_Rounds[^0-9]*3.*Correct_Choices_Pct"
                                     ".*Accuracy_Of_Price_Calculation_Pct[^0-9]*100.*Highest_Pct_Difference_In_Price"
                                     ".*Highest_Wallet_Amount[^0-9]*0.*Time_Taken"));
}

TEST(BudgetPlaces, ThePerfectPlayerPassesEveryLevelAndTheWrongOneNone) {
  Driver driver;
  for (const LocationID place : {LocationID::D1SS, LocationID::D2SS, LocationID::D3SS}) {
    for (int level = 1; level <= MAX_LEVEL; ++level) {
      OpenGame(driver, {place, level});
      PlayToResults(driver, Skill::Wrong);
      EXPECT_EQ(LastUploadedGame(driver)["isPassed"], false) << "level " << level;
      driver.Tap("Game_PlayAgain");
      PlayToResults(driver, Skill::Perfect);
      EXPECT_EQ(LastUploadedGame(driver)["isPassed"], true) << "level " << level;
      // The wallet grows by 20 dollars a level, so level 2 shows $40.
      EXPECT_TRUE(driver.SeesText(fmt::format("${}", 20 * level))) << driver.DescribeScreen();
    }
  }
  EXPECT_THAT(driver.problems, testing::IsEmpty());
}

}  // namespace

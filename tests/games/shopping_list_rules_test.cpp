/*
 * Checks the rules behind the shopping game without playing it: the level table, the goods, the
 * drawing of money and the making of questions. Tests of tables and texts set up a TestEngine
 * first, while those of pure rules call the functions directly. Random rules are tried over many
 * draws from a generator with a fixed seed, so a failure can be repeated. Within a draw the
 * results feed each other: the inventory gives the list and both give the offer, as the target
 * gives the money.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/picture_library.h"
#include "foundation/text/text_manager.h"
#include "games/shopping/shopping_list/goods.h"
#include "games/shopping/shopping_list/levels.h"
#include "tests/support/test_engine.h"

namespace {

using namespace BGame;
using enum MoneyManagement_QuestionsMode;

constexpr int DRAWS = 300;

TEST(ShoppingListLevels, RiseFromTwoGoodsAndOneQuestionToTenAndFour) {
  TestEngine test;
  const auto levels = LoadLevelTable("shopping_list", 1, ReadLevelRow);
  ASSERT_TRUE(levels) << levels.error();
  EXPECT_EQ(levels->At(1).shoppinglistAmount, 2);
  EXPECT_EQ(levels->At(1).TotalQuestionAmount(), 1);
  EXPECT_EQ(levels->At(10).shoppinglistAmount, 10);
  EXPECT_EQ(levels->At(10).questionModes, (std::vector{ADDITION, SUBTRACTION, TOTAL_AMOUNT, FIND_THE_DIFFERENCE}));
  // Neighbouring levels may share a list size; it just must not shrink.
  EXPECT_TRUE(std::ranges::is_sorted(levels->rows, {}, &ShoppingListLevelRow::shoppinglistAmount));
}

// Rows are numbered with the header as row 1, so the single data row is row 2. The faults are
// beginnings or parts of the message, not its full text.
TEST(ShoppingListLevels, ARowThatCannotBePlayedIsRefused) {
  const std::string header =
      "ListSize,ItemOptions,Addition,Subtraction,TotalAmount,FindTheDifference,Increment,Decrement,PassingPercentage\n";
  for (const auto& [row, fault] : {std::pair{"3,15,False,False,False,False,30,10,50", "row 2: no money question"},
                                   {"3,15,False,False,False,True,30,10,50", "row 2: FindTheDifference needs"},
                                   {"11,15,True,False,False,False,30,10,50", "row 2: ListSize is 11"}}) {
    const auto read = TextTable::Parse("list.csv", header + row)->ReadRows(ReadLevelRow);
    // Has to stop the test here, because the next lines read error(), which a successful result
    // does not have.
    ASSERT_FALSE(read) << row;
    EXPECT_NE(read.error().find(fault), std::string::npos) << read.error();
  }
}

// Three entries and two questions at 10 points make a full score of 50. A reveal pays 10 / 3 = 3,
// so four of them and two answers give 32, or 64 percent. A score of 51 is capped at 100, and 55
// percent of 50 is 27.5, cut to 27.
TEST(ShoppingListLevels, TheBehaviourScoreIsTheShareOfFullPointsForEachEntryAndQuestion) {
  ShoppingListLevelRow level{3, {ADDITION, SUBTRACTION}, 10, 5, 55};
  EXPECT_FLOAT_EQ(level.BehaviourGameScore(4 * level.PointsForReveal() + 20), 64);
  EXPECT_EQ(level.BehaviourGameScore(51), 100);
  EXPECT_EQ(level.PassingGameScore(), 27);
  // Makes the full score 0, which must give 0 instead of a division by zero.
  level.incrementAmount = 0;
  EXPECT_EQ(level.BehaviourGameScore(0), 0);
}

TEST(ShoppingListGoods, EachHasItsOwnPictureAndName) {
  TestEngine test;
  // The names are looked up in this list, so it has to be in place before the loop.
  test.root.Add<TextManager>().SetGameTextList(TextListObject::OfGame({"shopping_list"}));
  const Result<Catalogue> all = LoadCatalogue();
  ASSERT_TRUE(all) << all.error();
  std::set<std::string> pictures, names;
  for (const Goods& goods : {all->food, all->clothes, all->flavours, all->toppings}) {
    for (const MarketItemSO& good : goods) {
      EXPECT_TRUE(PictureLibrary::Exists(good.GetIconSprite(true))) << good.GetConfig().name;
      EXPECT_TRUE(TextManager::instance->HasText(good.GetConfig().name)) << good.GetConfig().name;
      pictures.insert(good.GetConfig().sprite);
      // Stores the text a player reads, not its key, so two keys with the same words would also
      // leave the set too small.
      names.insert(Localized(good.GetConfig().name));
    }
  }
  EXPECT_EQ(pictures.size(), 61u);
  EXPECT_EQ(names.size(), 61u);
  EXPECT_EQ(IceCreamName(SetupOf(all->flavours, ItemID::B3_MintIceCream), SetupOf(all->toppings, ItemID::B3_Nuts)),
            "Mint with nuts");
}

TEST(ShoppingListGoods, TheOfferHoldsTheListAndNoIceCreamTwice) {
  // Three flavours run out of toppings long before fifteen are made.
  const std::vector flavours{ItemID{100}, ItemID{101}, ItemID{102}};
  const std::vector toppings{ItemID{150}, ItemID{151}, ItemID{152}, ItemID{153}, ItemID{154}};
  Random random(1);
  for (int draw = 0; draw < DRAWS; ++draw) {
    // Three flavours and five toppings form 15 pairs, exactly as many as are asked for.
    const auto inventory = DrawIceCreams(flavours, toppings, 15, random);
    const auto list = DrawList(inventory, 4, random);
    const auto offer = DrawOffer(inventory, list, 12, random);
    ASSERT_EQ(std::tuple(inventory.size(), list.size(), offer.size()), std::tuple(15u, 4u, 12u));
    // Finds a listed good that the offer lacks as well as one it holds twice; the next line
    // extends this to the goods that are not on the list.
    for (const ItemPair& good : list) EXPECT_EQ(std::ranges::count(offer, good), 1);
    for (const ItemPair& good : offer) EXPECT_EQ(std::ranges::count(offer, good), 1);
  }
}

TEST(MoneyDraw, HasANoteStaysWithinItsTargetAndHidesNoCoin) {
  Random random(2);
  const Box bounds = Box::Around({}, {980, 560});
  for (int draw = 0; draw < DRAWS; ++draw) {
    // Runs through 2, 3, 4 and 5 dollars in turn. For 2 dollars the target lies between 210 and
    // 290 cents.
    const int dollars = 2 + draw % 4;
    const Cents target = DrawTarget(dollars, random);
    EXPECT_TRUE(target >= dollars * 100 + 10 && target <= dollars * 100 + 90) << target;
    const MoneyAmounts money = DrawMoney(target, random);
    EXPECT_GE(money.moneyNotesAmount(), 1);
    // The money drawn may fall short of the target but must not exceed it.
    EXPECT_LE(money.currenTotalMoney(), target);
    EXPECT_TRUE(money.twenty_centavoAmount <= 2 && money.ten_centavoAmount <= 3);

    std::vector<Vector3WithIndex> places;
    // Two coins for each of four areas, then two notes. Coins lie in the half below zero and notes
    // in the half above, so a coin has to keep clear of other coins only, and the second note of
    // the first.
    for (const int area : {1, 1, 2, 2, 3, 3, 4, 4, NOTES_AREA, NOTES_AREA}) {
      const Vector3WithIndex place = DrawPlace(area, bounds, places, random);
      EXPECT_TRUE(bounds.Contains(place.vector3));
      EXPECT_EQ(place.vector3.y >= 0, area == NOTES_AREA);
      for (const Vector3WithIndex& other : places) {
        if (area != NOTES_AREA) EXPECT_GE(glm::distance(place.vector3, other.vector3), 100);
        if (other.index == NOTES_AREA) EXPECT_GE(std::abs(place.vector3.x - other.vector3.x), 350);
      }
      places.push_back(place);
    }
  }
}

TEST(MoneyQuestions, OfferFourDifferentAnswersOfWhichOneIsRightToTheCent) {
  // The notes come to 7.00 and the coins to 2.60. Their sum is the 9.60 of the first case and
  // their difference the 4.40 of the second.
  const MoneyAmounts sevenAndCoins{.ten_centavoAmount = 1,
                                   .fifty_centavoAmount = 1,
                                   .one_coinAmount = 2,
                                   .two_NotesAmount = 1,
                                   .five_NotesAmount = 1};
  const MoneyAmounts even{.one_coinAmount = 2, .two_NotesAmount = 1}, noCoins{.two_NotesAmount = 2};
  struct Case {
    MoneyManagement_QuestionsMode mode;
    TableFacts facts;
    std::string key, right;
    // Left empty, the wrong answers are not compared.
    std::set<std::string> wrong;
  };
  const Case cases[] = {
      {ADDITION,
       {sevenAndCoins},
       "SelectCorrectAmount_ins",
       "$ 9.60",
       {"$ 9.70", "$ 9.80", "$ 9.90", "$ 10.00", "$ 10.10", "$ 10.20", "$ 10.30", "$ 10.40", "$ 10.50"}},
      {SUBTRACTION, {sevenAndCoins}, "SelectCorrectNotes_ins", "$ 4.40"},
      {SUBTRACTION, {even}, "SelectCorrectCoins_ins", "$ 0.00"},
      {TOTAL_AMOUNT, {sevenAndCoins, true}, "CountNotesQuestion", "2", {"1", "3", "4", "5", "6"}},
      {TOTAL_AMOUNT, {noCoins}, "CountCoinsQuestion", "0"},
      {FIND_THE_DIFFERENCE,
       {.extraPiece = 20},
       "SelectCorrectCoinOrNote",
       "20 Cents",
       {"10 Cents", "50 Cents", "1 Dollar", "2 Dollars", "5 Dollars"}},
      {FIND_THE_DIFFERENCE, {.extraPiece = 100}, "SelectCorrectCoinOrNote", "1 Dollar"},
  };
  Random random(3);
  for (const Case& c : cases) {
    std::set<std::string> wrong;
    std::set<ptrdiff_t> placesOfRight;
    for (int draw = 0; draw < DRAWS; ++draw) {
      const MoneyQuestion question = MakeQuestion(c.mode, c.facts, random);
      ASSERT_EQ(std::pair(question.key, question.rightAnswer), std::pair(c.key, c.right));
      ASSERT_EQ(std::set(question.answers.begin(), question.answers.end()).size(), 4u) << c.right;
      // Over all draws the right answer must turn up in each of the four places, or a player could
      // learn where to look.
      placesOfRight.insert(std::ranges::find(question.answers, c.right) - question.answers.begin());
      wrong.insert(question.answers.begin(), question.answers.end());
    }
    wrong.erase(c.right);
    EXPECT_EQ(placesOfRight, (std::set<ptrdiff_t>{0, 1, 2, 3})) << c.right;
    // An exact match: the draws must bring up each permitted wrong answer at least once, and no
    // other.
    if (!c.wrong.empty()) EXPECT_EQ(wrong, c.wrong);
  }
}

TEST(MoneyQuestions, EveryAnswerHasItsUnitInThePlayersLanguage) {
  TestEngine test;
  TextTableSet units{.name = "units", .classification = MessageText::Game};
  // All three unit words become the same one, so a single ending shows whether an answer was
  // translated.
  units.csvList = {{"EN", "Key,Text\nDollar,unit\nDollars,unit\nCents,unit"}};
  test.root.Add<TextManager>(TextListObject{{{units}}});
  Random random(4);
  for (const std::string& answer : MakeQuestion(FIND_THE_DIFFERENCE, {.extraPiece = 50}, random).answers)
    EXPECT_TRUE(answer.ends_with(" unit")) << answer;
}

}  // namespace

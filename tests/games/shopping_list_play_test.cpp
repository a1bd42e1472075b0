/*
 * Plays whole shopping games through a simulated player and checks the score, the screen and the
 * money table along the way. The fixture owns the Driver, and its helpers open a game and play at
 * a given skill until a named thing is on the screen. From there the tests tap, drag or call the
 * game's objects directly, and many play on to the results. One driver may open or replay several
 * games in a test, so the accessors look the game up again on each call.
 */
#include <gtest/gtest.h>

#include "games/shopping/shopping_list/shopping_list_activity.h"
#include "tests/drive/game_steps.h"

namespace {

using namespace BGame;
using Game = BrainTrainingActivity_BGame;

// Something that is on the screen in each phase, in the order of a play.
constexpr const char* PHASES[] = {"Banner",   "ListEntry/FocusPoint", "ShoppingList_Remembered", "Timer",
                                  "Question", "Stall/FocusPoint",     "ShoppingList_Checkout",   "Bought"};

class ShoppingList : public testing::Test {
 protected:
  // Whatever the driver has collected in problems fails the test, even when all its own checks
  // held.
  void TearDown() override { EXPECT_EQ(driver.problems, std::vector<std::string>()); }

  Game& game() const { return driver.Get<Game>(); }
  const GameBaseB::Widgets& board() const { return game().game.widgets; }
  MoneyManager& money() const { return game().moneyManager; }

  void Start(const GameSetup& setup) {
    OpenGame(driver, setup);
    StartGame(driver);
  }
  void PlayToSee(std::string_view name, Skill skill = Skill::Perfect) {
    PlayUntil(driver, skill, name, [&] { return driver.Sees(name); });
  }
  // Gives a note, lying still.
  MoneyObj& StartAtTheTable() {
    Start({LocationID::B1SL, 5});
    PlayToSee("Timer");
    driver.WaitFor("the money to lie still", [&] { return !money().IsMoving(); });
    return *money().MoneyOnScreen().back();
  }
  // The reveal share is a third of the increment in whole numbers, and it counts once more than
  // the list has entries. With 3 goods, 2 questions and an increment of 10 that makes 4 * 3 + 2 *
  // 10 = 32.
  int PerfectScore() const {
    const ShoppingListLevelRow& level = game().Level();
    return (level.shoppinglistAmount + 1) * (level.incrementAmount / 3) +
           level.TotalQuestionAmount() * level.incrementAmount;
  }
  // Takes a note by a corner, which no coin covers, and moves it to the middle of the table's upper half.
  void Hold(MoneyObj& note) {
    // The offset leads from the piece's position to the grip. Added to the target, it brings the
    // piece itself, not the finger, to the table's point. The pointer stays down afterwards, so
    // the caller has to end the hold.
    const Vec2 grip = note.node().WorldBox().At({0.2f, 0.8f}), offset = grip - note.node().WorldPosition();
    driver.Press(grip);
    driver.MoveTo(grip - Vec2(0, 30));
    driver.MoveTo(money().widgets.table.WorldBox().At({0.5f, 0.7f}) + offset);
  }

  Driver driver;
};

class ShoppingListPlace : public ShoppingList, public testing::WithParamInterface<LocationID> {};

TEST_P(ShoppingListPlace, ThePerfectPlayerPassesAndTheWrongOneFailsAtEveryLevel) {
  for (int level = 1; level <= MAX_LEVEL; ++level) {
    for (const Skill skill : {Skill::Wrong, Skill::Perfect}) {
      SCOPED_TRACE(testing::Message() << "level " << level << (skill == Skill::Wrong ? ", wrong" : ", perfect"));
      OpenGame(driver, {GetParam(), level});
      PlayToResults(driver, skill);
      EXPECT_EQ(game().levelPlayed, level);
      EXPECT_EQ(game().IsPassed(), skill == Skill::Perfect);
      // Compares two truths, not two scores: the wrong player may end with any score except the
      // perfect one.
      EXPECT_EQ(game().gameScore == PerfectScore(), skill == Skill::Perfect);
      EXPECT_TRUE(driver.SeesText(skill == Skill::Perfect ? "Results_Passed" : "Results_FailRemark"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, ShoppingListPlace, testing::Values(LocationID::B1SL, LocationID::B2SL, LocationID::B3SL),
                         [](const auto& place) { return std::string(LocationName(place.param)); });

// Without focus the three entries run out their 20 seconds one after another and give no points,
// yet the goods still have to be bought and the questions answered. Two right answers out of five
// scored steps (three entries and two questions) make the behaviour score 2 / 5, or 40.
TEST_F(ShoppingList, TheInattentivePlayerSeesEveryEntryAndScoresOnlyForAnswers) {
  Start({LocationID::B2SL, 3});
  PlayToSee("ShoppingList_Remembered", Skill::Inattentive);
  EXPECT_EQ(board().ItemAmountlist.text, "Clothes 3/3");
  EXPECT_GT(game().TimePlayed(), 3 * 20);
  EXPECT_EQ(game().gameScore, 0);
  PlayToResults(driver, Skill::Inattentive);
  EXPECT_TRUE(game().IsPassed());
  EXPECT_EQ(game().gameScore, 2 * game().Level().incrementAmount);
  const Json record = LastUploadedGame(driver);
  EXPECT_EQ(record.at("gameScore"), game().gameScore);
  EXPECT_NEAR(record.at("behaviourGameScore").get<double>(), 40, 0.01);
}

TEST_F(ShoppingList, AttentionAtTheLastMomentRevealsOneEntryOnce) {
  Start({LocationID::B1SL, 2});
  PlayToSee("ListEntry/FocusPoint", Skill::Inattentive);
  // Half a second is left of the entry's 20, so its time-out falls due just after the reveal
  // below.
  driver.RunFor(19.5);
  game().game.ShowRevealedItem();
  // The second call must neither pay again nor spill over to the next entry, which is why the
  // points and the second entry are both checked.
  game().game.ShowRevealedItem();
  PlayFor(driver, Skill::Inattentive, 10);
  EXPECT_EQ(board().ItemAmountlist.text, "Food 1/3");
  EXPECT_EQ(game().gameScore, game().Level().PointsForReveal());
  EXPECT_FALSE(game().game.ShoppingListItems[1]->IsRevealed());
}

// One play passes through all the phases, so PHASES must keep the order in which they come up; a
// phase listed too late would already be over when it is waited for.
TEST_F(ShoppingList, APauseInAnyPhaseLosesNothing) {
  Start({LocationID::B3SL, 5});
  for (const char* phase : PHASES) {
    PlayToSee(phase);
    driver.Tap("Pause");
    // The timer's text is compared only while the timer is on the screen; in the other phases an
    // empty string takes its place on both sides.
    const auto state = [&] {
      return std::tuple(game().gameScore, driver.Sees("Timer") ? board().TimerText.text : "",
                        board().ItemAmountlist.text);
    };
    const auto before = state();
    // Longer than an entry's 20 seconds and the longest look's 60, so a clock that ran on during
    // the pause would show up in any phase.
    driver.RunFor(65);
    EXPECT_TRUE(game().IsPauseState()) << phase;
    EXPECT_EQ(state(), before) << phase;
    driver.Tap("Game_Resume");
  }
  PlayToResults(driver, Skill::Perfect);
  EXPECT_TRUE(game().IsPassed());
  EXPECT_EQ(game().gameScore, PerfectScore());
}

TEST_F(ShoppingList, APlayThatIsGivenUpInAnyPhaseLeavesNothingToTheNext) {
  OpenGame(driver, {LocationID::B3SL, 5});
  for (const char* phase : PHASES) {
    SCOPED_TRACE(phase);
    StartGame(driver);
    PlayToSee(phase);
    driver.Tap("Pause");
    driver.Tap("Game_Menu");
    driver.Tap("Game_Start");
    // Gives anything the abandoned play had still scheduled ten seconds to appear. Even the
    // banner, the first phase, must be absent here.
    driver.RunFor(10);
    for (const char* leftover : PHASES) EXPECT_FALSE(driver.Sees(leftover)) << leftover;
    EXPECT_TRUE(money().MoneyOnScreen().empty());
    PlayToResults(driver, Skill::Perfect);
    // Points carried over from the abandoned play would push the score off the perfect one.
    EXPECT_EQ(std::pair(game().IsPassed(), game().gameScore), std::pair(true, PerfectScore()));
    driver.Tap("Game_PlayAgain");
  }
}

TEST_F(ShoppingList, AnAnswersSignRisesClearOfItsMarkAndOfEveryAnswerInEitherColumn) {
  Start({LocationID::B1SL, 5});
  // The answers fill two columns in turn: even indexes belong to column 0 and odd ones to column
  // 1. With a single right answer among four, both columns hold a wrong one to tap.
  for (const int column : {0, 1}) {
    SCOPED_TRACE(column);
    // Waits until the choices can be pressed, so the second pass does not act on the question
    // already answered.
    PlayUntil(driver, Skill::Perfect, "a question", [&] {
      const Button& first = money().widgets.choices.front().button;
      return first.node().IsActive() && first.interactable;
    });
    const std::vector<AnswerButton>& choices = money().widgets.choices;
    const AnswerButton* wrong = nullptr;
    for (size_t index = column; index < choices.size() && !wrong; index += 2)
      if (choices[index].label.text != game().Question().rightAnswer) wrong = &choices[index];
    ASSERT_NE(wrong, nullptr);
    driver.Tap(wrong->button.node());
    int frames = 0;
    // Looks at the sign on each frame from its first to its last, because it moves and could touch
    // something only halfway up. The loop ends when the remark is gone.
    for (driver.Step(); const Node* remark = driver.Find("Remark"); driver.Step(), ++frames) {
      const Box sign = remark->children().front()->WorldBox();
      EXPECT_FALSE(sign.Overlaps(wrong->mark.node().parent()->WorldBox())) << "frame " << frames;
      for (const AnswerButton& choice : choices)
        EXPECT_FALSE(sign.Overlaps(choice.button.node().WorldBox())) << choice.label.text << ", frame " << frames;
    }
    // Without a sign the loop above would check nothing and still pass.
    EXPECT_GT(frames, 30);
  }
}

// The first look lasts 60 seconds and the second 30. The button comes after 7 seconds in both, and
// the second measurement starts there, so the question is due 53 and 23 seconds later.
TEST_F(ShoppingList, ALookEndsByItsButtonAfterSevenSecondsOrByItsTimeAndNoQuestionCanBeSkipped) {
  Start({LocationID::B1SL, 5});
  const auto secondsUntil = [&](std::string_view name) {
    const double from = driver.clock.Monotonic();
    driver.WaitToSee(name, 61);
    return driver.clock.Monotonic() - from;
  };
  for (const int limit : {60, 30}) {
    PlayToSee("Timer");
    EXPECT_NEAR(secondsUntil("ShoppingList_DoneCounting"), 7, 0.1);
    EXPECT_NEAR(secondsUntil("Question"), limit - 7, 0.1);
    EXPECT_FALSE(driver.Sees("ShoppingList_DoneCounting"));
    const int before = game().gameScore;
    std::vector<Node*> right, wrong;
    for (const AnswerButton& choice : money().widgets.choices)
      (choice.label.text == game().Question().rightAnswer ? right : wrong).push_back(&choice.button.node());
    driver.Tap(*wrong.at(0));
    // Tapping the right answer straight after the wrong one must change nothing: the score drops
    // by one decrement and gains no points.
    driver.TapAt(right.at(0)->WorldPosition());
    EXPECT_EQ(game().gameScore, before - game().Level().decrementAmount);
  }
  // The amounts drawn do not include the extra piece, hence the one more on the screen. It was
  // added last, so back() finds it.
  const MoneyAmounts& drawn = money().Amounts();
  EXPECT_EQ(std::ssize(money().MoneyOnScreen()), drawn.coinsCount() + drawn.moneyNotesAmount() + 1);
  EXPECT_TRUE(money().MoneyOnScreen().back()->isRandomItem);
}

TEST_F(ShoppingList, APieceStaysWhereItIsDroppedButGlidesBackWhenFlickedOverAnEdge) {
  MoneyObj& note = StartAtTheTable();
  Hold(note);
  driver.Release();
  const Vec2 dropped = note.node().WorldPosition();
  EXPECT_LT(glm::distance(dropped, money().widgets.table.WorldBox().At({0.5f, 0.7f})), 1);

  Hold(note);
  // The release itself carries the new position, with no move before it, so the piece jumps over
  // the edge in the moment it is let go.
  driver.Send({InputEvent::Type::PointerUp, {1270, 500}});
  EXPECT_TRUE(note.IsOutOfBounds());
  EXPECT_FALSE(MoneyObj::isDragging());
  driver.RunFor(0.55);
  EXPECT_FALSE(note.IsOutOfBounds());
  EXPECT_LT(glm::distance(note.node().WorldPosition(), dropped), 1);
}

// The pause is checked before the game resumes, since the hold must end at once. The reset comes
// last in the list, and after it only the static flag is read, not the note.
TEST_F(ShoppingList, ACancelledTouchAPauseAndARestartEachLetGoOfThePiece) {
  MoneyObj& note = StartAtTheTable();
  const Action interruptions[] = {
      [&] { driver.Send({InputEvent::Type::PointerCancel}); },
      [&] {
        game().inActivityMenu.Pause();
        EXPECT_FALSE(MoneyObj::isDragging());
        driver.Tap("Game_Resume");
      },
      [&] { money().ResetMoneyManagementValues(); },
  };
  for (const Action& interrupt : interruptions) {
    Hold(note);
    ASSERT_TRUE(note.selected());
    interrupt();
    EXPECT_FALSE(MoneyObj::isDragging());
  }
}

TEST_F(ShoppingList, TheReturnToSavedPlacesMovesOnlyPiecesThatHaveOne) {
  MoneyObj& note = StartAtTheTable();
  const Vec2 saved = note.node().rect.position;
  money().SaveMoneyLocation();
  Hold(note);
  driver.Release();
  // This coin arrives after the places were saved, so it has none to return to and must stay at
  // the spawn position.
  money().CofigureCentavo(10, false);
  money().MoneyReturn();
  driver.WaitFor("the money to lie still", [&] { return !money().IsMoving(); });
  EXPECT_EQ(note.node().rect.position, saved);
  EXPECT_EQ(money().MoneyOnScreen().back()->node().rect.position, money().widgets.spawnPosition);
}

// The list holds three goods. The fourth tap finds the basket full and is ignored; tapping the
// wrong good again takes it out, which leaves 2/3 and a locked checkout. Another wrong good then
// fills the basket, so exactly one entry, wanted[2], ends up marked as forgotten.
TEST_F(ShoppingList, TheBasketTakesAsManyGoodsAsTheListHasAndEachEntryIsMarked) {
  Start({LocationID::B3SL, 2});
  PlayToSee("ShoppingList_Checkout");
  std::vector<AddToCartButton*> wanted, others;
  for (AddToCartButton* good : board().BuyButtons) (game().game.IsOnList(*good) ? wanted : others).push_back(good);
  ASSERT_EQ(wanted.size(), 3u);
  for (const AddToCartButton* good : {wanted[0], wanted[1], others[0], wanted[2]}) driver.Tap(good->node());
  EXPECT_FALSE(wanted[2]->Selected());
  driver.Tap(others[0]->node());
  EXPECT_FALSE(board().ProceedToCheckout.interactable);
  EXPECT_EQ(board().basket.count.text, "2/3");
  driver.Tap(others[1]->node());
  driver.Tap("ShoppingList_Checkout");

  driver.WaitToSee("Banner");
  for (const Handle<ShoppingListItem>& entry : game().game.ShoppingListItems) {
    const bool forgotten = entry->Pair() == wanted[2]->Pair();
    EXPECT_EQ(entry->widgets.wrongObj.node().IsActive(), forgotten);
    EXPECT_EQ(entry->widgets.correctObj.node().IsActive(), !forgotten);
  }
  EXPECT_FALSE(game().IsPassed());
}

TEST_F(ShoppingList, APictureIsAdjustedFromItsOriginalSizeEveryTime) {
  OpenGame(driver, {LocationID::B3SL, 1});
  AddToCartButton& button = *board().BuyButtons.front();
  const GoodPicture& picture = button.widgets.icon;
  const Vec2 icon = picture.icon.node().rect.size, topping = picture.topping.node().rect.size;
  // Runs twice because an adjustment based on the current size would add up, to 8 narrower and 20
  // taller. Note the signs: widthReduce takes from the icon's width, while heightReduce adds to
  // the topping's height.
  for (int replay = 0; replay < 2; ++replay) button.Setup({.widthReduce = 4}, ItemSetup{.heightReduce = 10});
  EXPECT_EQ(picture.icon.node().rect.size, icon - Vec2(4, 0));
  EXPECT_EQ(picture.topping.node().rect.size, topping + Vec2(0, 10));
}

}  // namespace

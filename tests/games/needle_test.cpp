/*
 * Checks needle threading from the limits of the eye and the swing of the thread up to whole
 * games. The first two tests calculate without a game. The others open one through the driver and
 * follow its rounds by the threading button, which becomes pressable when the thread can be sent
 * and stops being so once it is pressed. They cover the pass mark, pausing, restarting and the
 * results at the different levels.
 */
#include <gmock/gmock.h>

#include "games/attention/needle/needle_activity.h"
#include "tests/drive/game_steps.h"

namespace {

using namespace NeedleThreading;
using Game = BrainTrainingActivity_TailorShop;

// Waiting for true and then for false takes the player through one press, which is how the tests
// below count rounds.
void PlayUntilPressable(Driver& driver, Skill skill, bool pressable) {
  PlayUntil(driver, skill, "the button's change",
            [&] { return driver.Get<Game>().ui.threadingButton.IsPressable() == pressable; });
}

TEST(NeedleEye, IncludesBothOfItsLimits) {
  for (const auto& [height, hit] : {std::pair{-1.09f, true}, {0.16f, true}, {-1.1f, false}, {0.17f, false}})
    EXPECT_EQ(IsHit(height), hit) << height;
}

// Fifty frames of 0.02 seconds make each step one second long. The first two steps widen the
// radius to 3 and 4, and the third shows that it stops there, as the speed does at the round's
// unfocused 2.5. With focus the speed falls by one to 1.5 and stays at that lower limit.
TEST(NeedleSwing, WidensAndQuickensByOneASecondWithoutFocusAndCalmsWithIt) {
  const TailorShopLevelRow round{.focusedthreadSpeed = 1.5f, .unfocusedthreadSpeed = 2.5f};
  struct Step {
    bool focused;
    float radius, speed;
  };
  Swing swing;
  for (const Step step : {Step{false, 3, 2}, {false, 4, 2.5f}, {false, 4, 2.5f}, {true, 3, 1.5f}, {true, 2, 1.5f}}) {
    for (int frame = 0; frame < 50; ++frame) swing.Advance(0, step.focused, round, 0.02f);
    EXPECT_NEAR(swing.rotationRadius, step.radius, 1e-3);
    EXPECT_NEAR(swing.threadSpeed, step.speed, 1e-3);
  }
}

TEST(NeedleGame, ThePassMarkIsCountedInHitsAndAStampIsStuckOnItsPlace) {
  Driver driver;
  // Four hits of ten fail and five pass, so these two counts lie on either side of the mark.
  for (const int hits : {4, 5}) {
    OpenGame(driver, {LocationID::C3BE, 1, true});
    StartGame(driver);
    const Game& game = driver.Get<Game>();
    for (int round = 0; round < hits; ++round) {
      PlayUntilPressable(driver, Skill::Perfect, true);
      PlayUntilPressable(driver, Skill::Perfect, false);
      // Gives the thread time to arrive before its place is compared.
      driver.RunFor(1);
      EXPECT_LT(glm::distance(game.ThreadPosition(), {2.5f, Game::STAMP_Y}), 1e-4);
    }
    PlayToResults(driver, Skill::Wrong);
    EXPECT_TRUE(driver.SeesText(fmt::format("{}/10", hits))) << driver.DescribeScreen();
    const Json record = LastUploadedGame(driver);
    EXPECT_EQ(record["isPassed"], hits == 5);
    EXPECT_EQ(record["gameScore"], hits * 10);
    EXPECT_NEAR(record["behaviourGameScore"].get<double>(), hits * 10, 1e-3);
  }
}

TEST(NeedleGame, FocusZoomsInAPauseHoldsTheThreadAndANewStartDropsTheRoundUnderWay) {
  Driver driver;
  OpenGame(driver, {LocationID::C1BE, 3, true});
  StartGame(driver);
  const Game& game = driver.Get<Game>();
  // Without attention the camera keeps its full view of 5, which is the starting point for the
  // zoom measured below.
  PlayUntilPressable(driver, Skill::Inattentive, true);
  EXPECT_FLOAT_EQ(game.ui.cam.view.size, 5);
  PlayUntil(driver, Skill::Perfect, "focus", [&] { return game.ui.cam.view.size < 5; });
  PlayUntilPressable(driver, Skill::Perfect, true);
  driver.RunFor(4);
  EXPECT_NEAR(game.ui.cam.view.size, 3, 0.05);

  // The button has just been pressed, so the thread is under way when the game is paused.
  PlayUntilPressable(driver, Skill::Perfect, false);
  driver.Tap("Pause");
  // The position is read after the pause is tapped, and it must be exactly the same 5 seconds
  // later.
  const Vec2 held = game.ThreadPosition();
  driver.RunFor(5);
  EXPECT_EQ(game.ThreadPosition(), held);
  driver.Tap("Game_Menu");
  PlayToResults(driver, Skill::Wrong);
  // The hit that was under way in the abandoned attempt must not be counted in the new one.
  EXPECT_EQ(std::pair(game.correctRounds, game.gameScore), std::pair(0, 0));
}

TEST(NeedleGame, IsOpenedFromTheDebugToolsAndStaysThroughARestart) {
  DriverOptions options;
  options.config.accessCode = "2468";
  Driver driver(options);
  OpenGame(driver, {LocationID::C1BE});
  for (int tap = 0; tap < 5; ++tap) driver.Tap("Emblem");
  driver.Fill("AccessCode_Hint", "2468");
  driver.PressKey(Key::Enter);
  // Three turns lead to the fourth page, where the needle buttons are.
  for (int page = 1; page < 4; ++page) driver.Tap("DebugTools/NextPage");
  driver.Tap("NeedleC2BE");
  driver.WaitForScene(SCENE::C2BE_BBQPit);
  StartGame(driver);
  driver.Tap("Pause");
  // A restart goes back to the start menu of the same scene. The count of 10/10 at the end shows
  // that it is still needle threading and not the other game of this place.
  driver.Tap("Game_Restart");
  driver.WaitToSee("StartMenu");
  driver.WaitForScene(SCENE::C2BE_BBQPit);
  PlayToResults(driver, Skill::Perfect);
  EXPECT_TRUE(driver.SeesText("10/10") && driver.SeesText("Results_Passed")) << driver.DescribeScreen();
}

TEST(NeedleGame, ThePerfectPlayerPassesEveryLevelAndTheWrongOneNone) {
  Driver driver;
  for (int level = 1; level <= MAX_LEVEL; ++level) {
    for (const Skill skill : {Skill::Wrong, Skill::Perfect}) {
      // The remainder moves on by one location with each level, so the levels are spread over the
      // places of the category.
      OpenGame(driver, {LocationOf(level % LOCATION_SET_COUNT, Category::Sustained_Attention), level, true});
      PlayToResults(driver, skill);
      EXPECT_EQ(TheGame().levelPlayed, level);
      // The hits are checked as well as the result, since a pass alone would already be reached
      // with half of them.
      EXPECT_EQ(driver.Get<Game>().correctRounds, skill == Skill::Perfect ? ROUNDS : 0) << "level " << level;
      EXPECT_EQ(LastUploadedGame(driver)["isPassed"], skill == Skill::Perfect) << "level " << level;
    }
  }
  EXPECT_THAT(driver.problems, testing::IsEmpty());
}

}  // namespace

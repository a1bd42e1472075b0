// What holds for the games alike.
#include <gmock/gmock.h>

#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/game_steps.h"
#include "training/session/category.h"
#include "training/session/level_table.h"
#include "training/session/session_manager.h"

namespace {

using enum LocationID;
using State = BrainTrainingActivity::State;

// The other games have such a test of their own, which also checks their scores.
class EveryLevel : public testing::TestWithParam<LocationID> {};

// Opens the game anew for each skill, so the uploaded result depends on the answers alone. The
// driver is shared by all levels of a place, and its problems are checked once at the end.
TEST_P(EveryLevel, IsPassedByThePerfectPlayerAndNotByTheWrongOne) {
  Driver driver;
  for (int level = 1; level <= MAX_LEVEL; ++level) {
    for (const Skill skill : {Skill::Wrong, Skill::Perfect}) {
      OpenGame(driver, {GetParam(), level});
      PlayToResults(driver, skill);
      EXPECT_EQ(TheGame().levelPlayed, level);
      EXPECT_EQ(LastUploadedGame(driver)["isPassed"], skill == Skill::Perfect) << "level " << level;
    }
  }
  EXPECT_THAT(driver.problems, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, EveryLevel, testing::Values(A1SR, A2SR, A3SR, F1WW, F2WW, F3WW));

// In the demo, with no account and no devices.
class EveryGame : public testing::TestWithParam<GameSetup> {
 protected:
  void Open(bool debugPlay) {
    EnterDemo(driver);
    // The devices and the session's choices are set before the scene is loaded, so that they are
    // in place when the game starts.
    ApplicationManager::instance->useVudozIder = ApplicationManager::instance->controlBikeViaSensor = false;
    SessionManager& session = *SessionManager::instance;
    session.StartNewSession();
    session.isDebugPlay = debugPlay;
    session.playsNeedleThreading = GetParam().needle;
    const SCENE scene = GameSceneOf(GetParam().location);
    SceneLoader::instance->LoadScene(scene, SCENE::CurrentScene, true);
    driver.WaitForScene(scene);
  }

  // Shared ending of both tests below. The level is passed in because the demo plays level 2 and
  // debug play level 6.
  void ExpectAPassThatIsNotRecorded(int level) {
    EXPECT_TRUE(driver.Sees("Results"));
    // The demo's results name the place of its task, as a session's do; a game played without a task names none.
    const Task* task = TheGame().taskDetails;
    if (task && GetParam().location != D1SS)
      EXPECT_TRUE(driver.SeesText(task->locationName)) << driver.DescribeScreen();
    EXPECT_TRUE(TheGame().IsPassed());
    EXPECT_GT(TheGame().gameScore, 0);
    EXPECT_EQ(TheGame().levelPlayed, level);
    // LastUploadedGame throws when it finds no record, and here that is the wanted outcome.
    EXPECT_THROW(LastUploadedGame(driver), DriveError);
    EXPECT_THAT(driver.problems, testing::IsEmpty());
  }

  Driver driver;
};

// Plays in slices of 0.1 seconds with a pause of 0.3 after each, so that a pause falls into nearly
// any moment of the game.
TEST_P(EveryGame, IsWonInTheDemoThoughItIsPausedAllTheTime) {
  Open(false);
  StartGame(driver);
  for (;;) {
    PlayFor(driver, Skill::Perfect, 0.1);
    // This comes before the pause, so that a game that has just ended is not paused on its way to
    // the results.
    if (!TheGame().IsPlayState()) break;
    // Ends the loop if the game stops making progress, and tells which screen it was on.
    ASSERT_LT(TheGame().TimePlayed(), 400) << "stuck at " << driver.DescribeScreen();
    TheGame().inActivityMenu.Pause();
    driver.RunFor(0.3);
    TheGame().inActivityMenu.Resume();
  }
  PlayToResults(driver, Skill::Perfect);
  ExpectAPassThatIsNotRecorded(2);
}

TEST_P(EveryGame, IsWonInDebugPlayWithoutATaskAfterAttemptsThatWereGivenUp) {
  Open(true);
  ASSERT_EQ(TheGame().taskDetails, nullptr);
  // The different lengths give up the game at different stages, to show that nothing left over
  // from one attempt spoils the next.
  for (const double seconds : {2, 9, 13, 18, 24}) {
    StartGame(driver);
    PlayFor(driver, Skill::Perfect, seconds);
    // A short game can be over within the time given. It is then no longer possible to give it up,
    // and the call after the loop takes it to its results.
    if (!TheGame().IsPlayState()) break;
    TheGame().inActivityMenu.Pause();
    driver.Tap("PauseMenu/Game_Menu");
    driver.RunFor(3);
    ASSERT_EQ(TheGame().CurrentState(), State::Menu);
  }
  PlayToResults(driver, Skill::Perfect);
  ExpectAPassThatIsNotRecorded(6);
}

// Open reads the location and the needle flag of a setup but not its level.
INSTANTIATE_TEST_SUITE_P(All, EveryGame,
                         testing::Values(GameSetup{A1SR}, GameSetup{B2SL}, GameSetup{C3BE}, GameSetup{C2BE, 1, true},
                                         GameSetup{D1SS}, GameSetup{E2FG}, GameSetup{F3WW}),
                         [](const auto& game) {
                           // Test names may hold letters and digits but no spaces or dashes, so
                           // the needle variant is marked by a plain suffix.
                           return fmt::format("{}{}", LocationName(game.param.location),
                                              game.param.needle ? "Needle" : "");
                         });

}  // namespace

/*
 * Plays the flower game through its real scene, with a driver that taps and lets time pass at a
 * chosen skill. A test opens a location and level, plays on to a step or a visible node,
 * interferes there, and then checks score, board and uploaded record. The expected scores come
 * from the same level tables that the game uses, so a change in the tables does not break them.
 * Only the few tests with literal points depend on the values of their level.
 */
#include <set>

#include "games/attention/garden/garden_activity.h"
#include "games/attention/garden/garden_scene.h"
#include "tests/drive/game_steps.h"

namespace FlowerGarden {
namespace {

using Game = BrainTrainingActivity_FlowerGarden;
using Step = Game::LEVELSTATE;

// Every seed and every watering, without the focus steps.
int PointsForMoves(int level) {
  // Counts one move for each plot and one for each watering in all rounds, then multiplies by the
  // level's points for a right move. The result is the full score less the focus steps.
  const Tables tables = OrThrow(LoadTables());
  int moves = 0;
  for (int round = 0; round < ROUNDS_PER_LEVEL; ++round)
    moves += tables.levels.At(level, round).Plots() + tables.levels.At(level, round).waterNeeded;
  return moves * tables.levels.At(level).incrementPoints;
}

class GardenPlay : public testing::Test {
 protected:
  void Begin(LocationID location, int level) {
    OpenGame(driver, {location, level});
    StartGame(driver);
  }
  // Stops as soon as the step is reached, so the test can interfere at its very start.
  void PlayTo(Step step, Skill skill = Skill::Perfect) {
    PlayUntil(driver, skill, "the step", [&] { return game().LevelState() == step; });
  }
  void PlayTo(const Node& node, Skill skill = Skill::Perfect) {
    PlayUntil(driver, skill, node.name, [&] { return node.IsActive(); });
  }
  // Takes a data member such as &Soil::b_water as well as a lambda. It throws when nothing
  // matches, which ends the test with a message instead of a bad reference.
  Soil& FindPlot(const std::function<bool(const Soil*)>& wanted) {
    const auto found = std::ranges::find_if(board().Plots(), wanted);
    if (found == board().Plots().end()) throw DriveError("The board has no such plot.");
    return **found;
  }

  // The game is looked up anew on each call, because opening another one replaces the scene.
  Game& game() { return driver.Get<Game>(); }
  GardenBoard& board() { return game().widgets.board; }
  FlowerGardenFocusBehavior& focus() { return game().widgets.focusBehavior; }

  Driver driver;
};

class GardenPlace : public GardenPlay, public testing::WithParamInterface<LocationID> {};

TEST_P(GardenPlace, ThePerfectPlayerPassesAndTheWrongOneFailsAtEveryLevel) {
  // A single driver goes through all levels, so a problem noted at any of them shows in the check
  // at the end.
  for (int level = 1; level <= MAX_LEVEL; ++level) {
    SCOPED_TRACE(level);
    OpenGame(driver, {GetParam(), level});
    PlayToResults(driver, Skill::Wrong);
    EXPECT_FALSE(game().IsPassed());
    EXPECT_TRUE(driver.SeesText("Results_Fail"));

    // The perfect game follows the failed one in the same scene, so anything left over from the
    // failure would spoil its score.
    driver.Tap("Game_PlayAgain");
    PlayToResults(driver, Skill::Perfect);
    EXPECT_TRUE(game().IsPassed());
    EXPECT_EQ(game().levelPlayed, level);
    // Each of the six focus steps scores exactly once.
    EXPECT_EQ(game().gameScore, PointsForMoves(level) + 6 * game().IncrementPoints());
  }
  EXPECT_THAT(driver.problems, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, GardenPlace, testing::Values(LocationID::E1FG, LocationID::E2FG, LocationID::E3FG));

TEST_F(GardenPlay, TheInattentivePlayerWaitsTwentySecondsOfPlayAndPassesWithoutTheFocusPoints) {
  Begin(LocationID::E1FG, 1);
  PlayUntil(driver, Skill::Inattentive, "the focus step", [&] { return focus().isFocusNeeded; });
  // 10 s and 9 s of play make 19 of the 20, so one second is left on display. The 30 s of the
  // pause must not count. Two more seconds pass the limit.
  driver.RunFor(10);
  driver.Tap("Pause");
  driver.RunFor(30);
  driver.Tap("Game_Resume");
  driver.RunFor(9);
  EXPECT_TRUE(driver.SeesText("1s"));
  driver.RunFor(2);
  EXPECT_TRUE(driver.SeesText("Garden_FocusFailed"));
  EXPECT_TRUE(FindPlot(&Soil::b_water).widgets.water.node().IsActive());

  PlayToResults(driver, Skill::Inattentive);
  const Json record = LastUploadedGame(driver);
  EXPECT_EQ(record["isPassed"], true);
  // A missed focus step adds nothing and costs nothing. The level is passed on its moves alone,
  // and the behaviour scores stay at 100.
  EXPECT_EQ(record["gameScore"], PointsForMoves(1));
  EXPECT_EQ(record["eegScore"], 0);
  for (const char* score : {"behaviourGameScore", "behaviourMemoryScore", "behaviourDecisionScore"})
    EXPECT_EQ(record[score], 100) << score;
  EXPECT_EQ(record["behaviourInfo"]["Game_Id"], static_cast<int>(LocationID::E1FG));
  EXPECT_EQ(record["behaviourInfo"]["Flowers_Bloomed"], 12);
}

TEST_F(GardenPlay, AWrongSeedIsLostAndASecondWateringIsWrong) {
  Begin(LocationID::E3FG, 2);
  PlayTo(board().widgets.seedTool);
  // SeedsLeft serves as the condition: the first flower with a seed left is taken.
  Flower& flower = **std::ranges::find_if(board().widgets.flowerButtons, &Flower::SeedsLeft);
  Soil& unsuited = FindPlot([&](const Soil* plot) { return !flower.Accepts(plot->mySoil); });
  driver.Tap(unsuited.node());
  EXPECT_EQ(board().SeedsLeft(), 6) << "no seed is in hand";
  driver.Tap(flower.node());
  driver.Tap(unsuited.node());
  EXPECT_EQ(board().SeedsLeft(), 5);
  // The 10 points were there before any seed was planted and come from the first focus step; the
  // wrong seed takes off 5.
  EXPECT_EQ(game().gameScore, 10 - 5);
  EXPECT_FALSE(unsuited.b_planted);
  EXPECT_TRUE(unsuited.widgets.topping.node().IsActive());

  PlayUntil(driver, Skill::Perfect, "the watering", [&] { return game().IsWatering(); });
  driver.RunFor(0.5);
  const int before = game().gameScore;
  // The first tap waters the plot for 10 points. The second finds it no longer thirsty and costs
  // 5, but still uses up water, so nothing is left for the third.
  Soil& thirsty = FindPlot(&Soil::b_water);
  driver.Tap(thirsty.node());
  driver.Tap(thirsty.node());
  driver.Tap(FindPlot(&Soil::b_water).node());
  EXPECT_EQ(game().gameScore, before + 10 - 5) << "the third tap finds the tin empty";
  PlayTo(Step::ROUND_END_BANNER);
  // The banner's text is on screen one step after the state has changed.
  driver.Step();
  EXPECT_TRUE(driver.SeesText("Game_RoundEnd"));
  PlayToResults(driver, Skill::Perfect);
  // The lost seed cannot be made up for by playing the rest perfectly.
  EXPECT_FALSE(game().IsPassed());
}

TEST_F(GardenPlay, ATapOutsideTheWateringGivesNoWaferAway) {
  Begin(LocationID::E3FG, 1);
  PlayTo(Step::SHOW_WATER_REQUIREMENT);
  Soil& thirsty = FindPlot(&Soil::b_water);
  driver.Tap(thirsty.node());
  EXPECT_FALSE(thirsty.widgets.watered.node().IsActive());
  EXPECT_TRUE(thirsty.b_water);
}

TEST_F(GardenPlay, EachPlotGrowsTheFlowerOfItsSeedHoweverTheButtonsAreSorted) {
  Begin(LocationID::E1FG, 10);
  PlayTo(Step::SHOW_ROUND_RESULT);
  // Gives the flowers time to reach their last picture, the one ending in 3.
  driver.RunFor(2);
  for (const Soil* plot : board().Plots())
    EXPECT_EQ(plot->widgets.flower.picture, fmt::format("garden/flower_grow_{}_3", *plot->allocated));
}

TEST_F(GardenPlay, APauseAtAnyMomentLosesNothing) {
  Begin(LocationID::E2FG, 1);
  // Pauses after every tenth of a second of play, so the whole first round is interrupted at close
  // intervals. The limit on the time played ends the test if a pause ever stops the game from
  // going on.
  while (game().CurrentRound() == 1) {
    PlayFor(driver, Skill::Perfect, 0.1);
    driver.Tap("Pause");
    driver.RunFor(0.6);
    driver.Tap("Game_Resume");
    ASSERT_LT(game().TimePlayed(), 90) << "stuck in step " << static_cast<int>(game().LevelState());
  }
  PlayToResults(driver, Skill::Perfect);
  EXPECT_EQ(game().gameScore, PointsForMoves(1) + 6 * game().IncrementPoints());
}

TEST_F(GardenPlay, AGameGivenUpInAnyStepStartsAfresh) {
  Begin(LocationID::E1FG, 1);
  // These pointers are taken once and used after each restart, so leaving through the menu has to
  // keep the scene and reset it, not build it anew.
  for (Node* shown :
       {&focus().widgets.focusImage, &game().widgets.proceedToplantButton.node(), &board().widgets.seedTool,
        &focus().widgets.stream, &focus().widgets.focusWateringTextObj.node(), &board().widgets.wateringObj}) {
    PlayTo(*shown);
    driver.Tap("Pause");
    driver.Tap("PauseMenu/Game_Menu");
    StartGame(driver);
    driver.RunFor(2);
    EXPECT_FALSE(shown->IsActive()) << shown->name;
    EXPECT_FALSE(focus().widgets.waterInstructionObj.IsActive()) << shown->name;
    EXPECT_EQ(game().LevelState(), Step::ROUND_SETUP) << shown->name;
  }
  PlayToResults(driver, Skill::Perfect);
  EXPECT_EQ(game().gameScore, PointsForMoves(1) + 6 * game().IncrementPoints());
}

TEST_F(GardenPlay, ARoundWithoutThirstyPlotsIsOnlyPlanted) {
  OpenGame(driver, {LocationID::E1FG, 1});
  Tables tables = OrThrow(LoadTables());
  // The tables are a local copy, and the scene is built from them in place of the one just opened.
  for (FlowerGardenLevelRow& round : tables.levels.rows) round.waterNeeded = 0;
  driver.ShowAlone([&](Node& root) { BuildScene(root, LocationID::E1FG, tables); });
  StartGame(driver);
  std::set<Step> steps;
  PlayUntil(driver, Skill::Perfect, "its end", [&] {
    // The step is noted before the end is tested, so the last one is included. The set sorts by
    // enum value, and that is the order expected below.
    steps.insert(game().LevelState());
    return !game().IsPlayState();
  });
  EXPECT_THAT(steps,
              testing::ElementsAre(Step::ROUND_SETUP, Step::PLANTING, Step::SHOW_ROUND_RESULT, Step::ROUND_END_BANNER));
  EXPECT_TRUE(game().IsPassed());
}

}  // namespace
}  // namespace FlowerGarden

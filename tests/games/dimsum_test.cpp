/*
 * Checks the dim sum game's tally and pass mark as plain calculations, then whole games through
 * the driver. The full game plays twelve dishes with two planned mistakes and compares the
 * uploaded record with the scores that follow from them. The last test reads the screens at two
 * other stalls to see that the wording fits what they serve.
 */
#include <gmock/gmock.h>

#include "games/attention/dimsum/dimsum_activity.h"
#include "tests/drive/game_steps.h"

namespace {

using namespace DimsumEatery;
using Game = BrainTrainingActivity_DimsumEatery;

TEST(DimsumTally, RemarksRiseWithARunAndOnlyRunsOfTwoCountAsCombos) {
  Tally tally;
  std::string remarks;
  // The runs of right answers are 3, 1 and 2 long. The single one is no combo, which leaves 3 + 2
  // = 5 answers in 2 combos. Right answers come 1.333 seconds after the one before and wrong ones
  // 9, so a speed of 1.33 shows that wrong answers are left out.
  Seconds now = 0;
  for (const char answer : std::string("+++------+-++"))
    remarks += (answer == '+' ? tally.AddCorrect(now += 1.333f) : tally.AddWrong(now += 9)) + " ";
  // No wrong answer follows the last run of two, so it has to be closed by hand to be counted.
  tally.CloseCombo();
  EXPECT_EQ(remarks,
            "Correct Correct1 Correct2 Wrong Wrong1 Wrong2 Wrong3 Wrong4 Wrong4 Correct Wrong Correct Correct1 ");
  EXPECT_EQ(std::tuple(tally.totalCombo, tally.comboBreaks, tally.highestCombo), std::tuple(5, 2, 3));
  EXPECT_EQ(tally.SpeedOfProcessing(), 1.33);
  EXPECT_EQ(Tally().SpeedOfProcessing(), -1);
}

// The second row gives 9 * 10 * 55% = 49.5, which is cut to 49 and not rounded up.
TEST(DimsumLevel, ThePassMarkIsCutToAWholeScore) {
  EXPECT_EQ((DimsumEateryLevelRow{.dimsumToClear = 10, .incrementPoints = 10, .passingPercentage = 70}.PassingScore()),
            70);
  EXPECT_EQ((DimsumEateryLevelRow{.dimsumToClear = 9, .incrementPoints = 10, .passingPercentage = 55}.PassingScore()),
            49);
}

TEST(DimsumGame, EachPlateIsAskedAtTheFrontWithTheLevelsNumberCoveredAndTheRecordTellsTheAnswers) {
  Driver driver;
  OpenGame(driver, {LocationID::A2SR, 3});
  StartGame(driver);
  const Game& game = driver.Get<Game>();
  std::optional<Vec2> front;
  for (int dish = 0; dish < 12; ++dish) {
    driver.WaitFor("a question", [&] { return game.IsWaitingForAnswer(); });
    driver.Step(2);
    const auto& plates = game.PlatesOnScreen();
    // Six plates show until fewer dishes are left: at dish 7 there are 12 - 7 = 5, and at the last
    // one a single, covered plate.
    ASSERT_EQ(plates.size(), std::min(6, 12 - dish));
    EXPECT_EQ(std::ranges::count_if(plates, &DimsumPlate::IsCovered), std::min(2, 12 - dish));
    if (!front) front = plates.front()->node().rect.position;
    EXPECT_EQ(plates.front()->node().rect.position, front);
    // Mistakes at dishes 3 and 5, counted from 0, leave runs of 3, 1 and 6. That makes 9 answers
    // in 2 combos, an average of 4.5, and 10 right answers of 12, which is the 83 for memory.
    PlayUntil(driver, dish == 3 || dish == 5 ? Skill::Wrong : Skill::Perfect, "an answer",
              [&] { return !game.IsWaitingForAnswer(); });
  }
  PlayToResults(driver, Skill::Perfect);

  const Json record = LastUploadedGame(driver);
  const Json expected{{"gameId", "A2SR"},
                      {"isPassed", true},
                      {"gameScore", 200},
                      {"eegScore", 100},
                      {"behaviourAttentionScore", 75},
                      {"behaviourMemoryScore", 83}};
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(record.value(key, Json()), value) << key;
  EXPECT_THAT(DumpJson(record),
              testing::ContainsRegex("Game_Id.*6.*Game_Level.*3.*Speed_Of_Processing.*Total_Sushi_In_Combo[^0-9]*9"
                                     ".*Average_Combo[^0-9]*4.5.*Continuous_Correct_Recalls[^0-9]*6"
                                     ".*Num_Of_Wrong_Recalls[^0-9]*2.*Plates_Hidden[^0-9]*2"));
}

TEST(DimsumGame, TheFruitStallAndTheBakerySpeakOfWhatTheyServeFromTheHowToToTheResults) {
  Driver driver;
  for (const auto& [location, served] : {std::pair{LocationID::A2SR, "fruit"}, {LocationID::A3SR, "bake"}}) {
    SCOPED_TRACE(served);
    OpenGame(driver, {location});
    std::string read;
    driver.Tap("StartMenu/Game_HowToPlay");
    // Reads the current page before looking for the next one, so the last page is included.
    for (;;) {
      read += driver.DescribeScreen();
      if (!driver.Sees("NextPage")) break;
      driver.Tap("NextPage");
    }
    driver.Tap("Game_GotIt");
    StartGame(driver);
    driver.RunFor(1);
    read += driver.DescribeScreen();
    PlayToResults(driver, Skill::Perfect);
    read += driver.DescribeScreen();
    EXPECT_THAT(read, testing::HasSubstr(served));
    // The space before "lid" keeps words that merely end in it, such as "solid", from matching.
    EXPECT_THAT(read, testing::Not(testing::ContainsRegex("[Dd]ish| lids?[ .]"))) << read;
  }
}

}  // namespace

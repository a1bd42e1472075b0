/*
 * Plays the three games of sustained focus and checks their clock, their scoring of runs and the
 * movement of their machines. Open starts a game at a location and returns its machine once the
 * clock begins. The tests then alternate focus and lapses, through the headband with PlayFor or
 * directly in the reader with Hold, and read the machine's public state. A run is an unbroken
 * stretch of focus; the longest and the total are tracked apart.
 */
#include <gmock/gmock.h>

#include "games/attention/sustained/grill_handler.h"
#include "games/attention/sustained/machine_handler.h"
#include "games/attention/sustained/sewing_machine_handler.h"
#include "games/attention/sustained/sustained_activity.h"
#include "tests/drive/game_steps.h"

namespace {

using Game = BrainTrainingActivity_CGames;
using Sewing = TailorShop::SewingMachineHandler;

// Through the banner, to the start of the clock.
GameBaseC& Begin(Driver& driver, Skill skill) {
  StartGame(driver);
  GameBaseC& machine = driver.Get<Game>().Game;
  // The banner belongs to the start but not to the time played, so tests that measure seconds must
  // begin after it.
  PlayUntil(driver, skill, "the machine's start", [&] { return machine.GameState != GameBaseC::STATE::NONE; });
  return machine;
}

template <class Machine>
Machine& Open(Driver& driver, LocationID location, Skill skill) {
  OpenGame(driver, {location});
  // Casting to a reference throws if the location runs another kind of machine, so a wrong pairing
  // ends the test here.
  return dynamic_cast<Machine&>(Begin(driver, skill));
}

// For exactly that long in the reader's eyes, however late the headband reports the change.
void Hold(Driver& driver, bool focused, double seconds) {
  const Skill skill = focused ? Skill::Perfect : Skill::Inattentive;
  VudoziderAttentionReader& reader = TheGame().inActivityMenu.attentionBarReader;
  // A paused reader keeps the value set below instead of following the headband. Hold does not
  // resume it, so the value also lasts beyond the given seconds.
  reader.Pause(true);
  reader.currentAttention = focused;
  PlayFor(driver, skill, seconds);
}

TEST(SustainedClock, ShowsMinutesAndWholeSeconds) {
  // Fractions are cut off, not rounded: 59.9 seconds still read 00:59.
  for (const auto& [time, text] : {std::pair{180.f, "03:00"}, {59.9f, "00:59"}, {61.f, "01:01"}, {0.f, "00:00"}})
    EXPECT_EQ(Game::FormatTime(time), text);
}

class SustainedPlace : public testing::TestWithParam<LocationID> {};

// The runs last 20 and 75 seconds, and the last one covers the 30 that remain of 180 after 20 + 10
// + 75 + 45. The longest is therefore 75, which is also the game score, and the total 125, or 2
// minutes 5 seconds.
TEST_P(SustainedPlace, APatternOfFocusAndLapsesGivesItsLongestRunTotalAndRecord) {
  Driver driver;
  const auto& machine = Open<GameBaseC>(driver, GetParam(), Skill::Inattentive);
  // Half a frame less keeps rounding from stretching a part by a whole frame.
  for (const auto& [focused, seconds] : {std::pair{true, 20}, {false, 10}, {true, 75}, {false, 45}})
    PlayFor(driver, focused ? Skill::Perfect : Skill::Inattentive, seconds - Driver::FRAME / 2);
  // The last run is still going when the time is up.
  Hold(driver, true, 1);
  // 150 seconds of the pattern and one of the last run leave about 29 of the 180 on the clock.
  EXPECT_TRUE(driver.SeesText("00:28") || driver.SeesText("00:29")) << driver.DescribeScreen();
  PlayToResults(driver, Skill::Perfect);

  for (const char* text : {"1 min 15 sec", "2 min 5 sec", "1 minute 15 seconds"})
    EXPECT_TRUE(driver.SeesText(text)) << text << " in " << driver.DescribeScreen();
  EXPECT_FALSE(machine.SFX.IsPlaying());
  const Json record = LastUploadedGame(driver);
  const Json expected{
      {"gameId", LocationName(GetParam())}, {"isPassed", true}, {"gameScore", 75}, {"behaviourAttentionScore", 0}};
  // A key missing from the record reads as null and fails the comparison instead of throwing.
  // Other keys in the record are not looked at.
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(record.value(key, Json()), value) << key;
  EXPECT_THAT(driver.problems, testing::IsEmpty());
}

TEST_P(SustainedPlace, APauseSilencesTheMachineAndNeitherEndsNorLengthensARun) {
  Driver driver;
  const auto& machine = Open<GameBaseC>(driver, GetParam(), Skill::Perfect);
  PlayFor(driver, Skill::Perfect, 5);
  EXPECT_TRUE(machine.SFX.IsPlaying());
  EXPECT_FLOAT_EQ(machine.SFX.volume, GameBaseC::WORKING_VOLUME);
  driver.Tap("Pause");
  const Seconds run = machine.longestSustainedAttn, played = TheGame().TimePlayed();
  EXPECT_NEAR(run, played, 0.05) << "the banner's time is not counted";

  driver.RunFor(20);
  EXPECT_FALSE(machine.SFX.IsPlaying());
  // Exact equality is meant: not even one frame of the pause may count.
  EXPECT_EQ(std::pair(machine.longestSustainedAttn, TheGame().TimePlayed()), std::pair(run, played));
  driver.Tap("Game_Resume");
  PlayFor(driver, Skill::Perfect, 3);
  // Shows that the run goes on: a pause that ended it would leave about 5 seconds here instead of
  // 8, and one that counted would give 28.
  EXPECT_NEAR(machine.longestSustainedAttn, run + 3, 0.2);
  // A run joins the total when it ends, and this one is still going.
  EXPECT_EQ(machine.totalSustainedAttn, 0);
  EXPECT_TRUE(machine.SFX.IsPlaying());
  PlayFor(driver, Skill::Inattentive, 4);
  EXPECT_FALSE(machine.SFX.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(All, SustainedPlace, testing::Values(LocationID::C1BE, LocationID::C2BE, LocationID::C3BE));

TEST(SustainedGame, AReplayStartsAfreshAndAPlayerWhoNeverFocusesStillPasses) {
  Driver driver;
  const auto& machine = Open<Sewing>(driver, LocationID::C1BE, Skill::Perfect);
  // Cuts the game to ten seconds, so an unbroken run scores 10.
  driver.Get<Game>().MAX_TIME = 10;
  PlayToResults(driver, Skill::Perfect);
  EXPECT_EQ(TheGame().gameScore, 10);
  EXPECT_NEAR(machine.totalSustainedAttn, 10, 0.1);

  driver.Tap("Game_PlayAgain");
  Begin(driver, Skill::Inattentive);
  EXPECT_LT(TheGame().TimePlayed(), 0.1);
  PlayToResults(driver, Skill::Inattentive);
  // Without focus nothing was sewn in the replay, so a stitch or a lowered needle could only be
  // left from the first game.
  EXPECT_THAT(machine.ui.stitchhandler.StitchRects, testing::IsEmpty());
  EXPECT_EQ(machine.ui.Needle.rect.position.y, Sewing::NEEDLE_Y_DEFAULT);
  EXPECT_EQ(LastUploadedGame(driver)["gameScore"], 0);
  EXPECT_EQ(LastUploadedGame(driver)["isPassed"], true);
}

TEST(SustainedGame, TheHintsPillIsAsWideAsItsWordsAndStaysInItsRoomOnEveryScreen) {
  for (const glm::ivec2& size : {glm::ivec2{2560, 1080}, glm::ivec2{1024, 768}}) {
    SCOPED_TRACE(size.x);
    Driver driver;
    driver.Restart([&](DriverOptions& options) { options.size = size; });
    Open<Sewing>(driver, LocationID::C1BE, Skill::Perfect);
    const Node& room = driver.WaitToSee("Hint");
    Node& pill = driver.WaitToSee("Hint/Pill");
    const Box words = pill.GetInChildren<Label>()->node().WorldBox(), box = pill.WorldBox();
    // The pill may be wider than its words by less than its own height, which allows for the
    // rounded ends.
    EXPECT_LT(box.Size().x, words.Size().x + box.Size().y) << "the pill stretches past its line";
    EXPECT_LE(box.max.x, room.WorldBox().max.x + 0.5f);
    EXPECT_GE(box.min.x, room.WorldBox().min.x - 0.5f);
  }
}

TEST(SewingMachine, AShortRunOnlyLowersTheNeedleAndALongOneFeedsTheClothAndThenTheSeam) {
  Driver driver;
  const auto& machine = Open<Sewing>(driver, LocationID::C1BE, Skill::Inattentive);
  const std::vector<Node*>& stitches = machine.ui.stitchhandler.StitchRects;
  Hold(driver, false, 2);
  Hold(driver, true, 0.6);
  EXPECT_EQ(machine.ui.Needle.rect.position.y, Sewing::NEEDLE_Y_DOWN);
  // A run this short is not yet shown as the longest; its 0.6 seconds are counted once it has
  // ended, as checked below.
  EXPECT_EQ(machine.longestSustainedAttn, 0);
  Hold(driver, false, 1);
  EXPECT_THAT(stitches, testing::IsEmpty());
  EXPECT_NEAR(machine.longestSustainedAttn, 0.6, 0.03);
  EXPECT_NEAR(machine.totalSustainedAttn, 0.6, 0.03);

  Hold(driver, true, 1);
  // Hold left the reader focused, so the sewing goes on while this waits.
  driver.WaitFor("46 stitches", [&] { return stitches.size() == 46; });
  // Of the 46 steps of 15 units, the cloth takes the first 44 and then stops; the seam itself
  // moves for the other 2.
  EXPECT_EQ(machine.ui.Cloth.rect.position.x, Sewing::CLOTH_X_START - 44 * 15);
  EXPECT_FLOAT_EQ(machine.ui.StitchParent.rect.position.x, Sewing::DEFAULT_STITCH_X - 2 * 15);
  // Only the first stitch and the latest nine, 37 to 45, are shown; those between are switched off
  // but stay in the list.
  for (size_t i = 0; i < stitches.size(); ++i) EXPECT_EQ(stitches[i]->IsActive(), i == 0 || i >= 37) << i;
}

TEST(Grill, FlamesUpWithFocusAndOnlySmouldersWithout) {
  Driver driver;
  const auto& grill = Open<BBQ::GrillHandler>(driver, LocationID::C2BE, Skill::Inattentive);
  Hold(driver, true, 0.9);
  // Flames need a run longer than 0.9 seconds. The next Hold continues the same run.
  EXPECT_EQ(grill.Flames(), 0);
  Hold(driver, true, 3);
  EXPECT_EQ(std::pair(grill.Heat(), grill.Flames()), std::pair(1.f, 1.f));
  Hold(driver, false, 3);
  std::set<float> heats;
  // The heat without focus keeps changing, so its lowest and highest values are gathered over 90
  // frames: it swings between 0 and 0.26.
  for (int frame = 0; frame < 90; ++frame, driver.Step()) heats.insert(grill.Heat());
  EXPECT_EQ(std::tuple(*heats.begin(), *heats.rbegin(), grill.Flames()), std::tuple(0.f, 0.26f, 0.f));
}

TEST(Conveyor, CarriesEvenlySpacedBoxesOnlyWithFocusAndIsClearedForANewGame) {
  Driver driver;
  const auto& conveyor = Open<PostOffice::MachineHandler>(driver, LocationID::C3BE, Skill::Inattentive);
  const std::vector<Node*>& boxes = conveyor.SpawnedBoxList;
  const auto startAgain = [&] {
    // Taken before leaving, because the current box is the way to the holder and the holder is
    // checked after the boxes are gone. The current box exists even while the list is empty.
    const Node& holder = *conveyor.curBox->parent();
    driver.Tap("Pause");
    driver.Tap("Game_Menu");
    driver.Tap("Game_Start");
    driver.Step();
    EXPECT_THAT(holder.children(), testing::IsEmpty());
    Begin(driver, Skill::Inattentive);
  };
  Hold(driver, false, 3);
  EXPECT_THAT(boxes, testing::IsEmpty());
  startAgain();

  Hold(driver, true, 12);
  // Gives the belt a second to come to rest before a position is noted.
  Hold(driver, false, 1);
  ASSERT_EQ(boxes.size(), 4);
  // The earlier box has the larger x, so the belt carries boxes towards the right, 280 units
  // apart.
  EXPECT_EQ(boxes[1]->rect.position.x - boxes[2]->rect.position.x, 280);
  const float stood = boxes[0]->rect.position.x;
  Hold(driver, false, 2);
  EXPECT_EQ(boxes[0]->rect.position.x, stood);
  startAgain();
}

}  // namespace

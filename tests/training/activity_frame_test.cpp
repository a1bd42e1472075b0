#include <gmock/gmock.h>

#include "data/store/local_data_system.h"
#include "devices/managers/qhx_manager.h"
#include "devices/recording/eeg_recorder.h"
#include "engine/ui/screen.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "platform/storage/disk_room.h"
#include "platform/storage/files.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/game_steps.h"
#include "training/activity/idle_handler.h"
#include "training/activity/panels/instructions_manager.h"
#include "training/activity/pause_behaviours.h"
#include "training/session/session_manager.h"

namespace {

using State = BrainTrainingActivity::State;
using standins::DeviceControls;

// Gives each test a driver of its own with a game at level 2 already open, so that a pass has a
// level 3 to unlock. The access code is the one that the debug tools test types in.
class Frame : public testing::Test {
 protected:
  Frame() {
    driver.Restart([](DriverOptions& options) { options.config.accessCode = "2468"; });
    OpenGame(driver, {LocationID::A1SR, 2});
  }

  static State Now() { return TheGame().CurrentState(); }
  size_t RecordsOnServer() const { return driver.server().HoldingsOf(TestAccount().email)->tasks.size(); }
  void AwaitHeadband() {
    // Being connected is not enough: bad contact makes the manager's reading invalid while the
    // headband is still there.
    driver.WaitFor("the headband", [&] { return !IsHeadbandMissing() && QHX_Manager::instance->IsValid(); });
  }

  Driver driver;
};

TEST_F(Frame, APassedGameIsRecordedMovesTheSessionOnAndUnlocksTheNextLevel) {
  SessionManager& session = *SessionManager::instance;
  const int taskIndex = session.GetCurrentTaskIndex();
  PlayToResults(driver, Skill::Perfect);
  // The game was opened at level 2, so passing it unlocks 3.
  EXPECT_EQ(session.GetHighestLevel(Category::Working_Memory), 3);

  driver.Tap("Game_PlayAgain");
  EXPECT_EQ(TheGame().gameScore, 0);
  PlayToResults(driver, Skill::Wrong);
  // Both games are recorded, but the session moves on by one task only: playing again adds a
  // record without using up another task.
  EXPECT_EQ(RecordsOnServer(), 2);
  EXPECT_EQ(session.GetCurrentTaskIndex(), taskIndex + 1);
  driver.Tap("Game_RideOn");
  driver.WaitForScene(SCENE::TamselLand);
}

TEST_F(Frame, APauseHoldsTheBannerTheTimeAndTheScoreAndEachWayOutOfItWorks) {
  StartGame(driver);
  driver.RunFor(1);
  driver.Tap("Pause");
  // Read once the pause has begun, so the 20 seconds that follow must add nothing at all.
  const Seconds played = TheGame().TimePlayed();
  driver.RunFor(20);
  EXPECT_EQ(TheGame().TimePlayed(), played);
  EXPECT_TRUE(driver.SeesText("Instructions_A"));
  driver.Tap("Game_Resume");
  PlayUntil(driver, Skill::Perfect, "a score", [] { return TheGame().gameScore > 0; });

  driver.Tap("Pause");
  driver.Tap("Game_Menu");
  EXPECT_FALSE(EEGRecorder::instance->IsRecording());
  StartGame(driver);
  driver.Tap("Pause");
  // The restart loads the same scene again, so waiting for its name cannot tell the old game from
  // the new one. The handle can: it turns empty when the old activity is gone.
  const Handle<BrainTrainingActivity> before = TheGame();
  driver.Tap("Game_Restart");
  driver.WaitForScene(SCENE::A1SR_Breakfast);
  EXPECT_FALSE(before);
  PlayToResults(driver, Skill::Perfect);
  EXPECT_EQ(LastUploadedGame(driver)["behaviourGameScore"], 100);
  // Three games were started, but the ones left through the menu and the restart leave no record.
  EXPECT_EQ(RecordsOnServer(), 1);
}

// A loss pauses play at once. One that comes before play pauses it only if the device is still away when play begins;
// in the countdown it is kept away until then.
TEST_F(Frame, ALinkLostInAnyStatePausesPlayOnlyWhileTheDeviceIsAwayAndTheGameStillComesToItsEnd) {
  for (const ConnectionType device : {ConnectionType::Headband, ConnectionType::Sensor}) {
    // A pointer to the member that puts this device in or out of reach, so that one loop serves
    // both devices.
    const auto inReach =
        device == ConnectionType::Headband ? &DeviceControls::headbandsInReach : &DeviceControls::sensorInReach;
    // The steps below lead to each state through the earlier ones and rely on the enum having this
    // order. For Pause, they tap the start and the countdown, begin play and then tap the pause.
    for (const State state :
         {State::Menu, State::Start, State::Countdown, State::Play, State::Pause, State::End, State::Results}) {
      SCOPED_TRACE(fmt::format("device {} in {}", static_cast<int>(device), StateName(state)));
      OpenGame(driver, {LocationID::A1SR});
      if (state >= State::Start) driver.Tap("Game_Start");
      if (state >= State::Countdown) driver.Tap("Countdown");
      if (state >= State::Play) StartGame(driver);
      if (state == State::Pause) driver.Tap("Pause");
      if (state == State::End) PlayUntil(driver, Skill::Perfect, "its end", [] { return Now() == State::End; });
      if (state == State::Results) PlayToResults(driver, Skill::Perfect);
      // The states in which the loss must leave the game paused. In the menu or at the start, the
      // device has time to return before play begins; at the end or the results, there is no play
      // left to pause.
      const bool awayInPlay = state == State::Countdown || state == State::Play || state == State::Pause;
      if (state == State::Countdown) Steer(driver, inReach, false);
      driver.plugin().DropLink(device);
      if (state == State::Countdown) {
        // Pause counts as well as Play, since the missing device may pause the game as soon as
        // play begins.
        driver.WaitFor("play", [] { return Now() >= State::Play; });
        Steer(driver, inReach, true);
      }
      // Time for the device to link again. Its return alone must not resume the game, which is why
      // a pause is still expected below.
      driver.RunFor(20);
      driver.DismissPopups();
      // A game that was over needs a new round before play can be checked.
      if (state >= State::End) driver.Tap("Game_PlayAgain");
      StartGame(driver);
      driver.Step();
      ASSERT_EQ(Now(), awayInPlay ? State::Pause : State::Play);
      if (awayInPlay) driver.Tap("Game_Resume");
      PlayToResults(driver, Skill::Perfect);
      EXPECT_TRUE(TheGame().IsPassed());
    }
  }
}

TEST_F(Frame, GamesPlayedWithAFullDiskAndUploadsRefusedArriveOnceAndWholeWhenBothAreBack) {
  driver.server().Inject({.kind = standins::Fault::Kind::Refuse, .path = "api/", .status = 400});
  {
    // Fails every write until the end of this block, so the disk works again before the app quits.
    const ScopedWriteFault fullDisk([](auto) { return true; });
    for (int game = 0; game < 2; ++game) {
      if (game > 0) driver.Tap("Game_PlayAgain");
      StartGame(driver);
      PlayUntil(driver, Skill::Perfect, "its results", [] { return Now() == State::Results; });
      driver.WaitToSee("OkPopup/button");
      // With neither the disk nor the server holding the game, the message must say that it is not
      // stored, not merely that its upload failed.
      EXPECT_TRUE(driver.SeesText("ResultNotStoredYet")) << driver.DescribeScreen();
      EXPECT_FALSE(driver.SeesText("ResultsUploadFailed"));
      driver.DismissPopups();
    }
  }
  EXPECT_EQ(RecordsOnServer(), 0);
  // Comes before the restart, so that the next sign-in finds a server that accepts the games.
  driver.server().ClearFaults();
  // Quitting saves what waited, and the next sign-in sends it.
  driver.Restart();
  driver.WaitForScene(SCENE::TamselCenter, 60);
  driver.WaitFor("the games to arrive", [&] { return RecordsOnServer() == 2; }, 60);
  // Leaves time for a game sent twice to show up as a third record.
  driver.RunFor(5);
  const standins::Holdings holdings = *driver.server().HoldingsOf(TestAccount().email);
  ASSERT_EQ(holdings.tasks.size(), 2u);
  for (const Json& game : holdings.tasks) EXPECT_EQ(game["behaviourInfo"]["Game_Level"], 2) << game.dump();
  ASSERT_TRUE(holdings.progresses.contains("A1SR"));
  EXPECT_EQ(holdings.progresses.at("A1SR")["maxUnlockedLevel"], 3) << holdings.progresses.at("A1SR").dump();
}

// Data folders of 2 MB and of 6 MB, uploads refused: the recordings take what the records can spare and no more, each
// game is stored, also those played once the recordings have stopped, and every one arrives once the app has been
// closed and the server is back.
TEST_F(Frame, RecordingsLeaveTheRecordsTheirRoomOnASmallDiskAndEveryGameArrives) {
  const auto reported = [&](std::string_view what) {
    return std::ranges::count_if(driver.problems,
                                 [&](const std::string& line) { return line.find(what) != std::string::npos; });
  };
  // Counts across both disk sizes and is not reset, because the server keeps the games of the
  // first size when the second is tested.
  size_t played = 0;
  for (const std::uint64_t megabytes : {2, 6}) {
    // Shifting by 20 turns megabytes into bytes: 2 becomes 2,097,152.
    ScopedSmallDisk disk(driver.dataFolder(), megabytes << 20);
    // For the first size the fixture has already opened the game. After a restart it must be
    // opened again.
    if (played > 0) OpenGame(driver, {LocationID::A1SR, 2});
    driver.server().Inject({.kind = standins::Fault::Kind::Refuse, .path = "api/", .status = 400});
    // Until two games have found the disk at its reserve.
    for (int game = 0; reported("The EEG recording stops here") < 2; ++game, ++played) {
      // Ends the test if the recordings never reach the reserve, as the loop would otherwise go on
      // for good.
      ASSERT_LT(game, 10) << megabytes;
      if (game > 0) driver.Tap("Game_PlayAgain");
      // After the restart, the headband and the sensor come back one by one, and say so.
      if (played > 0 && game == 0) do
          driver.RunFor(3);
        while (driver.DismissPopups());
      StartGame(driver);
      PlayUntil(driver, Skill::Perfect, "its results", [] { return Now() == State::Results; });
      driver.WaitToSee("OkPopup/button");
      // Unlike on a full disk, the game is stored here, and only its upload has failed.
      EXPECT_TRUE(driver.SeesText("ResultsUploadFailed")) << megabytes << " MB, game " << game;
      driver.DismissPopups();
    }
    EXPECT_EQ(reported("Could not save"), 0) << megabytes;
    EXPECT_EQ(reported("The recording is incomplete"), 0) << megabytes;
    // The app closes while uploads are still refused, so the games that arrive later must come
    // from the disk.
    driver.Restart();
    driver.server().ClearFaults();
    driver.WaitForScene(SCENE::TamselCenter, 60);
    driver.WaitFor("the games to arrive", [&] { return RecordsOnServer() == played; }, 60);
    // The loop above counts these lines, so the second size has to begin with none.
    driver.problems.clear();
  }
  EXPECT_GE(played, 6u);
}

// The disk is full from the game's start to its end and has room again a moment later: the game is on it within
// seconds, without a save, pause or quit, so that a kill then loses nothing, and its record has every second of it.
TEST_F(Frame, AGameThatCouldNotBeSavedIsOnTheDiskSecondsAfterTheRoomReturns) {
  driver.server().Inject({.kind = standins::Fault::Kind::Refuse, .path = "api/", .status = 400});
  {
    const ScopedSmallDisk full(driver.dataFolder(), 0);
    // Without a valid headband from the start, the record could lack the attention and mental
    // state checked at the end.
    AwaitHeadband();
    StartGame(driver);
    PlayUntil(driver, Skill::Perfect, "its results", [] { return Now() == State::Results; });
    driver.WaitToSee("OkPopup/button");
    EXPECT_TRUE(driver.SeesText("ResultNotStoredYet")) << driver.DescribeScreen();
    driver.DismissPopups();
  }
  // One second more than the period, so that at least one retry falls after the room has returned.
  driver.RunFor(LocalDataSystem::RETRY_PERIOD + 1);
  // A kill, not a restart: quitting would save what was waiting and hide a retry that never ran.
  driver.Kill();
  driver.server().ClearFaults();
  driver.WaitForScene(SCENE::TamselCenter, 60);
  driver.WaitFor("the game to arrive", [&] { return RecordsOnServer() == 1; }, 60);
  const Json game = driver.server().HoldingsOf(TestAccount().email)->tasks.at(0);
  EXPECT_GT(game["averageAttention"].get<double>(), 0) << game.dump();
  const std::string mentalState = game["mentalState"].get<std::string>();
  EXPECT_FALSE(mentalState.empty()) << game.dump();
  // The separators show that the mental state holds a series of entries, not just a single one.
  EXPECT_GT(std::ranges::count(mentalState, '|'), 10) << game.dump();
}

TEST_F(Frame, ResumingWithoutTheHeadbandKeepsThePauseMenu) {
  StartGame(driver);
  // Put out of reach before the link drops, or the headband could connect again before the check.
  Steer(driver, &DeviceControls::headbandsInReach, false);
  driver.plugin().DropLink(ConnectionType::Headband);
  driver.RunFor(1);
  // Called directly, not tapped, so that Resume itself has to refuse.
  TheGame().inActivityMenu.Resume();
  EXPECT_EQ(Now(), State::Pause);
  EXPECT_TRUE(driver.Sees("PauseMenu"));
}

TEST_F(Frame, ABadSignalPausesAfterThreeSecondsUntilAllFourElectrodesAreGood) {
  StartGame(driver);
  AwaitHeadband();
  Steer(driver, &DeviceControls::contact, std::array{true, false, false, false});
  driver.WaitFor("a bad signal", [] { return !QHX_Manager::instance->IsValid(); });
  // The limit is tested from both sides: play goes on at 2.9 seconds and is paused at 3.1.
  driver.RunFor(2.9);
  EXPECT_EQ(Now(), State::Play);
  driver.RunFor(0.2);
  EXPECT_EQ(Now(), State::Pause);
  // Three good electrodes out of four must not be enough to bring up the OK button.
  Steer(driver, &DeviceControls::contact, std::array{true, true, true, false});
  driver.RunFor(3);
  EXPECT_FALSE(driver.Sees("AdjustHeadband/OK"));
  Steer(driver, &DeviceControls::contact, std::array{true, true, true, true});
  driver.Tap("AdjustHeadband/OK");
  EXPECT_EQ(Now(), State::Play);
}

TEST_F(Frame, AGameThatEndsInAPauseCanBePlayedAgain) {
  StartGame(driver);
  driver.Tap("Pause");
  // Completes the game while the pause menu is open. The menu must not still be there in the next
  // round.
  TheGame().ForceCompleteActivity();
  PlayToResults(driver, Skill::Perfect);
  driver.Tap("Game_PlayAgain");
  EXPECT_FALSE(driver.Sees("PauseMenu"));
}

TEST_F(Frame, TheDebugToolsPlayAnyPlaceAndLevelWithoutARecord) {
  driver.RunFor(1);
  for (int tap = 0; tap < 5; ++tap) driver.Tap("Emblem");
  driver.Fill("AccessCode_Hint", "2468");
  driver.PressKey(Key::Enter);
  driver.Tap("NextPage");
  driver.Tap("DebugTools/A2SR");
  driver.WaitForScene(SCENE::A2SR_FruitStall);
  driver.Tap("Debug");
  driver.Tap("DebugLevel");
  driver.Tap("DebugTools/Close");
  PlayToResults(driver, Skill::Perfect);
  EXPECT_EQ(TheGame().levelPlayed, 5);
  EXPECT_NEAR(TheGame().gameplayAttentionThreshold, 0.29282, 1e-5);
  // The game ran to its results, so a normal one would have left a record by now.
  EXPECT_EQ(RecordsOnServer(), 0);
  driver.Tap("Results/Game_BackToCentre");
  driver.WaitForScene(SCENE::TamselCenter);
}

TEST_F(Frame, PiecesFollowThePauseAndAnIdlePlayerIsNoticedOnce) {
  Node& piece = kit::Tile(TheGame().gameScreen, "Piece", {}).node();
  const auto& group = piece.Add<OpacityGroup>();
  piece.Add<DisableCanvasGroupOnPause>();
  piece.Add<DisableBoxCollider2DOnPause>();
  piece.Add<DisableSpriteRendererOnPause>();
  const auto shown = [&] {
    // Adds up three yes-or-no answers: 3 means that the piece is fully shown and enabled, 0 that
    // all three behaviours have switched it off.
    return (group.alpha == 1) + piece.Get<Control>()->IsEnabled() + piece.Get<Image>()->IsEnabled();
  };
  int idle = 0;
  auto& watch = piece.Add<IdleHandler>(10);
  watch.idleAction.Add(driver, [&] { ++idle; });
  StartGame(driver);
  watch.BeginCount();
  // One second short of the handler's ten, so the player is not idle yet.
  driver.RunFor(9);
  EXPECT_EQ(shown(), 3);
  TheGame().inActivityMenu.Pause();
  driver.RunFor(9);
  // One sum checks two things: the piece is off, and the nine paused seconds did not complete the
  // idle time, though 18 seconds have passed in all.
  EXPECT_EQ(shown() + idle, 0);
  TheGame().inActivityMenu.Resume();
  // Long enough for two idle spans of ten seconds, yet the action may run only once.
  driver.RunFor(25);
  EXPECT_EQ(idle, 1);
}

TEST_F(Frame, InstructionsCanPageThemselves) {
  driver.Tap("StartMenu/Game_HowToPlay");
  auto& instructions = driver.Get<InstructionsManager>();
  std::string heard;
  instructions.lastPageAction.Add(driver, [&] { heard += "last "; });
  instructions.lastPageActionRevert.Add(driver, [&] { heard += fmt::format("{} ", instructions.Page()); });
  instructions.SetAutoScroll(true);
  driver.RunFor(9.2);
  // The pages turn three times in 9.2 seconds: to page 1, to the last page, and round to page 0.
  // The exact text also fails on a missing or an extra turn.
  EXPECT_EQ(heard, "1 last 0 ");
}

TEST(Demo, PlaysLevelTwoWithNoAccountNoServerAndNoDevices) {
  Driver driver;
  EnterDemo(driver);
  // Removes the server altogether, so the demo has to manage without any answer.
  driver.app().server.reset();
  ApplicationManager::instance->useVudozIder = ApplicationManager::instance->controlBikeViaSensor = false;
  SessionManager::instance->StartNewSession();
  SceneLoader::instance->LoadScene(SCENE::A3SR_Bakery, SCENE::CurrentScene, true);
  driver.WaitForScene(SCENE::A3SR_Bakery);
  PlayToResults(driver, Skill::Perfect);
  EXPECT_EQ(TheGame().levelPlayed, 2);
  EXPECT_TRUE(driver.SeesText("Results_Passed"));
  EXPECT_THAT(driver.problems, testing::IsEmpty());
  driver.Tap("Game_Menu");
  driver.Tap("ExitModule");
  driver.WaitForScene(SCENE::Login);
  // "Nothing is saved": not even what the headband recorded.
  std::vector<std::string> kept;
  // Folders may remain, but no file in them.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(driver.dataFolder() / "EEG_Files"))
    if (entry.is_regular_file()) kept.push_back(entry.path().filename());
  EXPECT_THAT(kept, testing::IsEmpty());
}

TEST(Demo, DebugPlayLeadsBackToTheDemosOwnHub) {
  Driver driver;
  EnterDemo(driver);
  ApplicationManager::instance->useVudozIder = ApplicationManager::instance->controlBikeViaSensor = false;
  // Set directly, since this test does not go through the debug tools. The button that takes a
  // signed-in player to TamselCenter must lead to DemoCenter here.
  SessionManager::instance->isDebugPlay = true;
  SceneLoader::instance->LoadScene(SCENE::A3SR_Bakery, SCENE::CurrentScene, true);
  driver.WaitForScene(SCENE::A3SR_Bakery);
  PlayToResults(driver, Skill::Perfect);
  driver.Tap("Results/Game_BackToCentre");
  driver.WaitForScene(SCENE::DemoCenter);
}

}  // namespace

TEST_F(Frame, APopupOverThePauseMenuOrTheStartTakesTheWholeTapItself) {
  StartGame(driver);
  driver.Tap("Pause");
  // A tap that slipped through to the restart or menu button would destroy this game and empty the
  // handle. One that reached the resume button would show in the state instead.
  const Handle<BrainTrainingActivity> game = TheGame();
  const auto expectStillPaused = [&](std::string_view after) {
    SCOPED_TRACE(after);
    driver.RunFor(1);
    ASSERT_TRUE(game);
    EXPECT_EQ(Now(), State::Pause);
  };
  // The good news waits for its OK, however long the player takes to reach it.
  driver.plugin().DropLink(ConnectionType::Headband);
  driver.WaitToSee("HeadbandPrompt/Reconnected");
  driver.RunFor(10);
  driver.Tap("Reconnected/OK");
  expectStillPaused("the good news");

  // The buttons' centres are taken while no popup is up. The taps below go to these places, not to
  // names, so they land on whatever lies on top.
  std::vector<Vec2> underneath;
  for (const char* button : {"Game_Resume", "Game_Restart", "Game_Menu", "Game_HowToPlay"})
    if (Node* found = driver.Find(button)) underneath.push_back(found->WorldBox().Center());
  // Buttons that are not found are skipped, and with an empty list the loops below would pass
  // without a single tap.
  ASSERT_GE(underneath.size(), 3);
  PopupManager& popups = *PopupManager::instance;
  const std::pair<std::string_view, Action> shown[] = {
      {"a message", [&] { popups.Show_OkPopup({.body = "Headband_Back"}); }},
      {"a second message", [&] { popups.Show_OkPopup2({.body = "Headband_Back"}); }},
      {"a question", [&] { popups.Show_TwoButtonPopup({.header = "Game_Menu", .body = "Headband_Back"}); }},
      {"a wait", [&] { popups.Show_LoadingPopup({.body = "PleaseWait"}); }}};
  for (const auto& [name, show] : shown) {
    for (const Vec2& spot : underneath) {
      // Shown anew for each spot, because the tap before may have closed it.
      show();
      driver.Step();
      driver.TapAt(spot);
      expectStillPaused(name);
    }
    popups.HidePopUps();
  }

  // Before the countdown a tap anywhere starts the game, but not one on a message.
  OpenGame(driver, {LocationID::A1SR, 2});
  driver.Tap("Game_Start");
  ASSERT_EQ(Now(), State::Start);
  popups.Show_OkPopup({.body = "Headband_Back"});
  driver.Tap("OkPopup/button");
  driver.Step(2);
  // The tap on OK closes the message and must not also count as the tap that starts the game.
  EXPECT_EQ(Now(), State::Start);
  // The same kind of tap with no message in the way does start the countdown, which shows that the
  // check above was not passed by a screen that ignores taps.
  driver.TapAt(Vec2(Screen::Size()) * 0.5f);
  driver.Step(2);
  EXPECT_EQ(Now(), State::Countdown);
}

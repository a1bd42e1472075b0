// The hub in the running app.
#include <gmock/gmock.h>

#include "data/records/login_token.h"
#include "data/store/local_data_system.h"
#include "data/store/sign_in_service.h"
#include "devices/connection/magene_connection_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "platform/display/markup.h"
#include "platform/storage/disk_room.h"
#include "platform/strings.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/game_steps.h"
#include "tests/drive/hub_steps.h"
#include "tests/drive/ride_steps.h"
#include "tests/support/sample_records.h"
#include "training/activity/game_record.h"
#include "training/hub/dashboard/bar_graph.h"
#include "training/hub/dashboard/line_graph.h"
#include "training/hub/story/dialogue_manager.h"
#include "training/hub/story/dialogue_ui.h"
#include "training/session/eeg_archive.h"
#include "training/session/session_manager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum LocationID;

class Hub : public testing::Test, public Driver {
 protected:
  // A test that provokes problems must set expectedProblems or check and clear the list before it
  // ends. The check can still read the list here, because a derived destructor runs before those
  // of its bases.
  ~Hub() override { EXPECT_THAT(problems, testing::SizeIs(expectedProblems)); }

  // What the active labels under that node say, icons aside, joined by "|".
  std::string Reads(std::string_view path) {
    std::vector<std::string> texts;
    for (const Label* label : WaitToSee(path).GetAllInChildren<Label>())
      if (label->node().IsActive() && label->node().name != "Icon")
        texts.push_back(Trim(Markup::Parse(label->text).text));
    // A label without text still adds an empty part, so the number of bars shows how many labels
    // there are.
    return Join(texts, "|");
  }

  void OpenPage(std::string_view tab) {
    Tap(tab);
    RunFor(1);
  }

  void OpenStory() {
    // Both devices come first, because the way to the city shows only while both are connected.
    ConnectDevices(*this);
    OpenConnectionPanel(*this);
    Tap("Hub_LetsRide");
  }

  // As if a session had been ridden and had left one recording.
  void ComeBackWithARecording() {
    session().StartNewSession();
    // A failed assertion returns from this helper only, so the calling test would go on.
    ASSERT_TRUE(WriteFileAtomically(LocalDataSystem::GetEEGFolderPath(account.email) + "Task_1.csv", "1,2"));
    ReloadHub(*this);
  }

  // Two games are sent while the server misbehaves (the sign-in 0), and it goes on misbehaving at three sign-ins after
  // restarts (1 to 3), each of which finds both games held once and still waiting, counted as not sent. At the sign-in
  // after the server mends, the history shows both and neither is sent again.
  void HoldsTwoGamesOnceWhileTheServerMisbehaves(const std::function<void(int signIn)>& misbehave) {
    const auto misbehaveAt = [&](int signIn) {
      // With repeats kept, a game sent twice would show up as an extra task instead of being
      // merged unseen.
      server().KeepRepeats(true);
      misbehave(signIn);
    };
    BeSignedIn(*this);
    session().StartNewSession();
    misbehaveAt(0);
    for (const LocationID place : {E2FG, A1SR}) {
      SubmitGameRecord(session(), GameEndingAt(Time::UtcNow(), {.place = place}));
      WaitFor("the failure", [&] { return SeesText("ResultsUploadFailed"); });
      // The message is cleared so that the wait for the second game cannot be met by the first
      // game's message.
      DismissPopups();
    }
    for (int signIn = 1; signIn <= 3; ++signIn) {
      SCOPED_TRACE(signIn);
      Restart();
      // The faults must be set again after every restart, and before the scene is awaited, so that
      // the sign-in itself runs into them.
      misbehaveAt(signIn);
      WaitForScene(SCENE::TamselCenter);
      EXPECT_EQ(server().HoldingsOf(account.email)->tasks.size(), 2u);
      EXPECT_TRUE(session().moduleData->HasPendingUploads());
      EXPECT_TRUE(SignedInToken()->HasUnuploadedUserFiles());
    }
    // This restart sets no faults, so the history arrives and shows both games as stored.
    Restart();
    WaitForScene(SCENE::TamselCenter);
    WaitFor("the sync", [&] { return !session().moduleData->HasPendingUploads(); });
    // Calls are counted from the last restart, so the two original uploads are not among them.
    EXPECT_EQ(server().Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).size(), 0u);
    EXPECT_EQ(server().HoldingsOf(account.email)->tasks.size(), 2u);
    EXPECT_FALSE(SignedInToken()->HasUnuploadedUserFiles());
  }

  static SessionManager& session() { return *SessionManager::instance; }

  const TestAccount account;
  size_t expectedProblems = 0;
};

// Eight hours ahead of UTC, it is 01:00 on 18 March.
class HubAfterMidnight : public Hub {
 protected:
  HubAfterMidnight() {
    clock.zoneOffset = 8 * 3600;
    // 17:00 UTC plus eight hours is 01:00 on the next day. The clock is set before the hub opens,
    // so the past records and the pages are judged from that date.
    clock.SetUtc({2026, 3, 17, 17, 0, 0});
    OpenHubWithPast(*this, [] {
      AddPastRide({2026, 3, 10, 2, 0, 0}, {.metres = 2000, .seconds = 3600, .cadence = 40, .heartRate = 100});
      AddPastGame({2026, 3, 10, 2, 5, 0}, {.place = A1SR, .level = 1, .attention = 50, .heartRate = 81});
      AddPastRide({2026, 3, 17, 15, 50, 0},
                  {.metres = 500, .seconds = 30, .cadence = 45, .heartRate = 90, .alerts = 2});
      AddPastGame({2026, 3, 17, 15, 55, 0}, {.place = C1BE, .score = 75});
      // Local midnight falls at 16:00 UTC. The ride at 15:50 therefore belongs to 17 March and
      // this one to 18 March, which makes three sessions: 10, 17 and 18 March.
      AddPastRide({2026, 3, 17, 16, 10, 0}, {.metres = 300, .seconds = 70, .cadence = 50, .heartRate = 70});
      AddPastGame({2026, 3, 17, 16, 15, 0}, {.place = A2SR, .level = 2, .passed = false});
      AddPastRide({2026, 3, 17, 16, 30, 0},
                  {.metres = 700, .seconds = 25, .cadence = 53, .heartRate = 71, .passed = false});
      AddPastGame({2026, 3, 17, 16, 35, 0}, {.place = C3BE, .score = 30});
    });
  }
};

TEST_F(HubAfterMidnight, TheDashboardsMatchTheRecords) {
  // A failed game counts as completed too: today has one failed and one passed.
  EXPECT_EQ(Reads("GamesCompleted"), "2/6 games completed");
  // Today's rides last 70 + 25 = 95 seconds, of which only the whole minute is shown. Their 300 +
  // 700 metres make the 1.0 km below.
  EXPECT_EQ(Reads("MinutesCycled"), "1 /30 minutes cycled");
  EXPECT_EQ(Reads("Today/Hub_Distance/Value"), "1.0 km");
  EXPECT_EQ(Reads("Today/Hub_HeartRate/Value"), "70 bpm");
  // 3600 + 30 + 70 + 25 = 3725 seconds over all rides, shown without the 5 seconds.
  EXPECT_EQ(Reads("Totals/Hub_CyclingTime/Value"), "1 hr 2 min");
  EXPECT_EQ(Reads("Totals/Hub_GameTime/Value"), "8 min 0 sec");
  // Only today's games count for these marks, so the game of 10 March does not make up for the
  // failed one.
  EXPECT_TRUE(Sees("Working_Memory/Played") && !Sees("Working_Memory/Passed"));
  EXPECT_TRUE(Sees("Sustained_Attention/Passed"));
  EXPECT_FALSE(Sees("Spatial_Memory/Played") || Sees("Hub_NoGamesToday"));

  OpenPage("Home/Sustained_Attention");
  EXPECT_EQ(Reads("Best"), "Longest focus: 1 minute 15 seconds");
  // The scores 75 and 30 are the highest and lowest, so they fill the whole height.
  EXPECT_THAT(Get<LineGraphUIHandler>().Heights(), ElementsAre(10, 0));
  EXPECT_EQ(Reads("LineGraph"), "75|||||30|Seconds|18 Mar");
  OpenPage("Working_Memory");
  // Levels 1 and 2 are drawn at their own values and are not stretched to the full height as the
  // scores are.
  EXPECT_THAT(Get<LineGraphUIHandler>().Heights(), ElementsAre(1, 2));
  OpenPage("Spatial_Memory");
  EXPECT_EQ(Reads("Best"), "--");
  EXPECT_TRUE(Sees("GrayGraph"));

  OpenPage("Hub_Body");
  EXPECT_EQ(Reads("Hub_AverageHeartRate/Value"), "82 bpm");
  // The 14 bars end with today, 18 March, so the sixth is 10 March. Its 2000 m are the full
  // height, which puts 500 m on 17 March at 0.25 and today's 1000 m at 0.5.
  EXPECT_THAT(Find("Hub_Distance/Bars")->Get<BarGraphUIHandler>()->Heights(),
              ElementsAre(0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0.25, 0.5));
}

// The page stays open over the next midnight, and then reads as one built for the new day.
TEST_F(HubAfterMidnight, EveryFigureOfTheOpenHomePageFollowsTheDate) {
  const auto today = [this] {
    return Join({Reads("GamesCompleted"), Reads("MinutesCycled"), Reads("Today/Hub_Distance/Value"),
                 Reads("Today/Hub_PedalRate/Value"), Reads("Today/Hub_HeartRate/Value"),
                 fmt::format("{}{}{}", Sees("Working_Memory/Played"), Sees("Sustained_Attention/Passed"),
                             Sees("Hub_NoGamesToday"))},
                "|");
  };
  const std::string yesterday = today();
  // This is 00:00:05 on 19 March by local time, so the records that counted as today's a moment
  // ago no longer do.
  clock.SetUtc({2026, 3, 18, 16, 0, 5});
  RunFor(1);
  const std::string afterMidnight = today();
  EXPECT_NE(afterMidnight, yesterday);
  EXPECT_THAT(afterMidnight, testing::StartsWith("0/6 games completed|0 /30 minutes cycled|"));
  // The three flags are printed without separators: nothing played, nothing passed, and the note
  // that there are no games today.
  EXPECT_THAT(afterMidnight, testing::EndsWith("|falsefalsetrue"));
  ReloadHub(*this);
  // A page built anew must agree with the one that stayed open, so a figure that missed the change
  // of date shows up here.
  EXPECT_EQ(today(), afterMidnight);
}

TEST_F(HubAfterMidnight, TheHistoryAndTheComparisonGoByLocalDay) {
  OpenPage("Hub_History");
  EXPECT_EQ(Reads("SessionTitle"), "Session #1");
  EXPECT_EQ(Reads("History/Hub_HeartRate/Value"), "90");
  Tap("Session3");
  // Rides count along with games: this session has two of each, and one of each was passed.
  EXPECT_EQ(Reads("History/Hub_Passed/Value"), "2/4");
  EXPECT_THAT(Reads("History"), testing::EndsWith("Passed|Fruit Stall|2|Post Office|1"));
  EXPECT_TRUE(SeesText("2026-03-18"));

  OpenPage("Hub_Compare");
  EXPECT_EQ(Reads("Column0/SessionChoice"), "Session #3    2026/03/18");
  EXPECT_EQ(Reads("Column1/SessionChoice"), "Session #2    2026/03/17");
  // The cadence 45, the heart rate 90 and the two alerts come from the ride at 15:50 UTC, which
  // local time puts on 17 March.
  EXPECT_EQ(Reads("Column1/Ride"), "1|45|90|97|2");
  Tap("Column1/SessionChoice");
  // The last entry of the list is the earliest session, as the cadence 40 and heart rate 100 of 10
  // March show below.
  Tap(WaitToSee("Column1/List").GetAllInChildren<Button>().back()->node());
  EXPECT_EQ(Reads("Column1/Game"), "Dim Sum House|1");
  EXPECT_EQ(Reads("Column1/Ride"), "1|40|100|97|0");
}

TEST_F(HubAfterMidnight, ThePageThatIsOpenFollowsTheLanguage) {
  OpenPage("Hub_Mind");
  SettingsManager::instance->SetLanguage(Language::CN);
  SettingsManager::instance->ApplyEditedSettings();
  RunFor(1);
  // The page is not opened again after the change, so the graph has to renew its date label by
  // itself.
  EXPECT_THAT(Reads("LineGraph"), HasSubstr("3月"));
}

TEST_F(HubAfterMidnight, TheDemoKnowsNothingOfTheUserWhoSignedOut) {
  Tap("Hub_SignOut");
  Tap("TwoButtonPopup/button1");
  WaitForScene(SCENE::Login);
  EnterDemo(*this);
  // The user who signed out had sessions on three days, so any history carried over would give
  // another number here.
  EXPECT_EQ(session().GetNumSessionsFinished(), 0);
  EXPECT_EQ(session().GetHighestLevel(Category::Working_Memory), 1);
}

TEST_F(Hub, TheBestLineDescribesTheLevelPassedByEachGamesOwnTable) {
  BeSignedIn(*this);
  const std::pair<LocationID, const char*> cases[] = {{A2SR, "Covered things kept in mind: 3, out of 4 kinds"},
                                                      {B1SL, "Goods remembered: 6"},
                                                      {D3SS, "Budget: $120, goods chosen: 3"},
                                                      {E2FG, "Spots remembered: 5"},
                                                      {F1WW, "Characters remembered: 4, facts about each: 2"}};
  OpenPage("Hub_Mind");
  for (const auto& [place, best] : cases) {
    // The level is set before the page opens, so the page is built with it. All five games get the
    // same level, and the texts differ only through each game's own table.
    session().GetActivityProgress(LocationName(place))->SetMaxUnlockedLevel(7);
    OpenPage(CategoryName(CategoryOf(place)));
    EXPECT_EQ(Reads("Best"), best);
  }
}

TEST_F(Hub, TheScheduleOpensTheSessionAfterThoseFinished) {
  OpenHubWithPast(*this, [] { AddSchedule(60, 2); });
  OpenPage("Hub_Schedule");
  const std::string shown = Reads("TrainingUI/Scroll");
  EXPECT_THAT(shown,
              testing::StartsWith("1|14 Mar 2026|Completed|2|16 Mar 2026|Completed|3|18 Mar 2026|Open|4|20 Mar"));
  // The sessions lie two days apart, so number 49 comes 96 days after 14 March, on 18 June.
  EXPECT_THAT(shown, testing::EndsWith("|49|18 Jun 2026|Closed"));
  SettingsManager::instance->SetLanguage(Language::CN);
  SettingsManager::instance->ApplyEditedSettings();
  // Localized is asked after the switch and so gives the month in the new language, which the open
  // page must already show.
  EXPECT_THAT(Reads("TrainingUI/Scroll"), HasSubstr(Localized("Mar")));
  Tap("TrainingUI/Hub_StartTraining");
  EXPECT_TRUE(Sees("Connection"));
}

TEST_F(Hub, TheWayToTheCityIsOpenOnlyWhileBothDevicesAreConnected) {
  BeSignedIn(*this);
  OpenConnectionPanel(*this);
  Step();
  EXPECT_FALSE(CanTap(*Find("Hub_RideWithoutSensor")));
  OpenHeadbandScreen(*this);
  PairHeadband(*this);
  // The headband alone is not enough to open the way.
  EXPECT_FALSE(Sees("Hub_LetsRide"));
  OpenSensorScreen(*this);
  PairSensor(*this);
  WaitToSee("Hub_LetsRide");
  MageneConnectionManager::instance->ForceDisconnect();
  WaitFor("the way to close", [&] { return !Sees("Hub_LetsRide"); });

  DismissPopups();
  RideOutWithoutSensor(*this);
  // Riding without the sensor holds for that ride only: coming back to the hub turns control by
  // the sensor on again.
  EXPECT_FALSE(ApplicationManager::instance->controlBikeViaSensor);
  EXPECT_EQ(session().GetTaskListCount(), 6);
  ReloadHub(*this);
  EXPECT_TRUE(ApplicationManager::instance->controlBikeViaSensor);
}

// The page is built anew with each visit to the hub, while the devices may have stayed connected all along.
TEST_F(Hub, ADeviceThatIsConnectedIsOfferedToBeManagedOnEveryVisit) {
  BeSignedIn(*this);
  // The labels are read afresh at each call, so the same lambda serves before and after the
  // devices change.
  const auto offers = [&] { return std::pair{Reads("Hub_Headband/Hub_Connect"), Reads("Hub_Sensor/Hub_Connect")}; };
  const std::string connect = Localized("Hub_Connect"), manage = Localized("Hub_Manage");
  OpenConnectionPanel(*this);
  Step();
  EXPECT_EQ(offers(), std::pair(connect, connect));
  OpenHeadbandScreen(*this);
  PairHeadband(*this);
  OpenSensorScreen(*this);
  PairSensor(*this);
  WaitToSee("Hub_LetsRide");
  EXPECT_EQ(offers(), std::pair(manage, manage));
  // The second visit starts from a page that was itself built while the devices were already
  // connected.
  for (int visit = 0; visit < 2; ++visit) {
    ReloadHub(*this);
    OpenConnectionPanel(*this);
    Step();
    EXPECT_EQ(offers(), std::pair(manage, manage)) << "visit " << visit;
  }
  MageneConnectionManager::instance->ForceDisconnect();
  // Only the sensor was cut off, so the headband must still be offered to be managed.
  WaitFor("the sensor's offer to connect", [&] { return offers() == std::pair(manage, connect); });
}

TEST_F(Hub, TheDemoRidesOutWithNoAccountAndNoDevices) {
  EnterDemo(*this);
  OpenConnectionPanel(*this);
  Tap("Hub_Headband/Hub_UseDevice");
  // One device marked as used does not open the way; the demo asks for both, as a real ride does.
  EXPECT_FALSE(Sees("Hub_LetsRide"));
  Tap("Hub_Sensor/Hub_UseDevice");
  Tap("Hub_LetsRide");
  Tap("TwoButtonPopup/button2");
  RideOut(*this);
  EXPECT_TRUE(ApplicationManager::instance->isDemo);
  // The demo has no module data at all, so hub code that runs in it must cope with a null pointer.
  EXPECT_EQ(session().moduleData, nullptr);
}

TEST_F(Hub, TheHeadersLeadToTheProfileTheSettingsAndOut) {
  EnterDemo(*this);
  Tap("Hub_ExitDemo");
  WaitForScene(SCENE::Login);
  ReachSignInForm(*this);
  // The account has to exist on the server before the form is sent. Signing in must also end the
  // demo, which the check after it confirms.
  server().AddAccount(account.email, account.password);
  SignIn(*this);
  EXPECT_FALSE(ApplicationManager::instance->isDemo);

  Tap("Hub_Profile");
  Tap("Profile/Back");
  Tap("Hub_Settings");
  WaitToSee("Settings_Language");
  Tap("Back");
  Tap("Hub_SignOut");
  Tap("TwoButtonPopup/button1");
  WaitForScene(SCENE::Login);
}

TEST_F(Hub, TheIntroductionLearnsTheNameAndMarksAWrongAnswer) {
  BeSignedIn(*this);
  OpenStory();
  std::vector<std::string> speakers;
  for (int line = 0; line < 6; ++line) {
    WaitToSee("Dialogue/Next");
    // The speaker is read before the tap, because the tap moves on to the next line.
    speakers.push_back(Reads("Speaker"));
    Tap("Dialogue/Next");
  }
  EXPECT_THAT(speakers, ElementsAre("Mei:", "You:", "Mei:", "You:", "Raju:", "Raju:"));
  WaitToSee("Answer2");
  EXPECT_EQ(Reads("Speaker"), "Mei Ling:");

  // The wrong answer is looked for in the first two places, and the assertion stops the test if it
  // is in neither.
  const std::string wrong = Reads("Answer0") == "bus" ? "Answer0" : "Answer1";
  ASSERT_EQ(Reads(wrong), "bus");
  Tap(wrong);
  // The chosen word fills the blank first, and the right one replaces it once the dialogue can go
  // on.
  EXPECT_THAT(Reads("Question"), testing::EndsWith("by bus."));
  WaitToSee("Dialogue/Next");
  EXPECT_THAT(Reads("Question"), testing::EndsWith("by bicycle."));
  EXPECT_TRUE(Sees(wrong + "/Wrong"));
  // The mark sits inside the answer it belongs to, so its parent's name leads to that answer's
  // text.
  EXPECT_EQ(Reads(Find("Right")->parent()->name), "bicycle");

  Tap("Dialogue/Next");
  ListenToStory(*this);
  Tap("TwoButtonPopup/button2");
  EXPECT_TRUE(Sees("Home") && !Sees("Dialogue"));
  // Home was reached without riding out, so the story opens with the introduction again and must
  // have forgotten that it was completed.
  OpenStory();
  WaitToSee("Dialogue/Next");
  EXPECT_THAT(Reads("Speech"), HasSubstr("Yours is a new face"));
  EXPECT_FALSE(Get<DialogueUI>().DialogueCompleted);
}

TEST_F(Hub, APauseHaltsTheTypingAndAFingerFinishesIt) {
  BeSignedIn(*this);
  OpenStory();
  const Label& speech = *WaitToSee("Speech").Get<Label>();
  WaitFor("the typing", [&] { return speech.visibleCharacters > 5; });
  Get<DialogueUI>().Paused = true;
  const auto typed = speech.visibleCharacters;
  RunFor(2);
  EXPECT_EQ(speech.visibleCharacters, typed);
  // The bold tag is absent while the line is being typed and present once it is complete, so it
  // tells the two states apart.
  EXPECT_THAT(speech.text, testing::Not(HasSubstr("<b>")));
  Get<DialogueUI>().Paused = false;
  // The finger stays down for two frames before it lifts, so the press is seen while it is held.
  Press(speech.node().WorldBox().Center());
  Step(2);
  Release();
  EXPECT_THAT(speech.text, HasSubstr("<b>"));

  Tap("Dialogue/Pause");
  Tap("Dialogue_Leave");
  // The second button keeps the dialogue open, as the next tap on the same menu shows; the first
  // button leaves it.
  Tap("TwoButtonPopup/button2");
  Tap("Dialogue_Leave");
  Tap("TwoButtonPopup/button1");
  WaitToSee("Home");
  OpenStory();
  WaitToSee("Dialogue/Next");
  // The pause menu was open when the dialogue was left, and must not come back with the next one.
  EXPECT_FALSE(Sees("PauseMenu"));
}

TEST_F(Hub, AfterARideTheClosingDialogueSendsItsRecordings) {
  BeSignedIn(*this);
  ConnectDevices(*this);
  OpenConnectionPanel(*this);
  RideOut(*this);
  SetOff(*this);
  RideToDestination(*this);
  ReloadHub(*this);
  ListenToStory(*this);
  // The ride has made this the closing half of the first pair, at index 1; the next way out opens
  // the second pair at index 2.
  EXPECT_EQ(DialogueManager::instance->DialogueInfoIndex, 1);
  WaitFor("the upload", [&] { return SeesText("Upload Success"); });
  const auto files = server().HoldingsOf(account.email)->files;
  // This must stop the test when nothing arrived, because the next check reads the first element.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_THAT(files.begin()->second, testing::AllOf(HasSubstr("Cycling_"), HasSubstr(".csv")));

  DismissPopups();
  OpenConnectionPanel(*this);
  Tap("Hub_LetsRide");
  EXPECT_EQ(DialogueManager::instance->DialogueInfoIndex, 2);
  ReloadHub(*this);
  // No ride followed this opening, so the hub shows its home page and no closing dialogue.
  EXPECT_TRUE(Sees("Home") && !Sees("Dialogue"));
}

TEST_F(Hub, TheArchiveHoldsTheRecordingThatAGamesRecordNames) {
  OpenGame(*this, {A1SR});
  PlayToResults(*this, Skill::Perfect);
  // The name is copied before the game is left, while the record is still the latest of today.
  const Path recording = session().GetBrainTrainingSessionsToday().back()->GetSummary().attachedFileFilename;
  EXPECT_THAT(recording.filename().string(), testing::MatchesRegex("Task_.*-A1SR\\.csv"));
  Tap("Game_Menu");
  Tap("StartMenu/Game_BackToCentre");
  WaitForScene(SCENE::TamselCenter);
  ListenToStory(*this);
  WaitFor("the upload", [&] { return !server().HoldingsOf(account.email)->files.empty(); });
  // A zip archive keeps file names uncompressed, so a plain search of its content finds the
  // recording.
  EXPECT_THAT(server().HoldingsOf(account.email)->files.begin()->second, HasSubstr(recording.filename().string()));
}

TEST_F(Hub, TheMenuFollowsAlsoWhenThePackingFails) {
  BeSignedIn(*this);
  ComeBackWithARecording();
  {
    // The recording was written before the fault begins. From here to the end of the block every
    // write fails, so the block has to outlast the packing.
    const ScopedWriteFault diskFull([](auto) { return true; });
    ListenToStory(*this);
    // The packing ends beside the main loop, a frame or more later.
    RunFor(1);
  }
  // The failed packing reports one problem, which the fixture's destructor has to expect.
  expectedProblems = 1;
  EXPECT_TRUE(SeesText("Hub_PackingFailed"));
  DismissPopups();
  OpenConnectionPanel(*this);
  EXPECT_TRUE(server().HoldingsOf(account.email)->files.empty());
}

// A kill while the recordings were packed, or while an archive was replaced or removed, left files of this user and
// of others: what is unfinished or on its way out goes, and an earlier archive goes only where a newer one replaced it.
TEST_F(Hub, WhatAnInterruptedPackingLeftGoesAtTheNextStart) {
  BeSignedIn(*this);
  const Path mine = LocalDataSystem::GetEEGArchivePath(account.email);
  const Path theirs = LocalDataSystem::GetEEGArchivePath("other@example.com");
  // The address itself ends in ".zip", so the clean-up must not mistake part of the address for
  // the archive's own ending.
  const Path uploaded = LocalDataSystem::GetEEGArchivePath("third@example.zip");
  const Path leftovers[] = {mine.string() + ".packing.a1B2c3",          theirs.string() + ".packing",
                            theirs.string() + ".packing.Zz9Yy8",        EarlierArchivePath(mine),
                            BeingRemovedPath(EarlierArchivePath(mine)), BeingRemovedPath(uploaded)};
  const Path recording = LocalDataSystem::GetEEGFolderPath(account.email) + "Task_1.csv";
  for (const Path& file : leftovers) ASSERT_TRUE(WriteFileAtomically(file, "PK an archive on its way out"));
  ASSERT_TRUE(WriteFileAtomically(mine, "PK the newer archive"));
  // No newer archive stands beside this one, so it is not a leftover: the start must give it back
  // its usual name, with its content unchanged.
  ASSERT_TRUE(WriteFileAtomically(EarlierArchivePath(theirs), "PK the only archive"));
  ASSERT_TRUE(WriteFileAtomically(recording, "1,2"));
  Restart();
  WaitForScene(SCENE::TamselCenter, 60);
  for (const Path& file : leftovers) EXPECT_FALSE(FileExists(file)) << file;
  // Asserted first, because the content is dereferenced on the next line.
  ASSERT_TRUE(FileExists(mine));
  EXPECT_EQ(*ReadFile(mine), "PK the newer archive");
  EXPECT_FALSE(FileExists(EarlierArchivePath(theirs)));
  ASSERT_TRUE(FileExists(theirs));
  EXPECT_EQ(*ReadFile(theirs), "PK the only archive");
  EXPECT_TRUE(FileExists(recording));
}

TEST_F(Hub, ResultsThatCouldNotBeStoredAreSaidOnceUntilTheyAre) {
  BeSignedIn(*this);
  {
    const ScopedWriteFault diskFull([](auto) { return true; });
    // The ride must be in the history before the save, since a failed save is announced only when
    // something played is missing from the file.
    session().moduleData->AddCyclingSessionToHistory(RideEndingAt(Time::UtcNow()));
    session().SaveModuleDataLocally();
    WaitToSee("OkPopup/button");
    EXPECT_TRUE(SeesText("ResultsNotStoredMessage"));
    DismissPopups();
    // A second failure for the same results must stay silent, and so must the later save that
    // succeeds.
    session().SaveModuleDataLocally();
    RunFor(3);
    EXPECT_FALSE(Sees("OkPopup/button"));
  }
  session().SaveModuleDataLocally();
  RunFor(3);
  EXPECT_FALSE(Sees("OkPopup/button"));
  // Reading the file back proves that the last save stored the ride, and did not merely keep
  // quiet.
  EXPECT_EQ(BrainTrainingModuleData::FromLocal()->GetRecentCyclingSessionRecords().size(), 1u);
  // The number of failed saves is not fixed, so each problem is checked by its text and the list
  // is then emptied for the destructor, which expects none.
  for (const std::string& problem : problems) EXPECT_THAT(problem, HasSubstr("Could not save"));
  problems.clear();
}

// The sign-in's own save of the history fails on a full disk, but nothing played is missing from the file.
TEST_F(Hub, AFullDiskAtSignInSaysNothingUntilARideIsUnsaved) {
  BeSignedIn(*this);
  // The disk has no room left until the test ends, so the save after the ride fails as well.
  const ScopedSmallDisk full(dataFolder(), 0);
  Restart();
  WaitForScene(SCENE::TamselCenter, 60);
  RunFor(3);
  // This shows that the save at sign-in did fail; without it, the silence checked below could come
  // from a save that worked.
  ASSERT_TRUE(LocalDataSystem::instance->IsUnsaved(SavedData::SavedDataType::ModuleData, true));
  EXPECT_FALSE(SeesText("ResultsNotStoredMessage"));
  EXPECT_FALSE(Sees("OkPopup/button"));

  session().moduleData->AddCyclingSessionToHistory(RideEndingAt(Time::UtcNow()));
  session().SaveModuleDataLocally();
  WaitToSee("OkPopup/button");
  EXPECT_TRUE(SeesText("ResultsNotStoredMessage"));
  for (const std::string& problem : problems) EXPECT_THAT(problem, HasSubstr("Could not save"));
  problems.clear();
}

TEST_F(Hub, AGameRecordsUploadIsReportedExceptInTheCity) {
  BeSignedIn(*this);
  session().StartNewSession();
  const auto finishGame = [&] {
    SubmitGameRecord(session(), GameEndingAt(Time::UtcNow(), {.place = E2FG}));
    RunFor(1);
  };
  finishGame();
  EXPECT_TRUE(SeesText("ResultsUploadSuccessful"));
  EXPECT_EQ(server().HoldingsOf(account.email)->progresses.at("E2FG")["maxUnlockedLevel"], 2);
  // Gives the success message time to go, so that the next check cannot find the old one.
  RunFor(2);

  // The scene is only named, not loaded, which is enough to decide whether the message appears.
  // The upload itself still takes place in the city, as the count of two tasks shows.
  SceneLoader::instance->CurrentActiveScene = SCENE::TamselLand;
  finishGame();
  EXPECT_FALSE(SeesText("ResultsUploadSuccessful"));
  EXPECT_EQ(server().HoldingsOf(account.email)->tasks.size(), 2u);

  SceneLoader::instance->CurrentActiveScene = SCENE::TamselCenter;
  server().Inject({.kind = standins::Fault::Kind::Refuse, .path = "api/"});
  finishGame();
  WaitFor("the failure", [&] { return SeesText("ResultsUploadFailed"); });
}

// The server keeps every upload, repeats too, and loses each answer: the games are kept all the same, and the
// next sign-in, which finds them pending, sends none of them again.
TEST_F(Hub, AServerThatLosesEveryUploadsAnswerHoldsEachGameOnce) {
  BeSignedIn(*this);
  session().StartNewSession();
  server().KeepRepeats(true);
  server().Inject({.kind = standins::Fault::Kind::LoseAnswer, .path = "api/common/upload"});
  for (const LocationID place : {E2FG, A1SR}) {
    SubmitGameRecord(session(), GameEndingAt(Time::UtcNow(), {.place = place}));
    WaitFor("the failure", [&] { return SeesText("ResultsUploadFailed"); });
    DismissPopups();
  }
  EXPECT_TRUE(session().moduleData->HasPendingUploads());
  EXPECT_EQ(server().Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).size(), 2u);

  // The restarted app's server holds what the first one stored, and misbehaves the same way.
  Restart();
  server().KeepRepeats(true);
  server().Inject({.kind = standins::Fault::Kind::LoseAnswer, .path = "api/common/upload"});
  WaitForScene(SCENE::TamselCenter);
  // Only the upload's answers are lost here, so the history can be read and settles both games.
  WaitFor("the sync", [&] { return !session().moduleData->HasPendingUploads(); });
  EXPECT_TRUE(server().Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).empty());
  EXPECT_EQ(server().HoldingsOf(account.email)->tasks.size(), 2u);
  EXPECT_FALSE(SignedInToken()->HasUnuploadedUserFiles());
}

// Each figure from the server is read by what it means: weeks spent at a place still open its levels, and a count or
// a rate below zero is never shown.
TEST_F(Hub, TheServersFiguresAreReadByWhatTheyMean) {
  const Json progress = Json::array({{{"gameId", "B2SL"},
                                      {"maxUnlockedLevel", 4},
                                      {"timeSpent", 12 * 24 * 3600 * 1000.0},
                                      {"highestScore", "[5]"},
                                      {"highestAttentionScore", "[50]"},
                                      {"highestRelaxationScore", "[40]"},
                                      {"passed", "[True,True,True]"}}});
  const Json history = {
      {"totalGameDurationInSeconds", 60},     {"totalGamesPlayed", -7}, {"totalCyclingDurationInSeconds", 58},
      {"totalDistanceTravelledInMeter", 900}, {"averageCadence", -7},   {"data", Json::array()}};
  server().Inject({.kind = standins::Fault::Kind::Garbage,
                   .path = HTTP::API_TAMSELCYCLEACTIVITYPROGRESS,
                   .body = DumpJson(progress)});
  server().Inject(
      {.kind = standins::Fault::Kind::Garbage, .path = HTTP::API_QUERYTASK_TAMSELCYCLE, .body = DumpJson(history)});
  BeSignedIn(*this);
  // The hub is built again only after the sync, so that its page shows what came of the server's
  // figures.
  WaitFor("the sync", [&] { return !session().moduleData->IsLoading(); });
  ReloadHub(*this);
  EXPECT_EQ(session().GetActivityProgress("B2SL")->GetMaxUnlockedLevel(), 4);
  // Refused whole, the history leaves the totals that this device had.
  EXPECT_EQ(Reads("Totals"), "All time|0|Games|0 sec|Game time|0 sec|Cycling time|0 m|Distance|0 rpm|Pedal rate");
}

// With the history's answers lost as well, no sign-in can tell whether the games arrived, and none sends them again.
TEST_F(Hub, GamesWhoseAnswersAndHistoryAreLostAreSentOnceOverManySignIns) {
  HoldsTwoGamesOnceWhileTheServerMisbehaves([this](int) {
    // Both paths must fail: a history that arrived would show the games as stored and end the wait
    // too early.
    for (const char* path : {"api/common/upload", HTTP::API_QUERYTASK_TAMSELCYCLE})
      server().Inject({.kind = standins::Fault::Kind::LoseAnswer, .path = path});
  });
}

// The server stores each game and then answers with a server error, and fails the history too: a server error says
// nothing of whether the game was stored, so it is held as an answer lost.
TEST_F(Hub, GamesWhoseUploadsGetAServerErrorAfterTheStoreAreHeldOnceOverManySignIns) {
  HoldsTwoGamesOnceWhileTheServerMisbehaves([this](int signIn) {
    // Each sign-in gets its own status, 502 for the first and then 500, 503 and 504. A further
    // sign-in would need another entry, because at() throws past the end.
    const int status = std::array{502, 500, 503, 504}.at(signIn);
    server().Inject({.kind = standins::Fault::Kind::FailAfterWork, .path = "api/common/upload", .status = status});
    server().Inject({.kind = standins::Fault::Kind::Refuse, .path = HTTP::API_QUERYTASK_TAMSELCYCLE, .status = status});
  });
}

// The server stores the game a minute after it was sent, and the app is killed while the upload is out: the file
// holds the game as perhaps arriving, so the sign-in after the restart, which reads the history before the store has
// come, sends nothing; the next, after the store, finds the game there.
TEST_F(Hub, AGameStoredLateAfterAKillWhileItsUploadWasOutIsHeldOnce) {
  BeSignedIn(*this);
  session().StartNewSession();
  server().KeepRepeats(true);
  server().Inject({.kind = standins::Fault::Kind::LateWork, .path = "api/common/upload", .delay = 60});
  SubmitGameRecord(session(), GameEndingAt(Time::UtcNow(), {.place = E2FG}));
  // Killing the app any earlier could catch the game before it was sent, which is another case.
  WaitFor("the upload to be held", [&] { return server().StalledCalls() == 1; });
  Kill();
  server().KeepRepeats(true);
  WaitForScene(SCENE::TamselCenter);
  EXPECT_EQ(server().Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).size(), 0u);
  // The minute has not passed yet, so the history read at this sign-in cannot contain the game. It
  // must stay pending and must not be sent again.
  EXPECT_TRUE(server().HoldingsOf(account.email)->tasks.empty());
  EXPECT_TRUE(session().moduleData->HasPendingUploads());
  EXPECT_TRUE(SignedInToken()->HasUnuploadedUserFiles());

  // A full minute from here is sure to pass the moment of the delayed store.
  RunFor(60);
  EXPECT_EQ(server().HoldingsOf(account.email)->tasks.size(), 1u);
  Restart();
  server().KeepRepeats(true);
  WaitForScene(SCENE::TamselCenter);
  WaitFor("the sync", [&] { return !session().moduleData->HasPendingUploads(); });
  EXPECT_EQ(server().Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).size(), 0u);
  // Repeats are kept, so a second upload would have made this two.
  EXPECT_EQ(server().HoldingsOf(account.email)->tasks.size(), 1u);
  EXPECT_FALSE(SignedInToken()->HasUnuploadedUserFiles());
}

}  // namespace

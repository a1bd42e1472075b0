/*
 * Tests the training session from planning to packing: which tasks it plans, how finished games
 * and rides become progress, daily figures and sessions, and how EEG recordings are archived. Most
 * tests share a fixture that signs a user in and loads the module data; records are added straight
 * to its history or submitted as a game would. Reloading the data then shows what reached the
 * disk. The clock and its zone offset are set by hand where the local day decides the result.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "data/store/server_data_system.h"
#include "foundation/net/http.h"
#include "foundation/startup/application_manager.h"
#include "platform/storage/disk_room.h"
#include "tests/data/data_fixture.h"
#include "tests/support/sample_records.h"
#include "training/activity/game_record.h"
#include "training/session/eeg_archive.h"
#include "training/session/plan.h"
#include "training/session/session_manager.h"

namespace {

using testing::ElementsAre;
using enum LocationID;
using enum Category;

// Even batches start afresh and odd ones carry on from the last place of the batch before, so the
// rules are checked both within a batch and across the join. The fixed seed makes a run
// repeatable.
TEST(Plan, HoldsEveryGameOnceAndNeverStaysInASet) {
  constexpr int BATCHES = 3000;
  Random random(1);
  std::optional<LocationID> previous;
  int openedByEatery = 0;
  for (int batch = 0; batch < BATCHES; ++batch) {
    const bool fresh = batch % 2 == 0;
    if (fresh) previous.reset();
    const auto places = PlanDestinations(previous, random);
    ASSERT_NE(CategoryOf(places[0]), Delayed_Memory);
    ASSERT_TRUE(fresh || CategoryOf(places[0]) != CategoryOf(*previous));
    openedByEatery += fresh && CategoryOf(places[0]) == Working_Memory;
    std::set<Category> games;
    for (const LocationID place : places) {
      // With no previous place the set is compared with 0, so no place that opens a fresh batch
      // may belong to a set numbered 0.
      ASSERT_NE(SetOf(place), previous ? SetOf(*previous) : 0);
      games.insert(CategoryOf(place));
      previous = place;
    }
    // Six different categories in a batch mean that no game is missing from it.
    ASSERT_EQ(games.size(), 6u);
  }
  // Only the 1500 fresh batches count here. Chance alone moves a share of 1/3 by about 0.012 over
  // that many, so 0.04 leaves room without hiding a real bias.
  EXPECT_NEAR(openedByEatery / (BATCHES / 2.0), 1 / 3.0, 0.04);
}

// Signed in, with a server that is out of reach.
class SessionTest : public DataTest {
 protected:
  // The members below are built before this body runs, so the transport and the session already
  // exist. The module data is loaded last, once the systems are in place.
  SessionTest() {
    root.Add<HTTP>(*transport, HTTP::Config{.buildVersionText = "\n1,1_0_0,7"});
    root.Add<ServerDataSystem>();
    session.LoadModuleData();
  }

  // Dereferenced without a check, so the place must have progress in the loaded module data.
  TamselCycleActivityProgress& Progress(LocationID place) { return *session.GetActivityProgress(LocationName(place)); }
  void Add(RideRecordPtr ride) { session.moduleData->AddCyclingSessionToHistory(std::move(ride)); }
  void Add(GameRecordPtr game) { session.moduleData->AddBrainTrainingSessionToHistory(std::move(game)); }
  // The module data as the next sign-in would find it.
  void Reload() {
    session.SaveModuleDataLocally();
    session.LoadModuleData();
  }

  std::unique_ptr<HttpTransport> transport = MakeCurlTransport({});
  ApplicationManager& app = root.Add<ApplicationManager>();
  SessionManager& session = root.Add<SessionManager>();
};

TEST_F(SessionTest, PlansSixMoreTasksWhenTheSixthIsDone) {
  EXPECT_EQ(session.GetCurrentTask(), nullptr);
  session.StartNewSession();
  for (int done = 0; done < 6; ++done) {
    // The count is still 6 before the sixth completion, so it is that completion which adds the
    // next six.
    EXPECT_EQ(session.GetTaskListCount(), 6);
    session.CompleteCurrentTask();
  }
  ASSERT_EQ(session.GetTaskListCount(), 12);
  EXPECT_EQ(session.GetCurrentTask(), session.GetUserTaskList()[6]);

  // Five more completions reach index 11, the last of the 12 tasks. Choosing a destination there
  // has no next task to change, so six more are planned at once, and the chosen place comes first
  // among them.
  for (int done = 0; done < 5; ++done) session.CompleteCurrentTask();
  session.SetNextDestination(static_cast<int>(E2FG));
  EXPECT_EQ(session.GetTaskListCount(), 18);
  session.CompleteCurrentTask();
  EXPECT_TRUE(session.IsCurrentTaskLocation(E2FG));

  // A new session drops the 18 tasks and begins again at index 0.
  session.StartNewSession();
  EXPECT_EQ(session.GetTaskListCount(), 6);
  EXPECT_EQ(session.GetCurrentTaskIndex(), 0);
}

TEST_F(SessionTest, AGamePlaysTheHighestLevelOfItsThreePlacesUpToTen) {
  Progress(A2SR).SetMaxUnlockedLevel(4);
  Progress(B3SL).SetMaxUnlockedLevel(12);
  Progress(C1BE).SetMaxUnlockedLevel(5);
  session.StartNewSession();
  // Indexed by category. The 4 comes from one place of its game and the 12 is held to 10, while
  // the 5 unlocked at C1BE appears in none of the levels.
  const std::array levels{4, 10, 1, 1, 1, 1};
  for (const Task* task : session.GetUserTaskList())
    EXPECT_EQ(task->Level, levels[static_cast<int>(task->cognitiveCategory)]) << task->locationName;
  // A3SR was never set: by now it has the level unlocked at A2SR, another place of the same game.
  EXPECT_EQ(Progress(A3SR).GetMaxUnlockedLevel(), 4);

  Progress(C2BE).SetHighestScore(1, 75);
  EXPECT_EQ(session.GetCHighestSustainedAttention(), 75);
  // A demo ignores the stored progress: the score reads 0 and each task is at level 1, though the
  // unlocked levels are still there.
  app.isDemo = true;
  EXPECT_EQ(session.GetCHighestSustainedAttention(), 0);
  session.StartNewSession();
  for (const Task* task : session.GetUserTaskList()) EXPECT_EQ(task->Level, 1);
}

TEST_F(SessionTest, WorksWithoutModuleData) {
  // From here each call meets a null pointer and must answer with its empty value: level 1, as
  // levels start there, zero for counts and averages, and null for a session.
  session.moduleData.reset();
  session.StartNewSession();
  session.SaveModuleDataLocally();
  EXPECT_EQ(session.GetHighestLevel(Spatial_Memory), 1);
  EXPECT_EQ(session.GetNumSessionsFinished(), 0);
  EXPECT_EQ(session.GetDailyAverageHeartRate(), 0);
  EXPECT_TRUE(session.GetCategoriesPlayedToday().empty());
  EXPECT_EQ(session.GetLatestSession(), nullptr);
}

TEST_F(SessionTest, AFinishedGameMovesTheSessionOnOnceAndIsOnDiskAtOnce) {
  session.StartNewSession();
  // Copied now, because the current task is another one after the first pass.
  const LocationID place = session.GetCurrentTask()->locationID;
  const auto play = [&](bool passed, int score) {
    SubmitGameRecord(session, GameEndingAt(Time::UtcNow(), {.place = place, .passed = passed, .score = score}));
  };
  play(false, 30);
  EXPECT_EQ(Progress(place).GetMaxUnlockedLevel(), 1);
  play(true, 90);
  // This second pass is at a place that is no longer the current task, so the index stays at 1.
  // Its 60 does not replace the best score of 90 either.
  play(true, 60);
  EXPECT_EQ(session.GetCurrentTaskIndex(), 1);

  // Nothing is saved here first, so whatever the checks below find was written by submitting the
  // games.
  session.LoadModuleData();
  EXPECT_EQ(Progress(place).GetMaxUnlockedLevel(), 2);
  EXPECT_EQ(Progress(place).GetHighestScore(1), 90);
  EXPECT_EQ(Progress(place).GetUploadStatus(), UploadStatus::Pending);
  EXPECT_EQ(session.GetAllTimeNumberOfGamesPlayed(), 3);
  EXPECT_EQ(session.GetAllTimeGameDuration(), 360);
  EXPECT_EQ(session.GetRecentBrainTrainingSessions().size(), 3u);
}

// Fourteen local days are shown, oldest first, ending with the 18th. At eight hours ahead, 15:59
// UTC on the 4th is 23:59 local, a minute before the window opens on the 5th, and 16:01 falls in
// its first day. The ride at 15:50 on the 17th belongs to the 17th, and the last two belong to the
// 18th.
TEST_F(SessionTest, FilesRidesUnderTheLocalDayAcrossMidnight) {
  clock.zoneOffset = 8 * 3600;
  clock.SetUtc({2026, 3, 17, 17, 0, 0});  // 01:00 on the 18th
  Add(RideEndingAt({2026, 3, 4, 15, 59, 0}, {.metres = 9000, .seconds = 60, .cadence = 10, .heartRate = 60}));
  Add(RideEndingAt({2026, 3, 4, 16, 1, 0}, {.metres = 100, .seconds = 30, .cadence = 40, .heartRate = 100}));
  Add(RideEndingAt({2026, 3, 17, 15, 50, 0}, {.metres = 200, .seconds = 50, .cadence = 45, .heartRate = 90}));
  Add(RideEndingAt({2026, 3, 17, 16, 10, 0}, {.metres = 300, .seconds = 70, .cadence = 50, .heartRate = 70}));
  Add(RideEndingAt({2026, 3, 17, 16, 30, 0}, {.metres = 400, .seconds = 25, .cadence = 53, .heartRate = 71}));
  Reload();

  session.CalculateDailyCyclingAverages();
  // Today's two rides give (70 + 71) / 2 = 70.5, and a day without rides gives 0 rather than
  // dropping out, so positions stay tied to dates.
  EXPECT_THAT(session.DailyAverageHeartRate(), ElementsAre(100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 70.5));
  EXPECT_THAT(session.DailyAverageCadence(), ElementsAre(40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 51.5));
  EXPECT_THAT(session.DailyTotalDistance(), ElementsAre(100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 700));
  EXPECT_THAT(session.DailyTotalCyclingDuration(), ElementsAre(30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 95));
  // The whole-number getters round a half to the even neighbour: 70.5 becomes 70 and 51.5 becomes
  // 52.
  EXPECT_EQ(session.GetDailyAverageHeartRate(), 70);
  EXPECT_EQ(session.GetDailyAveragePedalRate(), 52);
  EXPECT_EQ(session.GetDailyDistanceTravelled(), 700);
  EXPECT_EQ(session.GetDailyCycleTimeSeconds(), 95);
  // The recent figures take in all five rides, even the one before the window. Their means are
  // cut, not rounded: 391 / 5 = 78.2 gives 78 and 198 / 5 = 39.6 gives 39.
  EXPECT_EQ(session.GetRecentAverageHeartRate(), 78);
  EXPECT_EQ(session.GetRecentAveragePedalRate(), 39);
  EXPECT_EQ(session.GetRecentDistanceTravelled(), 10000);
  EXPECT_EQ(session.GetRecentCycleTimeSeconds(), 235);
}

TEST_F(SessionTest, ListsTodaysCategoriesOnceEachByLowestLocation) {
  const DateTime now = Time::UtcNow();
  Add(GameEndingAt(now.AddDays(-1), {.place = D1SS}));
  // A3SR and A2SR are places of one game, so together they give a single entry.
  for (const LocationID place : {A3SR, A2SR, F1WW}) Add(GameEndingAt(now, {.place = place}));
  // Failed, so its category, Delayed_Memory, counts as played but not as passed. It is added last
  // yet listed first, so the order does not follow play.
  Add(GameEndingAt(now, {.place = B1SL, .passed = false}));
  Reload();
  EXPECT_THAT(session.GetCategoriesPlayedToday(), ElementsAre(Delayed_Memory, ShortTerm_Memory, Working_Memory));
  EXPECT_THAT(session.GetCategoriesPassedToday(), ElementsAre(ShortTerm_Memory, Working_Memory));
}

// The stops are ten minutes apart from 22:40 local time. The first six fill session 0; the next
// two, with games at 23:45 and 23:55, make session 1; the ninth, at 00:01, begins session 2.
TEST_F(SessionTest, ASessionEndsWithItsSixthGameOrItsLocalDay) {
  clock.zoneOffset = 8 * 3600;
  const DateTime evening{2026, 3, 17, 14, 40, 0};  // 80 minutes before local midnight
  for (int stop = 0; stop < 9; ++stop) {
    Add(RideEndingAt(evening.AddSeconds(stop * 600 + 60)));
    Add(GameEndingAt(evening.AddSeconds(stop * 600 + 300)));
  }
  // A ride with no game after it still joins the open session, which so has two rides and one
  // game.
  Add(RideEndingAt(evening.AddSeconds(9 * 600)));
  // A record without a time must not open a session of its own.
  Add(std::make_shared<BrainTrainingSessionRecord>());

  std::vector<std::array<int, 3>> shapes;
  for (const SessionPtr& s : session.GetSessions())
    shapes.push_back({s->GetSessionNumber(), s->CurTaskIndex, s->CurCyclingIndex});
  EXPECT_EQ(shapes, (std::vector<std::array<int, 3>>{{0, 6, 6}, {1, 2, 2}, {2, 1, 2}}));
  EXPECT_EQ(session.GetSecondLatestSession()->GetDateTimeCompleted(), "2026-03-17T15:55:00Z");
  // Counted back from the latest at 0, so with three sessions 3 is one too far.
  EXPECT_EQ(session.GetLatestSession(3), nullptr);
}

TEST(SessionFigures, CountOnlyWhatWasDone) {
  TamselCycleSessionRecord session;
  for (int i = 0; i < 6; ++i) {
    session.AddTaskRecord(GameEndingAt({}, {.passed = i != 1, .attention = 50 + i * i, .behaviourScore = 10.9f + i}));
    session.AddCyclingRecord(RideEndingAt({}, {.cadence = 40 + i, .spo2 = 94, .score = 20 * i, .passed = i != 0}));
  }
  // Only the first three games are done and no ride is. Two of the three passed; attention is (50
  // + 51 + 54) / 3 = 51.67, cut to 51, and behaviour is 11.9, cut to 11. The 12 is all six games
  // and six rides, done or not.
  session.CurTaskIndex = 3;
  EXPECT_EQ(SumUpSession(session), (SessionFigures{2, 12, 51, 0, 80, 98, 11, 0}));
  // Two rides now count: the second passed, which makes 3 passes, cadence is 40.5 cut to 40, and
  // the mean ride score is (0 + 20) / 2 = 10.
  session.CurCyclingIndex = 2;
  EXPECT_EQ(SumUpSession(session), (SessionFigures{3, 12, 51, 40, 84, 96, 11, 10}));
}

// A server's record may carry a billion in any number; no sum of them overflows.
TEST(SessionFigures, StayWithinAnIntForValuesAsLargeAsTheServerMaySend) {
  constexpr int BILLION = 1'000'000'000;
  const SampleRide large{.metres = BILLION, .seconds = BILLION, .cadence = BILLION, .heartRate = BILLION};
  std::vector<RideRecordPtr> rides;
  TamselCycleSessionRecord session;
  for (int i = 0; i < 3; ++i) {
    rides.push_back(RideEndingAt({}, large));
    session.AddCyclingRecord(rides.back());
  }
  const RideFigures figures = SumUpRides(rides);
  // Three billion is above the largest int, 2147483647, so the totals stop there. The means must
  // come from a wider sum, or they would not return to exactly one billion.
  EXPECT_EQ(figures.metres, std::numeric_limits<int>::max());
  EXPECT_EQ(figures.seconds, std::numeric_limits<int>::max());
  EXPECT_EQ(static_cast<int>(figures.meanHeartRate), BILLION);
  session.CurCyclingIndex = 3;
  EXPECT_EQ(SumUpSession(session).heartRate, BILLION);
  EXPECT_EQ(SumUpSession(session).cadence, BILLION);
}

TEST_F(SessionTest, PacksTheRecordingsAndKeepsTheEarlierArchiveOnAFailure) {
  const Path folder = LocalDataSystem::GetEEGFolderPath(EMAIL);
  const Path archive = LocalDataSystem::GetEEGArchivePath(EMAIL);
  const auto pack = [&] {
    std::optional<Status> outcome;
    session.CreateEEGZipFile([&](Status packed) { outcome = std::move(packed); });
    // The outcome arrives by callback while the engine runs. If none comes in time, the caller
    // gets a failure, so a packing that never ends cannot pass as a success.
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 1));
    return outcome.value_or(Fail("not done"));
  };
  session.StartNewSession();
  // Having nothing to pack is a success that makes no archive.
  EXPECT_TRUE(pack());
  EXPECT_FALSE(FileExists(archive));

  ASSERT_TRUE(WriteFileAtomically(folder / "Task_1.csv", "1,2"));
  ASSERT_TRUE(WriteFileAtomically(folder / "older" / "Task_0.csv", "0"));
  ASSERT_TRUE(pack());
  const std::string first = *ReadFile(archive);
  // A zip keeps its file names as plain bytes, so a search of the archive shows what went in.
  // Files in subfolders stay out.
  EXPECT_THAT(first, testing::AllOf(testing::HasSubstr("Task_1.csv"), testing::Not(testing::HasSubstr("Task_0"))));
  EXPECT_EQ(std::filesystem::status(archive).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  session.StartNewSession();
  EXPECT_FALSE(session.HasNewRecordings());
  ASSERT_TRUE(WriteFileAtomically(folder / "Task_2.csv", "3,4"));
  {
    // Lives only to the end of this block, so the later packing can rename again. Failing at the
    // rename means that the new archive was written but never took the old one's place.
    const ScopedWriteFault diskFull([](auto step) { return step == ScopedWriteFault::Step::Rename; });
    EXPECT_FALSE(pack());
  }
  EXPECT_EQ(*ReadFile(archive), first);
  EXPECT_TRUE(session.HasNewRecordings());

  // Neither a pipe nor a recording too large to be one stops the others.
  ASSERT_EQ(::mkfifo((folder / "Task_3.csv").c_str(), S_IRUSR | S_IWUSR), 0);
  ASSERT_TRUE(WriteFileAtomically(folder / "Task_4.csv", ""));
  // Lengthens the empty file to one byte over the limit without writing its content.
  ASSERT_EQ(::truncate((folder / "Task_4.csv").c_str(), static_cast<off_t>(MAX_RECORDING_BYTES + 1)), 0);
  ASSERT_TRUE(pack());
  const std::string second = *ReadFile(archive);
  EXPECT_THAT(second,
              testing::AllOf(testing::HasSubstr("Task_1.csv"), testing::HasSubstr("Task_2.csv"),
                             testing::Not(testing::HasSubstr("Task_3")), testing::Not(testing::HasSubstr("Task_4"))));
  EXPECT_EQ(CountLogged("A recording was left out"), 2);
  // The two left out do not count as new, or they would call for packing again and again.
  EXPECT_FALSE(session.HasNewRecordings());
  // Tasks 1, 2 and 4: packing leaves the recordings where they are, and the pipe is not listed as
  // a file.
  EXPECT_THAT(ListFiles(folder), testing::SizeIs(3));
}

// Only this user's: another's may be packed by now.
TEST_F(SessionTest, PackingRemovesWhatAnEarlierPackingOfTheSameArchiveLeft) {
  const Path archive = LocalDataSystem::GetEEGArchivePath(EMAIL);
  // Leftovers are found by the archive's own name followed by ".packing.", whatever the ending,
  // which is why the other user's file survives.
  const Path mine = archive.string() + ".packing.q7Rt2x";
  const Path theirs = LocalDataSystem::GetEEGArchivePath("other@example.com") + ".packing.q7Rt2x";
  for (const Path& file : {mine, theirs}) ASSERT_TRUE(WriteFileAtomically(file, "PK half an archive"));
  ASSERT_TRUE(WriteFileAtomically(LocalDataSystem::GetEEGFolderPath(EMAIL) + "Task_1.csv", "1,2"));
  std::optional<Status> outcome;
  session.CreateEEGZipFile([&](Status packed) { outcome = std::move(packed); });
  ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 1));
  EXPECT_TRUE(*outcome);
  EXPECT_FALSE(FileExists(mine));
  EXPECT_TRUE(FileExists(theirs));
  EXPECT_THAT(*ReadFile(archive), testing::HasSubstr("Task_1.csv"));
}

// Packing gives way to the records too: it stops before the archive would take their room, and leaves nothing.
TEST_F(SessionTest, PackingStopsShortOfTheRoomThatTheDiskKeepsForTheRecords) {
  const Path archive = LocalDataSystem::GetEEGArchivePath(EMAIL);
  std::string noise(1 << 20, '\0');
  std::uint32_t state = 7;
  // Unsigned arithmetic wraps by definition, and the top byte is the most random one of such a
  // generator. The noise hardly compresses, so its archive stays near 1 MiB.
  for (char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
  ASSERT_TRUE(WriteFileAtomically(LocalDataSystem::GetEEGFolderPath(EMAIL) + "Task_1.csv", noise));
  const auto pack = [&] {
    std::optional<Status> outcome;
    session.CreateEEGZipFile([&](Status packed) { outcome = std::move(packed); });
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 1));
    return outcome.value_or(Fail("not done"));
  };
  ScopedSmallDisk disk(dataFolder.path(), UINT64_MAX);
  // Half a MiB beyond the reserve is too little for the archive; the 2 MiB given further down are
  // enough. Used is read again each time, as the limit is set relative to what is there.
  disk.Resize(disk.Used() + disk_room::Reserve() + (512 << 10));
  const Status stopped = pack();
  ASSERT_FALSE(stopped);
  EXPECT_THAT(stopped.error(), testing::HasSubstr("kept for the records"));
  // Neither the archive nor a partly packed file beginning with its name may remain.
  for (const Path& file : ListFiles(archive.parent_path()))
    EXPECT_THAT(file.filename().string(), testing::Not(testing::StartsWith(archive.filename().string())));
  disk.Resize(disk.Used() + disk_room::Reserve() + (2 << 20));
  EXPECT_TRUE(pack());
  EXPECT_TRUE(FileExists(archive));
}

}  // namespace

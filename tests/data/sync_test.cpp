/*
 * Syncs one account's training records and game progress with a test server whose faults are
 * switched on and off between the steps. Typically Train() leaves pending data, a sync runs into
 * the fault, and after Mend() another sync has to settle everything. The tests compare the module
 * in memory, the file on disk and what the server holds. Loading a fresh module plays a restart,
 * so it starts from what was saved.
 */
#include <gmock/gmock.h>

#include "tests/data/online_fixture.h"

using Kind = Fault::Kind;

namespace {

class Syncing : public OnlineTest {
 protected:
  Syncing() {
    SignIn();
    module = LoadedModule();
  }

  // A game, a ride and a progress, all pending and saved.
  void Train(int score) {
    module->AddBrainTrainingSessionToHistory(Game(score));
    module->AddCyclingSessionToHistory(Ride(score));
    // Levels count from 1 here and from 0 in the server's array, so this score is read back as
    // highestScore[0].
    Progress().SetHighestScore(1, score);
    Progress().SetUploadStatus(UploadStatus::Pending);
    module->SaveToLocal();
  }

  TamselCycleActivityProgress& Progress() const { return *module->GetActivityProgress("B2SL"); }
  static bool Flagged() { return SignedInToken()->HasUnuploadedUserFiles(); }

  std::shared_ptr<BrainTrainingModuleData> module;
};

TEST_F(Syncing, AnAcceptedRecordTakesItsIdAndTellsItsListenersOnce) {
  const auto game = Game(5);
  int successes = 0;
  game->e_OnSaveToServerSuccessful.Add(listener, [&] { ++successes; });
  game->SaveToServer();
  // The first upload is still out, so this call must start nothing: one request and one event in
  // the end.
  game->SaveToServer();
  ASSERT_TRUE(RunUntil([&] { return !game->IsSaving(); }));

  EXPECT_EQ(successes, 1);
  EXPECT_EQ(game->GetUploadStatus(), UploadStatus::Uploaded);
  EXPECT_EQ(game->GetSessionID(), Held().tasks.at(0)["id"].dump());
  const auto calls = server->Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].body, game->BuildUploadBody());
}

// Every round adds two records and uses its own number as the score. Round 3 must therefore end
// with 6 records in the module and on the server, 3 games played and a high score of 3. A lost
// record makes the count too low, and one stored twice makes it too high.
TEST_F(Syncing, NoFaultLosesOrDoublesARecord) {
  const Fault faults[] = {
      {.kind = Kind::Outage},
      {.kind = Kind::Outage, .path = "api/"},
      {.kind = Kind::Refuse, .path = "api/common/upload", .status = 400},
      {.kind = Kind::Refuse, .path = "api/common/upload", .status = 503},
      {.kind = Kind::FailAfterWork, .path = "api/", .status = 502},
      {.kind = Kind::Refuse, .path = "api/tamsel-cycle/gameProgress/"},
      {.kind = Kind::Garbage},
      {.kind = Kind::Garbage, .path = "api/common/upload", .body = "{}"},
      {.kind = Kind::Stall, .path = "api/"},
      {.kind = Kind::LoseAnswer, .path = "api/"},
      {.kind = Kind::CutShort, .path = "api/"},
      {.kind = Kind::LateWork, .path = "api/", .delay = 31},
      {.kind = Kind::LateWork, .path = "api/", .delay = 90},
  };
  size_t rounds = 0;
  for (const Fault& fault : faults) {
    SCOPED_TRACE(++rounds);
    Train(rounds);
    Break(fault);
    Sync(module);
    // The flag has to stay up even where the server did the work and only its answer was bad.
    EXPECT_TRUE(Flagged());
    EXPECT_FALSE(module->IsLoading());
    EXPECT_EQ(module->GetSessionHistory().size(), 2 * rounds);

    // As after a restart, once a store that comes late would have come: the history then tells.
    Mend();
    RunFor(std::chrono::duration<double>(SessionRecord::LATE_STORE_WINDOW).count());
    module = LoadedModule();
    Sync(module);
    EXPECT_FALSE(Flagged());
    EXPECT_EQ(module->GetSessionHistory().size(), 2 * rounds);
    EXPECT_EQ(module->GetTotalGamesPlayed(), static_cast<int>(rounds));
    EXPECT_EQ(Held().tasks.size(), 2 * rounds);
    EXPECT_EQ(Held().progresses.at("B2SL")["highestScore"][0], rounds);
  }
}

TEST_F(Syncing, ARefusedRecordIsTriedThreeTimesAndTheHistoryIsStillAskedFor) {
  module->AddBrainTrainingSessionToHistory(Game(1));
  Break({.kind = Kind::Refuse, .path = "api/common/upload", .status = 400});
  Sync(module);
  EXPECT_EQ(server->Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).size(), 3u);
  EXPECT_EQ(server->Calls(HTTP::API_QUERYTASK_TAMSELCYCLE).at(0).target,
            "api/common/queryTamselCycleTasks?max=0&sort=dateTimeCompleted&order=desc&offset=0&allData=true");
}

TEST_F(Syncing, AProgressChangedWhileItsUploadIsOutStaysPending) {
  Break({.kind = Kind::Stall, .path = "api/"});
  Progress().SaveToServer();
  ASSERT_TRUE(RunUntil([&] { return server->StalledCalls() == 1; }));
  // The stalled request carries the progress from before this change. Marking the progress
  // Uploaded when the answer comes would lose the new level, so it has to stay Pending until the
  // next sync sends level 2.
  Progress().UnlockNextLevel();
  Mend();
  EXPECT_FALSE(Progress().IsSaving());
  EXPECT_EQ(Progress().GetUploadStatus(), UploadStatus::Pending);
  EXPECT_TRUE(Flagged());

  Sync(module);
  EXPECT_EQ(Held().progresses.at("B2SL")["maxUnlockedLevel"], 2);
}

TEST_F(Syncing, LevelsThatThisDeviceNeverSawAreNotUploadedOver) {
  Progress().SetMaxUnlockedLevel(7);
  Progress().SetHighestScore(6, 90);
  Progress().SaveToServer();
  RunFor(1);

  module->Delete();  // as after a sign-out
  module = LoadedModule();
  // Keeps the new module from learning of level 7 and the 90 points. What it saves below must not
  // replace them on the server, and the flag stays up until a sync has joined both sides: 5 for
  // level 1 from here, 90 for level 6 from there.
  Break({.kind = Kind::Refuse, .path = "api/tamsel-cycle"});
  Sync(module);
  Mend();
  Train(5);
  Progress().SaveToServer();
  RunFor(1);
  EXPECT_TRUE(Flagged());

  Sync(LoadedModule());
  const Json held = Held().progresses.at("B2SL");
  EXPECT_EQ(held["maxUnlockedLevel"], 7);
  EXPECT_EQ(held["highestScore"], Json::parse("[5,0,0,0,0,90,0,0,0,0]"));
  EXPECT_FALSE(Flagged());
}

TEST_F(Syncing, AFileThatWasUnreadableOnlyForTheMomentLosesNothing) {
  namespace fs = std::filesystem;
  const Path folder = dataFolder.path() / EMAIL, away = dataFolder.path() / "away";
  Train(9);
  // A link to itself: the file can be neither seen, read nor renamed.
  fs::rename(folder, away);
  fs::create_symlink(folder, folder);
  // This module is loaded while the folder is unreadable, so it knows nothing of Train(9). The
  // real folder is back before Train(2) saves, and that save must not cost the older file.
  module = LoadedModule();
  fs::remove(folder);
  fs::rename(away, folder);
  Train(2);

  // The file that was set aside must outlast a rescue that could not be saved, and then count only once.
  {
    const ScopedWriteFault fullDisk([](auto) { return true; });
    module->RescueSetAsideFiles();
  }
  module->SaveToLocal();
  EXPECT_EQ(LocalDataSystem::SetAsideFiles(module->GetSavedDataType(), true).size(), 1u);
  Sync(LoadedModule());
  // Two records from each Train() make 4 uploads; counting the rescued file twice would make more.
  // The better score, 9, wins over the later 2.
  EXPECT_EQ(server->Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).size(), 4u);
  EXPECT_EQ(Held().progresses.at("B2SL")["highestScore"][0], 9);
  EXPECT_THAT(LocalDataSystem::SetAsideFiles(module->GetSavedDataType(), true), testing::IsEmpty());
}

TEST_F(Syncing, TheSignOutSyncWorksOnTheLiveModuleOrElseOnTheFile) {
  Sync(module);
  Train(1);
  Run(SavedDataSyncer::instance->SyncAllUnuploadedUserFiles());
  EXPECT_FALSE(module->HasPendingUploads());

  Train(2);
  module.reset();
  Run(SavedDataSyncer::instance->SyncAllUnuploadedUserFiles());
  EXPECT_EQ(server->Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).size(), 4u);
  EXPECT_EQ(Held().progresses.at("B2SL")["highestScore"][0], 2);
}

TEST_F(Syncing, ALoadRaisesOneEventForItsTwoQueries) {
  int loaded = 0, failed = 0;
  module->e_OnLoadFromServerSuccessful.Add(listener, [&] { ++loaded; });
  module->e_OnLoadFromServerFailed.Add(listener, [&] { ++failed; });
  // The first path matches neither query, the second refuses one of them and the third both. A
  // double refusal still counts as one failure, so the total is 2 and not 3.
  for (const char* refused : {"nothing", "api/common/query", "api/"}) {
    Break({.kind = Kind::Refuse, .path = refused});
    module->LoadFromServer();
    ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
  }
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(failed, 2);
}

TEST_F(Syncing, AnUploadThatOutlivesItsUsersSignInTouchesNobodyElse) {
  server->AddAccount("tom@example.com", PASSWORD);
  Break({.kind = Kind::Stall, .path = "api/tamsel-cycle"});
  Progress().SaveToServer();
  ASSERT_TRUE(RunUntil([&] { return server->StalledCalls() == 1; }));
  LoginManager::instance->Logout();
  // The first account's upload is still out at this point. Its late end must clear IsSaving() on
  // the old module without writing a file into the new account's folder.
  SignIn("tom@example.com");
  Mend();
  EXPECT_FALSE(Progress().IsSaving());
  EXPECT_FALSE(FileExists(dataFolder.path() / "tom@example.com/BrainTrainingModuleData.zip"));
}

}  // namespace

// The data services against a server that answers wrongly: what it sends back is never logged, taken on trust or
// allowed to double a record.
#include <gmock/gmock.h>

#include <functional>

#include "data/accounts/create_account_manager.h"
#include "data/accounts/reset_password_manager.h"
#include "data/store/local_data_system.h"
#include "data/store/server_data_system.h"
#include "platform/strings.h"
#include "tests/data/online_fixture.h"

using Kind = Fault::Kind;
using testing::HasSubstr;
using testing::Not;

namespace {

class FaultyServer : public OnlineTest {
 protected:
  FaultyServer() {
    SignIn();
    module = LoadedModule();
  }

  static bool Flagged() { return SignedInToken()->HasUnuploadedUserFiles(); }
  size_t Uploads() const { return server->Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).size(); }

  // Kept, then uploaded at once and kept again, as at the end of a game or a ride.
  void Finish(const GameRecordPtr& game) {
    module->AddBrainTrainingSessionToHistory(game);
    Upload(*game);
  }
  void Finish(const RideRecordPtr& ride) {
    module->AddCyclingSessionToHistory(ride);
    Upload(*ride);
  }
  void Upload(SessionRecord& record) {
    module->SaveToLocal();
    record.SaveToServer();
    ASSERT_TRUE(RunUntil([&] { return !record.IsSaving(); }));
    module->SaveToLocal();
  }

  // A sign-in once the server is whole again, which leaves nothing waiting.
  void SyncMended() {
    Mend();
    module = LoadedModule();
    Sync(module);
    EXPECT_FALSE(module->HasPendingUploads() || Flagged());
  }

  std::string AllLogged() const { return Join(log, "\n"); }

  // From now on the history comes with `first` before the server's own entries, and each of their dates written by
  // `spell`.
  void ServeHistory(const std::vector<Json>& first, const std::function<std::string(const std::string&)>& spell = {}) {
    const auto rewrite = [first, spell](const std::string& body) {
      Json answer = Json::parse(body);
      Json data = first;
      for (Json entry : answer["data"]) {
        if (spell)
          for (const char* key : {"dateTimePlayed", "dateTimeCompleted"}) entry[key] = spell(entry[key]);
        data.push_back(entry);
      }
      answer["data"] = data;
      return DumpJson(answer);
    };
    server->Inject({.kind = Kind::Rewrite, .path = HTTP::API_QUERYTASK_TAMSELCYCLE, .rewrite = rewrite});
  }

  // Another device's game, as the server lists it, completed at that time.
  static Json OthersGame(const Json& completed) {
    Json game = Json::parse(Game(70, DateTime{2026, 12, 29, 20})->BuildUploadBody());
    game["id"] = 999;
    game["dateTimeCompleted"] = completed;
    return game;
  }

  // Until a store that a server left for later would have come, the history cannot show a record missing.
  void WaitOutLateStores() { RunFor(std::chrono::duration<double>(SessionRecord::LATE_STORE_WINDOW).count() + 1); }

  std::shared_ptr<BrainTrainingModuleData> module;
};

TEST_F(FaultyServer, AFailureIsLoggedByItsPathStatusAndSizeAndNeverByWhatItRepeats) {
  const std::string token = SignedInToken()->GetAccessToken();
  const std::string newPassword = "Fresh-Password-81";
  server->Inject({.kind = Kind::Echo, .path = "api/", .status = 500});

  Finish(Game(5));
  UserProfile changed = *AccountManager::instance->GetUserProfile();
  changed.SetPassword(newPassword);
  AccountManager::instance->SetUserProfile(changed, /*saveToServer=*/true);
  AccountManager::instance->GetUserProfile()->SetPreferredLaneIndex(UserProfile::RIGHT_LANE);
  AccountManager::instance->SavePreferredLane();
  ASSERT_TRUE(WriteFileAtomically(LocalDataSystem::GetEEGArchivePath(EMAIL), "PK eeg-bytes"));
  AccountManager::instance->UploadEEGZipFiles();
  module->LoadFromServer();
  RunFor(2);
  LoginManager::instance->Login(EMAIL, PASSWORD);
  RunFor(2);

  root.Add<CreateAccountManager>();
  root.Add<ResetPasswordManager>();
  Step();
  server->Inject({.kind = Kind::Echo, .path = HTTP::API_REGISTRATION, .times = 1, .status = 409});
  CreateAccountManager::instance->AttemptCreateAccount(
      {.email = "lin@example.com", .name = "Lin", .bday = "011990", .password = "Other-Password-5"});
  RunFor(1);  // before the next probe, which the fault's path would match too
  server->Inject({.kind = Kind::Echo, .path = HTTP::API_RESETPASSWORD, .status = 500});
  ResetPasswordManager::instance->AttemptResetPassword("lin@example.com");
  RunFor(2);

  // Each call was answered with its own request, and each failure reached its caller.
  EXPECT_GE(server->Calls("api/").size(), 7u);
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures.at(0), HasSubstr(PASSWORD));
  EXPECT_TRUE(Flagged());

  const std::string logged = AllLogged();
  for (const std::string& secret : {token, server->ApiKey(), std::string(PASSWORD), newPassword,
                                    std::string("Other-Password-5"), std::string("PK eeg-bytes")})
    EXPECT_THAT(logged, Not(HasSubstr(secret)));
  for (const char* reading : {"averageHeartRate", "mentalState", "1,2|3,4"})
    EXPECT_THAT(logged, Not(HasSubstr(reading)));
  EXPECT_EQ(CountLogged("POST api/common/uploadTamselCycleTask failed: status 500, "), 1);
  EXPECT_EQ(CountLogged("POST api/login failed: status 500, "), 1);
  EXPECT_EQ(CountLogged("GET api/common/queryTamselCycleTasks failed: status 500, "), 1);
  EXPECT_EQ(CountLogged("POST registration failed: status 409, "), 1);
}

TEST_F(FaultyServer, ARecordWhoseAnswerWasLostIsNotSentAgain) {
  server->KeepRepeats(true);
  Break({.kind = Kind::LoseAnswer, .path = "api/common/upload"});
  const auto game = Game(5);
  const auto ride = Ride(900);
  Finish(game);
  Finish(ride);
  // Long enough ago to be left out of the recent history, it was sent and held all the same.
  const auto old = Game(6, Time::UtcNow().AddDays(-30));
  Finish(old);
  ASSERT_EQ(Uploads(), 3u);
  ASSERT_TRUE(Flagged());

  // The answers are still lost, and a sign-in that sent again would leave each twice.
  Sync(LoadedModule());
  EXPECT_EQ(Uploads(), 3u);
  EXPECT_EQ(Held().tasks.size(), 3u);
  EXPECT_FALSE(Flagged());
  module = LoadedModule();
  EXPECT_FALSE(module->HasPendingUploads());
  EXPECT_EQ(module->GetSessionHistory().size(), 2u);

  // A record first sent by the sync itself, whose answer is lost too, is also found and sent once.
  Mend();
  module->AddBrainTrainingSessionToHistory(Game(7));
  module->SaveToLocal();
  Break({.kind = Kind::LoseAnswer, .path = "api/common/upload"});
  Sync(module);
  EXPECT_EQ(Uploads(), 4u);
  EXPECT_EQ(Held().tasks.size(), 4u);
  EXPECT_FALSE(module->HasPendingUploads() || Flagged());
}

// On a server that keeps repeats, a record sent again while the history could not tell whether it arrived is doubled.
TEST_F(FaultyServer, ARecordWhoseAnswerWasLostWaitsUntilTheHistoryShowsItMissing) {
  server->KeepRepeats(true);
  Break({.kind = Kind::LoseAnswer, .path = "api/"});
  Finish(Game(5));
  Finish(Ride(900));
  ASSERT_EQ(Held().tasks.size(), 2u);
  for (int signIn = 1; signIn <= 4; ++signIn) {
    SCOPED_TRACE(signIn);
    Sync(LoadedModule());  // as after a restart
    EXPECT_EQ(Held().tasks.size(), 2u);
    EXPECT_TRUE(Flagged());
    EXPECT_TRUE(LoadedModule()->HasPendingUploads());
  }
  SyncMended();
  EXPECT_EQ(Uploads(), 2u);
  EXPECT_EQ(Held().tasks.size(), 2u);

  // A server that hung up before doing the work lacks the record, and the history that says so, once any late store
  // would have come, lets it go again.
  Break({.kind = Kind::Outage, .path = "api/"});
  Finish(Game(6));
  Sync(LoadedModule());
  EXPECT_EQ(Uploads(), 3u);
  WaitOutLateStores();
  SyncMended();
  EXPECT_EQ(Uploads(), 4u);
  EXPECT_EQ(Held().tasks.size(), 3u);
}

// A server error says nothing of whether the record was stored: a gateway that lost the origin's answer gives one, and
// so does a server that failed after its commit. While the history fails too, the record waits and counts as unsent,
// over any number of sign-ins; a refusal says that nothing was kept, and the record is sent in every pass.
TEST_F(FaultyServer, AServerErrorToAnUploadIsNoAnswerAndARefusalKeepsItsPasses) {
  server->KeepRepeats(true);
  size_t made = 0;
  for (const int status : {500, 502, 503, 504}) {
    SCOPED_TRACE(status);
    Break({.kind = Kind::FailAfterWork, .path = "api/common/upload", .status = status});
    server->Inject({.kind = Kind::Refuse, .path = HTTP::API_QUERYTASK_TAMSELCYCLE, .status = status});
    Finish(Game(status));
    Finish(Ride(static_cast<float>(status)));
    made += 2;
    ASSERT_EQ(Held().tasks.size(), made);
    for (int signIn = 1; signIn <= 4; ++signIn) {
      SCOPED_TRACE(signIn);
      Sync(LoadedModule());  // as after a restart
      EXPECT_EQ(Held().tasks.size(), made);
      EXPECT_TRUE(Flagged());
      EXPECT_TRUE(LoadedModule()->HasPendingUploads());
      WaitOutLateStores();  // the wait alone tells nothing
    }
    SyncMended();
    EXPECT_EQ(Held().tasks.size(), made);
  }
  EXPECT_EQ(Uploads(), made);

  Break({.kind = Kind::Refuse, .path = "api/common/upload", .status = 400});
  Finish(Game(400));
  Sync(LoadedModule());
  EXPECT_EQ(Uploads(), made + 1 + SavedDataSyncer::MAX_RETRY_COUNT);
  SyncMended();
  EXPECT_EQ(Held().tasks.size(), made + 1);
}

// A server that stores an upload after the client has given up on it (the request's time-out is 30 s). The history
// read just after the time-out, or at twice the time-out, may come before the store: it shows no record missing until
// three time-outs after the send. Once the history shows it, the record is uploaded at once.
TEST_F(FaultyServer, AStoreThatComesAfterTheTimeOutDoublesNothing) {
  server->KeepRepeats(true);
  size_t made = 0;
  for (const double delay : {31.0, 45.0, 61.0, 90.0}) {
    SCOPED_TRACE(delay);
    Break({.kind = Kind::LateWork, .path = "api/common/upload", .delay = delay});
    const double sent = clock.Monotonic();
    if (made % 2 == 0)
      Finish(Game(static_cast<int>(delay)));
    else
      Finish(Ride(static_cast<float>(delay)));
    ++made;
    ASSERT_EQ(Held().tasks.size(), made - 1);
    const auto signInAt = [&](double seconds) {
      RunFor(sent + seconds - clock.Monotonic());
      Sync(LoadedModule());  // as after a restart
    };
    // The next pass reads the history at once, and finds the record only where the store has come meanwhile.
    Sync(module);
    EXPECT_EQ(Uploads(), made);
    EXPECT_EQ(Flagged(), Held().tasks.size() < made);
    if (delay > 61) {
      signInAt(61);
      EXPECT_EQ(Uploads(), made);
      EXPECT_EQ(Held().tasks.size(), made - 1);
      EXPECT_TRUE(Flagged());
    }
    signInAt(delay + 1);
    EXPECT_EQ(Uploads(), made);
    EXPECT_EQ(Held().tasks.size(), made);
    EXPECT_FALSE(Flagged());
    module = LoadedModule();
    EXPECT_FALSE(module->HasPendingUploads());
  }

  // The app stopped while the upload was out: the file holds the record as perhaps arriving, and the store that comes
  // after the next start doubles nothing either.
  Break({.kind = Kind::LateWork, .path = "api/common/upload", .delay = 45});
  {
    const auto game = Game(7);
    module->AddBrainTrainingSessionToHistory(game);
    game->SaveToServer();
    module->SaveToLocal();  // as the end of a game does, once the upload has begun
    ASSERT_TRUE(RunUntil([&] { return server->StalledCalls() == 1; }));
  }
  module = LoadedModule();
  ++made;
  Sync(module);
  EXPECT_EQ(Uploads(), made);
  EXPECT_TRUE(Flagged());
  WaitOutLateStores();
  Sync(LoadedModule());
  EXPECT_EQ(Uploads(), made);
  EXPECT_EQ(Held().tasks.size(), made);
  EXPECT_FALSE(Flagged());

  // A server that held the upload and dropped it lacks the record: after the wait it goes again, once.
  Break({.kind = Kind::Stall, .path = "api/common/upload"});
  Finish(Game(8));
  ++made;
  ASSERT_TRUE(RunUntil([&] { return server->StalledCalls() == 0; }));  // the server has seen the client give up
  Mend();
  Sync(LoadedModule());
  EXPECT_EQ(Uploads(), made);
  EXPECT_EQ(Held().tasks.size(), made - 1);
  WaitOutLateStores();
  SyncMended();
  EXPECT_EQ(Uploads(), made + 1);
  EXPECT_EQ(Held().tasks.size(), made);
}

// The history's reading passes over an entry whose date it cannot read, whatever its place (a database may sort a null
// first), and reads the common spellings of one instant as that instant. The records whose answers were lost are
// found there, and the recent days' games and rides are shown.
TEST_F(FaultyServer, AHistoryWithAnEntryOfNoDateOrDatesInAnotherSpellingDoublesNothing) {
  server->KeepRepeats(true);
  using Spell = std::function<std::string(const std::string&)>;
  const auto respelled = [](const char* ending, double shift = 0, char t = 'T') -> Spell {
    return [=](const std::string& text) {
      std::string written = SystemHelper::DateTimeToString(SystemHelper::ReadIsoDateTime(text)->AddSeconds(shift));
      written.pop_back();  // the "Z"
      written[10] = t;
      return written + ending;
    };
  };
  const std::tuple<std::string, std::vector<Json>, Spell> variants[] = {
      {"a null date first", {OthersGame(nullptr)}, {}},
      {"n/a first", {OthersGame("n/a")}, {}},
      {"an empty date first", {OthersGame("")}, {}},
      {"no date first",
       {[] {
         Json game = OthersGame("");
         game.erase("dateTimeCompleted");
         return game;
       }()},
       {}},
      {"a 2020 date first", {OthersGame("2020-06-01T10:00:00Z")}, {}},
      {"milliseconds", {}, respelled(".000Z")},
      {"+00:00", {}, respelled("+00:00")},
      {"+08:00", {}, respelled("+08:00", 8 * 3600)},
      {"a blank and no zone", {}, respelled("", 0, ' ')},
  };
  size_t made = 0;
  for (const auto& [variant, first, spell] : variants) {
    SCOPED_TRACE(variant);
    Break({.kind = Kind::LoseAnswer, .path = "api/common/upload"});
    if (made == 0) clock.SetUtc({2026, 12, 30, 8, 15, 0});
    const auto game = Game(static_cast<int>(made));
    Finish(game);
    Finish(Ride(static_cast<float>(made)));
    made += 2;
    if (made == 2) EXPECT_EQ(respelled(".000Z")(game->GetDateTimeCompleted()), "2026-12-30T08:15:00.000Z");
    if (made == 2) EXPECT_EQ(respelled("+08:00", 8 * 3600)(game->GetDateTimeCompleted()), "2026-12-30T16:15:00+08:00");
    Mend();
    ServeHistory(first, spell);
    module = LoadedModule();  // as after a restart
    Sync(module);
    EXPECT_EQ(Uploads(), made);
    EXPECT_EQ(Held().tasks.size(), made);
    EXPECT_FALSE(module->HasPendingUploads() || Flagged());
    // What Home and History show of the recent days.
    EXPECT_EQ(module->GetRecentBrainTrainingSessionRecords().size(), made / 2);
    EXPECT_EQ(module->GetRecentCyclingSessionRecords().size(), made / 2);
    EXPECT_EQ(LoadedModule()->GetTodayCyclingSessionRecords().size(), made / 2);
    Mend();
  }
}

// Another device's entry that this app cannot read is left out and logged, and the rest of the history is used: a
// game and a ride whose sends were cut before the server stored them are judged missing, and sent, at the first
// sign-in after the wait for a late store, and once only. An entry left out at a record's own moment may be that
// record, so the history tells nothing of it.
TEST_F(FaultyServer, OneEntryThatCannotBeReadHoldsNothingBack) {
  server->KeepRepeats(true);
  Break({.kind = Kind::Outage, .path = "api/common/upload"});
  Finish(Game(5));
  Finish(Ride(900));
  RunFor(2);  // a moment of its own
  const auto twin = Game(6);
  Finish(twin);
  ASSERT_TRUE(Held().tasks.empty());
  Mend();
  Json maybe = OthersGame(SystemHelper::DateTimeToString(Time::UtcNow().AddSeconds(-3600)));
  maybe["isPhysical"] = "maybe";
  Json garbled = Json::parse(twin->BuildUploadBody());
  garbled["isPhysical"] = "maybe";

  for (int signIn = 1; signIn <= 3; ++signIn) {
    SCOPED_TRACE(signIn);
    if (signIn == 2) WaitOutLateStores();
    log.clear();
    ServeHistory({maybe, garbled});
    Sync(LoadedModule());  // as after a restart
    EXPECT_GT(CountLogged("The history's entry 1 is left out: \"isPhysical\" is missing or unreadable"), 0);
    EXPECT_EQ(Held().tasks.size(), signIn == 1 ? 0u : 2u);
    EXPECT_EQ(Uploads(), signIn == 1 ? 3u : 5u);
    module = LoadedModule();
    EXPECT_EQ(module->GetRecentBrainTrainingSessionRecords().size(), 2u);
    EXPECT_TRUE(Flagged());  // the game of the garbled entry's moment waits
  }
  Mend();
  Sync(LoadedModule());
  EXPECT_EQ(Held().tasks.size(), 3u);
  EXPECT_EQ(Uploads(), 6u);
  EXPECT_FALSE(Flagged());
}

TEST_F(FaultyServer, AnAddressWrittenInAnotherCaseIsTheSameUserWithTheSameFolders) {
  Break({.kind = Kind::Refuse, .path = "api/common/upload", .status = 400});
  Finish(Game(5));
  Finish(Ride(900));
  const std::string folder = LocalDataSystem::GetUserSavePath();
  const std::string eegFolder = LocalDataSystem::GetEEGFolderPath(EMAIL);
  ASSERT_TRUE(MakeFolders(eegFolder));
  Mend();

  const std::string shouted = " " + ToUpper(EMAIL) + " ";
  const Json userInfo = {{"id", SignedInToken()->GetUserID()}, {"emailAddress", shouted}, {"name", "Mei"}};
  server->Inject({.kind = Kind::Garbage, .path = HTTP::API_USERINFO, .times = 1, .body = DumpJson(userInfo)});
  const int before = signIns;
  ASSERT_TRUE(LoginManager::instance->TryAutoLogin());
  ASSERT_TRUE(RunUntil([&] { return signIns > before; }));
  EXPECT_EQ(LocalDataSystem::GetUserSavePath(), folder);
  EXPECT_EQ(LocalDataSystem::GetEEGFolderPath(shouted), eegFolder);
  EXPECT_EQ(LocalDataSystem::GetEEGFolderPath(ToUpper(EMAIL)), eegFolder);

  module = LoadedModule();
  EXPECT_EQ(module->GetSessionHistory().size(), 2u);
  Sync(module);
  EXPECT_EQ(Held().tasks.size(), 2u);
  EXPECT_FALSE(module->HasPendingUploads() || Flagged());
}

TEST_F(FaultyServer, ARedirectedUploadIsNotTakenForAnAcceptedOne) {
  for (const int status : {301, 302, 303, 307}) {
    SCOPED_TRACE(status);
    // The profile's address answers a GET with an "id".
    Break({.kind = Kind::Redirect,
           .path = "api/common/upload",
           .status = status,
           .body = "/api/common/getCurrentUserInfo"});
    const auto game = Game(status);
    int saved = 0;
    Object owner;  // the listener goes with the count
    game->e_OnSaveToServerSuccessful.Add(owner, [&] { ++saved; });
    Finish(game);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(game->GetUploadStatus(), UploadStatus::Pending);
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(server->Calls(HTTP::API_USERINFO).size(), 1u);  // the sign-in's own
  }
  Mend();
  Sync(module);
  EXPECT_EQ(Held().tasks.size(), 4u);
  EXPECT_EQ(module->GetSessionHistory().size(), 4u);
  EXPECT_FALSE(Flagged());
}

// A name longer than the forms take signs in, and is shown cut; a text that no field of a profile can hold is refused.
TEST_F(FaultyServer, AProfileNameLongerThanTheFormsTakeSignsInAndOtherLongTextsDoNot) {
  const auto userInfo = [](const char* key, size_t characters) {
    Json profile = {{"id", 1}, {"emailAddress", EMAIL}, {"name", "Mei"}};
    profile[key] = std::string(characters, 'n');
    return DumpJson(profile);
  };
  const std::tuple<const char*, size_t, bool> cases[] = {
      {"name", UserProfile::MAX_NAME_CHARACTERS, true},
      {"name", UserProfile::MAX_NAME_CHARACTERS + 1, true},
      {"name", 300'000, true},
      {"country", 10'000, false},
  };
  for (const auto& [key, characters, accepted] : cases) {
    SCOPED_TRACE(characters);
    failures.clear();
    server->Inject({.kind = Kind::Garbage, .path = HTTP::API_USERINFO, .times = 1, .body = userInfo(key, characters)});
    LoginManager::instance->Login(EMAIL, PASSWORD);
    RunFor(2);
    EXPECT_EQ(failures.empty(), accepted);
    const UserProfile& profile = *AccountManager::instance->GetUserProfile();
    if (accepted) EXPECT_EQ(CharacterCount(profile.GetName()), characters);
    EXPECT_LE(CharacterCount(profile.GetShownName()), UserProfile::MAX_NAME_CHARACTERS);
  }
}

// Each number is held to what its field means. Beyond that it would overflow a total or a sum, turn into "INF" in the
// next upload, or show as "-7 Games".
TEST_F(FaultyServer, ANumberThatItsFieldCannotHoldIsABadAnswerAndChangesNothing) {
  Finish(Ride(900));
  Finish(Game(5));
  const Json tasks = Held().tasks;
  const auto history = [&tasks](const char* key, const Json& value) {
    Json answer = {
        {"totalGameDurationInSeconds", 60},     {"totalGamesPlayed", 1}, {"totalCyclingDurationInSeconds", 58},
        {"totalDistanceTravelledInMeter", 900}, {"averageCadence", 55},  {"data", tasks}};
    if (answer.contains(key)) answer[key] = value;
    for (Json& task : answer["data"])
      if (!answer.contains(key) && task.contains(key)) task[key] = value;
    return DumpJson(answer);
  };
  const auto progress = [](const char* key, const Json& value) {
    Json answer = {{"gameId", "B2SL"},      {"maxUnlockedLevel", 2},           {"timeSpent", 30},
                   {"highestScore", "[5]"}, {"highestAttentionScore", "[50]"}, {"highestRelaxationScore", "[40]"},
                   {"passed", "[True]"}};
    answer[key] = value;
    return DumpJson(Json::array({answer}));
  };
  const std::tuple<const char*, std::string> answers[] = {
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("totalGamesPlayed", 2147483647)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("totalDistanceTravelledInMeter", "1e10")},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("distanceTravelledInMeters", 2147483000)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("averageHeartRate", 1e300)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("timeTakenInSeconds", -3e9)},
      {HTTP::API_TAMSELCYCLEACTIVITYPROGRESS, progress("timeSpent", 1e39)},
      // No count, sum, time, distance or rate is below zero, and no share is above 100 %.
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("totalGamesPlayed", -7)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("totalCyclingDurationInSeconds", "-1")},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("noOfAlerts", -7)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("distanceTravelledInMeters", -0.5)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("averageHeartRate", -60)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("averageSPO2", 101)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("averageAttention", 250)},
      {HTTP::API_QUERYTASK_TAMSELCYCLE, history("timeTakenInSeconds", -30)},
      {HTTP::API_TAMSELCYCLEACTIVITYPROGRESS, progress("timeSpent", -1)},
      // Over thirty years at one place.
      {HTTP::API_TAMSELCYCLEACTIVITYPROGRESS, progress("timeSpent", 1.1e12)},
  };
  const auto shown = [this] {
    const auto rides = module->GetRecentCyclingSessionRecords();
    const auto games = module->GetRecentBrainTrainingSessionRecords();
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}", module->GetTotalGamesPlayed(),
                       module->GetTotalDistanceTravelled(), module->GetTotalCyclingDuration(),
                       module->GetOverallAverageCadence(), rides.size(), rides.at(0)->GetDistanceTravelled(),
                       rides.at(0)->GetHeartRate(), rides.at(0)->GetNumAlerts(), rides.at(0)->GetSPO2(),
                       games.at(0)->GetAverageAttention(), games.at(0)->GetGame().timeTaken,
                       module->GetActivityProgress("B2SL")->BuildUploadBody(),
                       module->GetActivityProgress("B2SL")->GetMaxUnlockedLevel());
  };
  module->LoadFromServer();
  ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
  const std::string before = shown();
  for (const auto& [path, body] : answers) {
    SCOPED_TRACE(body);
    Break({.kind = Kind::Garbage, .path = path, .body = body});
    ServerDataSystem::instance->LatestFailMessage.clear();
    log.clear();
    module->LoadFromServer();
    ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
    // A total makes the answer unusable; a value of an entry leaves that entry out, and this device keeps its own
    // record of it.
    const bool unusable = ServerDataSystem::instance->LatestFailMessage.starts_with("Unusable answer");
    EXPECT_NE(unusable, CountLogged("is left out") > 0);
    EXPECT_EQ(shown(), before);
    Mend();
  }

  // An optional value that no record can hold reads as missing.
  Break({.kind = Kind::Garbage, .path = HTTP::API_QUERYTASK_TAMSELCYCLE, .body = history("averageCadence", -7)});
  module->LoadFromServer();
  ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
  EXPECT_EQ(module->GetOverallAverageCadence(), 0);
  Mend();

  // Weeks at one place are a real time in milliseconds: twelve days are taken, and the place opens at its level.
  Break(
      {.kind = Kind::Garbage, .path = HTTP::API_TAMSELCYCLEACTIVITYPROGRESS, .body = progress("timeSpent", 1.0368e9)});
  module->LoadFromServer();
  ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
  EXPECT_THAT(module->GetActivityProgress("B2SL")->BuildUploadBody(), HasSubstr(R"("timeSpent":1036800000)"));
  EXPECT_EQ(module->GetActivityProgress("B2SL")->GetMaxUnlockedLevel(), 2);
  Mend();

  // A list entry that no float can hold reads as nothing, and the next upload holds a number in its place.
  Break({.kind = Kind::Garbage,
         .path = HTTP::API_TAMSELCYCLEACTIVITYPROGRESS,
         .body = progress("highestAttentionScore", "[1e39,60]")});
  module->LoadFromServer();
  ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
  EXPECT_THAT(module->GetActivityProgress("B2SL")->BuildUploadBody(),
              AllOf(HasSubstr(R"("highestAttentionScore":[0,60,0,)"), Not(HasSubstr("INF"))));

  // At the bound, a total takes more and stops at the largest int.
  Mend();
  Break({.kind = Kind::Garbage,
         .path = HTTP::API_QUERYTASK_TAMSELCYCLE,
         .body = history("totalDistanceTravelledInMeter", 1e9)});
  module->LoadFromServer();
  ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
  ASSERT_EQ(module->GetTotalDistanceTravelled(), 1'000'000'000);
  for (int i = 0; i < 2; ++i) module->AddTotalDistanceTravelled(1'000'000'000);
  EXPECT_EQ(module->GetTotalDistanceTravelled(), std::numeric_limits<int>::max());
}

// What no body or game can give is no reading: a history entry that holds it is not taken as it stands, and a level
// beyond the table leaves the progress's own, which is what the next upload sends back.
TEST_F(FaultyServer, AValueThatNoBodyOrGameCanGiveIsNotKept) {
  Finish(Ride(900));
  Finish(Game(5));
  const Json tasks = Held().tasks;
  const auto history = [&tasks](const char* key, const Json& value, bool inRides) {
    Json answer = {
        {"totalGameDurationInSeconds", 60},     {"totalGamesPlayed", 1}, {"totalCyclingDurationInSeconds", 58},
        {"totalDistanceTravelledInMeter", 900}, {"averageCadence", 55},  {"data", tasks}};
    for (Json& task : answer["data"])
      if (task.at("isPhysical") == inRides) task[key] = value;
    return DumpJson(answer);
  };
  const auto load = [this](const char* path, const std::string& body) {
    Break({.kind = Kind::Garbage, .path = path, .body = body});
    module->LoadFromServer();
    ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
    Mend();
  };
  const std::tuple<const char*, int, bool> entries[] = {
      {"averageHeartRate", 999'999'999, true}, {"averageHeartRate", 999'999'999, false},
      {"averageHeartRate", 301, true},         {"averageCadence", 999'999'999, true},
      {"averageCadence", 301, true},           {"level", 11, false},
      {"level", 999'999'999, false},           {"level", 0, false},
  };
  for (const auto& [key, value, inRides] : entries) {
    SCOPED_TRACE(fmt::format("{} {}", key, value));
    load(HTTP::API_QUERYTASK_TAMSELCYCLE, history(key, value, inRides));
    for (const auto& ride : module->GetRecentCyclingSessionRecords()) {
      EXPECT_LE(ride->GetHeartRate(), 300);
      EXPECT_LE(ride->GetCadence(), 300);
    }
    for (const auto& game : module->GetRecentBrainTrainingSessionRecords()) {
      EXPECT_LE(game->GetHeartRate(), 300);
      EXPECT_THAT(game->GetLevel(), testing::AllOf(testing::Ge(1), testing::Le(10)));
    }
  }
  // What a body gives is taken.
  load(HTTP::API_QUERYTASK_TAMSELCYCLE, history("averageHeartRate", 180, true));
  ASSERT_EQ(module->GetRecentCyclingSessionRecords().size(), 1u);
  EXPECT_EQ(module->GetRecentCyclingSessionRecords().at(0)->GetHeartRate(), 180);

  // An overall cadence that no rides can give reads as none, and one more ride gives a mean that a body can.
  module->AddTotalCyclingCompleted();
  Json overall = Json::parse(history("averageHeartRate", 70, true));
  overall["averageCadence"] = 999'999'999;
  load(HTTP::API_QUERYTASK_TAMSELCYCLE, DumpJson(overall));
  module->SetOverallAverageCadence(60);
  module->AddTotalCyclingCompleted();
  EXPECT_EQ(module->GetOverallAverageCadence(), 30);

  const auto progress = [](const Json& level) {
    return DumpJson(Json::array({{{"gameId", "B2SL"}, {"maxUnlockedLevel", level}, {"timeSpent", 30}}}));
  };
  const ProgressPtr place = module->GetActivityProgress("B2SL");
  load(HTTP::API_TAMSELCYCLEACTIVITYPROGRESS, progress(4));
  ASSERT_EQ(place->GetMaxUnlockedLevel(), 4);
  for (const Json& level : {Json(11), Json(999'999'999), Json("12")}) {
    SCOPED_TRACE(DumpJson(level));
    load(HTTP::API_TAMSELCYCLEACTIVITYPROGRESS, progress(level));
    EXPECT_EQ(place->GetMaxUnlockedLevel(), 4);
    place->SetUploadStatus(UploadStatus::Pending);
    place->SaveToServer();
    ASSERT_TRUE(RunUntil([&] { return !place->IsSaving(); }));
    EXPECT_THAT(server->Calls(HTTP::API_TAMSELCYCLEACTIVITYPROGRESS).back().body,
                HasSubstr(R"("maxUnlockedLevel":4,)"));
  }
  load(HTTP::API_TAMSELCYCLEACTIVITYPROGRESS, progress(10));
  EXPECT_EQ(place->GetMaxUnlockedLevel(), 10);
}

// Only a refusal of the address is told like a password on its way. The app's key refused, a request too slow or too
// large, too many requests, or a failed server say nothing of the address: the request could not be sent.
TEST_F(FaultyServer, OnlyARefusalOfTheAddressIsToldLikeAResetThatWasSent) {
  root.Add<ResetPasswordManager>();
  Step();
  ResetPasswordManager& reset = *ResetPasswordManager::instance;
  std::optional<std::string> told;
  Object owner;  // the listeners go with the outcome
  reset.e_OnResetPasswordSuccessful.Add(owner, [&] { told = "sent"; });
  reset.e_OnResetPasswordFailed.Add(owner, [&](const std::string& failure) {
    told = failure == ResetPasswordManager::NOT_SENT ? "not sent" : "refused";
  });
  const std::pair<int, const char*> answers[] = {
      {400, "refused"},  {404, "refused"},  {410, "refused"},  {422, "refused"},  {401, "not sent"},
      {403, "not sent"}, {408, "not sent"}, {413, "not sent"}, {429, "not sent"}, {500, "not sent"},
  };
  for (const auto& [status, outcome] : answers) {
    SCOPED_TRACE(status);
    told.reset();
    server->Inject({.kind = Kind::Refuse, .path = HTTP::API_RESETPASSWORD, .times = 1, .status = status});
    reset.AttemptResetPassword(EMAIL);
    ASSERT_TRUE(RunUntil([&] { return told.has_value(); }));
    EXPECT_EQ(*told, outcome);
  }
  told.reset();
  reset.AttemptResetPassword(EMAIL);
  ASSERT_TRUE(RunUntil([&] { return told.has_value(); }));
  EXPECT_EQ(*told, "sent");
}

// The address names the user and the folders, so what is no address signs nobody in.
TEST_F(FaultyServer, AnAnswerWhoseAddressIsNoAddressSignsNobodyIn) {
  const std::string folder = LocalDataSystem::GetUserSavePath();
  const Json notAddresses[] = {12,   "12", "mei", "mei@", "@example.com", "mei lin@example.com", "mei@lin@example.com",
                               "@@", true};
  for (const Json& address : notAddresses) {
    SCOPED_TRACE(DumpJson(address));
    failures.clear();
    const Json userInfo = {{"id", 12}, {"emailAddress", address}, {"name", "Mei"}};
    server->Inject({.kind = Kind::Garbage, .path = HTTP::API_USERINFO, .times = 1, .body = DumpJson(userInfo)});
    LoginManager::instance->Login(EMAIL, PASSWORD);
    RunFor(2);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(SignedInToken()->GetEmail(), EMAIL);
    EXPECT_EQ(AccountManager::instance->GetUserProfile()->GetEmail(), EMAIL);
    EXPECT_EQ(LocalDataSystem::GetUserSavePath(), folder);
  }
  SignIn();
  EXPECT_EQ(LocalDataSystem::GetUserSavePath(), folder);
}

}  // namespace

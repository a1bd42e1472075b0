// The data services against a server that answers wrongly: what it sends back is never logged, taken on trust or
// allowed to double a record.
#include <gmock/gmock.h>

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

  // A server that hung up before doing the work lacks the record, and the history that says so lets it go again.
  Break({.kind = Kind::Outage, .path = "api/"});
  Finish(Game(6));
  Sync(LoadedModule());
  EXPECT_EQ(Uploads(), 3u);
  SyncMended();
  EXPECT_EQ(Uploads(), 4u);
  EXPECT_EQ(Held().tasks.size(), 3u);
}

TEST_F(FaultyServer, AnAddressWrittenInAnotherCaseIsTheSameUserWithTheSameFolders) {
  Break({.kind = Kind::Refuse, .path = "api/common/upload"});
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
    module->LoadFromServer();
    ASSERT_TRUE(RunUntil([&] { return !module->IsLoading(); }));
    EXPECT_THAT(ServerDataSystem::instance->LatestFailMessage, testing::StartsWith("Unusable answer"));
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

// The data services against a server that answers wrongly: what it sends back is never logged, taken on trust or
// allowed to double a record.
#include <gmock/gmock.h>

#include "data/accounts/create_account_manager.h"
#include "data/accounts/reset_password_manager.h"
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

  // Kept, then uploaded at once, as at the end of a game or a ride.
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
    game->e_OnSaveToServerSuccessful.Add(listener, [&] { ++saved; });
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

}  // namespace

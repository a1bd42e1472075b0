/*
 * Checks signing in and out, profile changes and uploads against a test server that can be made to
 * fail. A test usually signs in, sets a fault with Break or Inject, acts, and lets time run so
 * that the answers arrive; Mend ends the fault. It then compares three places: the files in the
 * data folder, the profile and token in memory, and what the server was sent or holds.
 */
#include <gmock/gmock.h>

#include "platform/storage/archive.h"
#include "tests/data/online_fixture.h"

using Kind = Fault::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class AccountServices : public OnlineTest {
 protected:
  // Looks the profile up on each call instead of keeping a reference, because signing in again can
  // replace it. Call it only while a profile is loaded.
  UserProfile& Profile() const { return *account.GetUserProfile(); }
  bool Exists(const std::string& name) const { return FileExists(dataFolder.path() / name); }

  // What a restart leaves: only the files.
  void SignInAutomatically() {
    account.ClearUserProfile();
    // True says only that an attempt has begun: it is expected even when the server is down or
    // refuses the token. The outcome arrives during the run that follows.
    ASSERT_TRUE(login.TryAutoLogin());
    RunFor(2);
  }

  // The choice goes into the file before it is sent, so it survives a request that fails.
  void ChooseLane(int lane) {
    Profile().SetPreferredLaneIndex(lane);
    Profile().SaveToLocal();
    account.SavePreferredLane();
    RunFor(0.5);
  }

  // Both references are bound while the fixture is constructed, so OnlineTest must have created
  // the managers by then.
  LoginManager& login = *LoginManager::instance;
  AccountManager& account = *AccountManager::instance;
  const std::string profileFile = "mei@example.com/UserProfile.zip";
  const std::string moduleFile = "mei@example.com/BrainTrainingModuleData.zip";
};

TEST_F(AccountServices, TheFormSendsTheAddressAsTypedOnceHoweverOftenItIsPressed) {
  login.Login(" mei@example.com ", PASSWORD);
  // A second press while the first request is still out; it must not cause another call.
  SignIn();
  RunFor(2);
  const auto calls = server->Calls(HTTP::API_LOGIN);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].parameters.at("emailAddress"), " mei@example.com ");
  EXPECT_TRUE(login.IsLoggedIn && Exists("LoginToken.zip") && Exists(profileFile));
}

TEST_F(AccountServices, AnAnswerWithoutATokenOrAProfileIsAFailedSignIn) {
  const std::pair<const char*, const char*> answers[] = {{HTTP::API_LOGIN, "<html>"},
                                                         {HTTP::API_LOGIN, "[]"},
                                                         {HTTP::API_LOGIN, R"({"access_token":null})"},
                                                         {HTTP::API_USERINFO, "<html>"},
                                                         {HTTP::API_USERINFO, R"({"id":1,"name":"A"})"}};
  // Each body is served once and must give exactly one failure. The last two come after the token
  // request, so a sign-in that fails only at the profile must not leave a token file either.
  for (const auto& [path, body] : answers) {
    server->Inject({.kind = Kind::Garbage, .path = path, .times = 1, .body = body});
    login.Login(EMAIL, PASSWORD);
    RunFor(1);
  }
  EXPECT_EQ(failures.size(), std::size(answers));
  EXPECT_FALSE(signIns || Exists("LoginToken.zip") || account.GetUserProfile());
}

TEST_F(AccountServices, ALaneChosenOfflineIsSentAtTheNextSignIn) {
  SignIn();
  Break({.kind = Kind::Outage});
  SignInAutomatically();
  EXPECT_TRUE(login.LoggedOffline);
  // With the server out of reach, the name can only come from the profile file.
  EXPECT_EQ(Profile().GetName(), "Player");
  ChooseLane(UserProfile::RIGHT_LANE);
  Mend();
  // The profile in memory is cleared first, so the lane that is now sent was read back from the
  // file.
  SignInAutomatically();
  EXPECT_FALSE(login.LoggedOffline);
  EXPECT_EQ(account.GetPreferredLaneIndex(), UserProfile::RIGHT_LANE);
  EXPECT_TRUE(Profile().IsPreferredLaneSyncedToServer);
  EXPECT_EQ(server->Calls(HTTP::API_UPDATEUSERINFO).at(0).body, R"({"isLeftLane":false})");
}

TEST_F(AccountServices, TheAnswerForAnEarlierLaneDoesNotMarkTheLatestAsSent) {
  SignIn();
  Break({.kind = Kind::Stall, .path = "api/"});
  ChooseLane(UserProfile::RIGHT_LANE);
  // The right lane's request is still held when the left lane's is refused. Once Mend lets the
  // first one finish, its success speaks for a lane that is no longer chosen.
  server->Inject({.kind = Kind::Refuse, .path = "api/"});
  ChooseLane(UserProfile::LEFT_LANE);
  Mend();
  EXPECT_FALSE(Profile().IsPreferredLaneSyncedToServer);
}

TEST_F(AccountServices, ARefusedTokenStaysButLeavesNothingToTheNextUser) {
  SignIn();
  Break({.kind = Kind::Refuse, .path = "api/", .status = 401});
  ChooseLane(UserProfile::RIGHT_LANE);
  // Together with the right lane, this gives the first user something that could wrongly pass to
  // the next.
  FlagUnuploadedTrainingData();
  SignInAutomatically();
  EXPECT_THAT(failures, ElementsAre(""));
  EXPECT_TRUE(Exists("LoginToken.zip"));

  Mend();
  server->AddAccount("tom@example.com", PASSWORD);
  SignIn("tom@example.com");
  EXPECT_EQ(account.GetPreferredLaneIndex(), UserProfile::LEFT_LANE);
  EXPECT_FALSE(SignedInToken()->HasUnuploadedUserFiles());
}

TEST_F(AccountServices, AProfileThatWasNeverFilledIsNotUploaded) {
  SignIn();
  // Without its file, the offline sign-in has nothing to fill the profile from.
  ASSERT_TRUE(RemoveFile(dataFolder.path() / profileFile));
  Break({.kind = Kind::Outage});
  SignInAutomatically();
  Mend();
  bool failed = false;
  account.e_OnUserProfileUpdateFailed.Add(listener, [&] { failed = true; });
  // Must report a failure although the server is back, or blank values would replace the name that
  // it holds.
  account.SetUserProfile(Profile(), true);
  RunFor(1);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Held().profile["name"], "Player");
}

TEST_F(AccountServices, APasswordChangeThatFailedIsNotMadeByALaterUpload) {
  SignIn();
  Break({.kind = Kind::Outage});
  // Changes a copy, so the new password can reach the signed-in profile only through
  // SetUserProfile.
  UserProfile changed = Profile();
  changed.SetPassword("another one");
  account.SetUserProfile(changed, true);
  RunFor(1);
  Mend();
  Profile().SaveToServer();
  RunFor(1);
  EXPECT_THAT(server->Calls(HTTP::API_UPDATEUSERINFO).at(0).body, Not(HasSubstr("password")));
}

TEST_F(AccountServices, TheSignOutAfterAnUpdateSparesOnlyWhatIsPending) {
  SignIn();
  const auto module = LoadedModule();
  module->AddBrainTrainingSessionToHistory(Game(1));
  module->SaveToLocal();
  // The session has been saved but not uploaded, so the module file is its only lasting copy and
  // has to stay.
  login.ForceLogoutAfterUpdate();
  EXPECT_TRUE(Exists(moduleFile));
  EXPECT_FALSE(Exists(profileFile) || Exists("LoginToken.zip") || SignedInToken());

  SignIn();
  // The module is loaded again from the spared file, and its session reaches the server. With
  // nothing pending any more, the next sign-out removes the file.
  Sync(LoadedModule());
  EXPECT_EQ(Held().tasks.size(), 1u);
  login.ForceLogoutAfterUpdate();
  EXPECT_FALSE(Exists(moduleFile) || Exists("LoginToken.zip"));
}

TEST_F(AccountServices, TheSignOutAfterAnUpdateSparesAModuleFileThatItCannotRead) {
  SignIn();
  for (const std::string& name : {moduleFile, std::string("LoginToken.zip.unreadable-1")})
    ASSERT_TRUE(WriteFileAtomically(dataFolder.path() / name, "unreadable"));
  login.ForceLogoutAfterUpdate();
  // Since its content cannot be read, it may hold sessions that were never uploaded; it is set
  // aside under a new name. Token files go in either case.
  EXPECT_TRUE(Exists(moduleFile + ".unreadable-1"));
  EXPECT_FALSE(Exists("LoginToken.zip") || Exists("LoginToken.zip.unreadable-1"));
}

TEST_F(AccountServices, AnAvatarChosenWhileAnUploadIsOutFollowsIt) {
  SignIn();
  Break({.kind = Kind::Stall, .path = "api/"});
  for (const int avatar : {1, 2}) {
    Profile().SetAvatarIndex(avatar);
    Profile().SaveToServer();
    // Both rounds wait for a single held call, so the second avatar is chosen while the first
    // one's upload is still out.
    ASSERT_TRUE(RunUntil([&] { return server->StalledCalls() == 1; }));
  }
  Mend();
  EXPECT_EQ(Held().profile["tamselCycleCharacterAvatar"], 2);
  EXPECT_EQ(Profile().GetUploadStatus(), UploadStatus::Uploaded);
}

TEST_F(AccountServices, AWebPageConfirmsNeitherALaneNorADeletion) {
  SignIn();
  Break({.kind = Kind::Garbage});
  ChooseLane(UserProfile::RIGHT_LANE);
  EXPECT_FALSE(Profile().IsPreferredLaneSyncedToServer);
  account.DeleteUserAccount();
  RunFor(1);
  // The request did go out, so it is the unusable answer that keeps the local files in place.
  EXPECT_EQ(server->Calls(HTTP::API_DELETEACCOUNT).size(), 1u);
  EXPECT_TRUE(Exists("LoginToken.zip") && Exists(profileFile));
}

TEST_F(AccountServices, TheEEGArchiveStaysUntilTheServerHasItAndReplacesNoEarlierOne) {
  SignIn();
  const std::string path = LocalDataSystem::GetEEGArchivePath(EMAIL);
  // Writes an archive, tries to upload it and tells whether it still counts as waiting.
  const auto keptAfterUploading = [&](const std::string& bytes) {
    EXPECT_TRUE(WriteFileAtomically(path, bytes));
    account.UploadEEGZipFiles();
    RunFor(1);
    return SignedInToken()->HasUnuploadedEEGZippedFiles();
  };
  for (const Fault& fault :
       {Fault{.kind = Kind::Outage}, {.kind = Kind::Refuse, .path = "api/"}, {.kind = Kind::Garbage}}) {
    Break(fault);
    EXPECT_TRUE(keptAfterUploading("PK first"));
    Mend();
  }
  // The archive that failed three times now goes through and is stored once. The second gets an
  // entry of its own instead of replacing the first. An empty file and an archive without entries
  // are cleared away without adding anything to the server.
  for (const std::string& bytes : std::vector<std::string>{"PK first", "PK second", "", *archive::Pack({})})
    EXPECT_FALSE(keptAfterUploading(bytes));
  EXPECT_THAT(Held().files, ElementsAre(testing::Pair(testing::StartsWith("tamselCycle/"), "PK first"),
                                        testing::Pair(testing::_, "PK second")));
}

}  // namespace

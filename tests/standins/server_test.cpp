#include "standins/server/server.h"

#include <gtest/gtest.h>

#include <regex>

#include "standins/server/secrets.h"
#include "tests/standins/test_server.h"

namespace {

using standins::Fault;

constexpr const char* ANN = "ann@clinic.example";
constexpr const char* BOB = "bob@clinic.example";
// Holds characters that mean something in a form (&, =, +), in JSON (the quote) and outside ASCII,
// so a missing escape anywhere on the way breaks the sign-in.
constexpr const char* PASSWORD = "[p&ss=w\"rd+ 密码]";
constexpr const char* USER_INFO = "api/common/getCurrentUserInfo";
constexpr const char* UPDATE = "api/common/updateUserInfo";
constexpr const char* TASK = "api/common/uploadTamselCycleTask";
constexpr const char* SESSION = "api/common/uploadTamselCycleSession";
constexpr const char* HISTORY = "api/common/queryTamselCycleTasks";
constexpr const char* PROGRESS = "api/tamsel-cycle/gameProgress";
constexpr const char* A1SR_PROGRESS = "api/tamsel-cycle/gameProgress/A1SR";
// Not valid JSON as it stands, because True and False are capitalised. The note holds an escaped
// quote followed by True, which is text and has to come back unchanged.
constexpr const char* PROGRESS_BODY = R"({"note":"\"True","maxUnlockedLevel":2,"passed":[True,False],"timeSpent":0})";

Json Game(const char* completed) {
  return {{"gameId", "A1SR"},        {"dateTimeCompleted", completed}, {"behaviourInfo", {{"taps", 3}}},
          {"eegScore", 61.5},        {"timezone", "GMT+08:00"},        {"isPhysical", false},
          {"timeTakenInSeconds", 60}};
}

// Sends cyclingNo as 0 whatever the ride; the number seen in the history is the server's own.
Json Ride(const char* completed, int cadence) {
  return {{"isPhysical", true},        {"dateTimeCompleted", completed}, {"cyclingNo", 0},
          {"averageCadence", cadence}, {"timeTakenInSeconds", 100},      {"distanceTravelledInMeters", 400}};
}

Json BodyOf(const HttpResponse& response) { return Json::parse(response.body); }

class StandInServer : public testing::Test, protected TestServer {
 protected:
  // Reads key and token at the time of the call, so a test that reassigns them affects its next
  // request. No body and an empty body stay distinct here.
  HttpRequest Request(const std::string& path, std::optional<std::string> body = {}) const {
    return {server->Url() + path,
            {{"Authorization", "Bearer " + token}, {"content-type", "application/json"}, {"TAMSEL-API-KEY", key}},
            std::move(body)};
  }
  HttpResponse Ask(const std::string& path, std::optional<std::string> body = {}) {
    return Fetch(Request(path, std::move(body)));
  }
  // Carries the key but no token. Both values are escaped, since a bare & or = in a password would
  // split the form, and a reset still sends an empty password field.
  HttpResponse PostForm(const std::string& path, const std::string& email, const std::string& password = {}) {
    return Fetch({server->Url() + path,
                  {{"TAMSEL-API-KEY", key}},
                  "emailAddress=" + UrlEscape(email) + "&password=" + UrlEscape(password)});
  }
  HttpResponse Login(const std::string& email, const std::string& password) {
    return PostForm("api/login", email, password);
  }
  // Signs up with neither key nor token.
  HttpResponse Register(const std::string& email, const std::string& name) {
    const Json body = {{"emailAddress", email}, {"name", name},    {"password", PASSWORD},
                       {"dob", "031950"},       {"isMale", false}, {"country", "SG"}};
    return Fetch({server->Url() + "registration", {{"content-type", "application/json"}}, body.dump()});
  }

  // The TestServer base is constructed before these members, so server can already be used here.
  // Ann is the first account and gets id 1.
  std::string key = server->ApiKey();
  std::string token = server->AddAccount(ANN, PASSWORD, "Ann");
};

TEST_F(StandInServer, SignsUpAndInWithAnyText) {
  const std::string name = "'); DROP TABLE accounts; -- True <b>";
  ASSERT_EQ(Register(BOB, name).status, 200);
  EXPECT_EQ(server->Outbox().at(0).to, BOB);

  // Spaces around the address and its case don't matter at sign-in, and the profile shows the
  // plain lower-case form. From here on the requests are Bob's.
  token = BodyOf(Login(" BOB@clinic.example ", PASSWORD))["access_token"];
  EXPECT_EQ(
      BodyOf(Ask(USER_INFO)),
      (Json{
          {"name", name}, {"dob", "031950"}, {"isMale", false}, {"country", "SG"}, {"id", 2}, {"emailAddress", BOB}}));

  const auto taken = Register("Bob@clinic.example", "Other");
  EXPECT_EQ(taken.status, 409);
  EXPECT_EQ(BodyOf(taken)["code"], "REG002");
}

TEST_F(StandInServer, TellsWhyASignInFails) {
  EXPECT_EQ(BodyOf(Login(ANN, "wrong"))["code"], "REG000");
  EXPECT_EQ(BodyOf(Login("' OR 1=1 --", PASSWORD))["code"], "REG004");
  // With the right password an inactive account gets REG002, the code a sign-up gets for a taken
  // address, so the code only has meaning together with its call. A token issued earlier stops
  // working too, with 403 rather than 401.
  ASSERT_TRUE(server->SetAccountActive(ANN, false));
  EXPECT_EQ(BodyOf(Login(ANN, PASSWORD))["code"], "REG002");
  EXPECT_EQ(Ask(USER_INFO).status, 403);
}

TEST_F(StandInServer, UpdatesOnlyWhatIsSent) {
  const std::string longPassword(20'000, 'p');
  // The address and id in the body are ignored: the profile below still has Ann's address and id
  // 1. The second update leaves education as the first one set it, and the token outlives this
  // change of password.
  Ask(UPDATE, Json{{"password", longPassword}, {"emailAddress", BOB}, {"education", "05"}, {"id", 9}}.dump());
  Ask(UPDATE, R"({"isLeftLane":false})");
  EXPECT_EQ(BodyOf(Ask(USER_INFO)),
            (Json{{"name", "Ann"}, {"education", "05"}, {"isLeftLane", false}, {"id", 1}, {"emailAddress", ANN}}));
  EXPECT_EQ(Login(ANN, PASSWORD).status, 401);
  EXPECT_EQ(Login(ANN, longPassword).status, 200);
}

TEST_F(StandInServer, MailsANewPasswordWithoutTellingWhoHasAnAccount) {
  const auto unknown = PostForm("registration/resetPassword", BOB);
  // The answer is the same for an address with an account and one without; only the outbox, with
  // its single mail, shows the difference.
  EXPECT_EQ(PostForm("registration/resetPassword", ANN).body, unknown.body);
  ASSERT_EQ(server->Outbox().size(), 1u);
  const std::string text = server->Outbox()[0].text;
  // The new password is the last line of the mail, after the final line break. Unlike an update by
  // the user, a reset also ends the existing token.
  EXPECT_EQ(Login(ANN, text.substr(text.rfind('\n') + 1)).status, 200);
  EXPECT_EQ(Login(ANN, PASSWORD).status, 401);
  EXPECT_EQ(Ask(USER_INFO).status, 401);
}

TEST_F(StandInServer, KeepsThePasswordWhenTheMailCannotBeWritten) {
  // A file where the outbox folder belongs makes writing the mail fail. The old password has to
  // survive that, or Ann would be locked out with no new one in hand.
  standins::WritePrivateFile(folder.path() / "outbox", "a file in the folder's place");
  EXPECT_EQ(PostForm("registration/resetPassword", ANN).status, 500);
  EXPECT_EQ(Login(ANN, PASSWORD).status, 200);
}

TEST_F(StandInServer, ChecksTheKeyAndTheToken) {
  struct Case {
    const char* path;
    std::optional<std::string> body;
    bool needsToken;
  };
  const std::string goodKey = key, goodToken = token;
  for (const Case& c : {Case{"registration/applicationValidation", {}, false},
                        {"registration/resetPassword", "", false},
                        {"api/login", "", false},
                        {USER_INFO, {}, true},
                        {UPDATE, "{}", true},
                        {"api/common/deleteMyUser", {}, true},
                        {TASK, "{}", true},
                        {SESSION, "{}", true},
                        {HISTORY, {}, true},
                        {PROGRESS, {}, true},
                        {A1SR_PROGRESS, "{}", true},
                        {"api/common/userFile/a/b", "x", true}}) {
    // One of the two is wrong at a time, so a 403 speaks for the key and a 401 for the token.
    // Calls that need no token skip the second half.
    key = "wrong", token = goodToken;
    EXPECT_EQ(Ask(c.path, c.body).status, 403) << c.path;
    key = goodKey, token = "wrong";
    if (c.needsToken) EXPECT_EQ(Ask(c.path, c.body).status, 401) << c.path;
  }
}

TEST_F(StandInServer, StoresARecordSentTwiceOnce) {
  Json game = Game("2025-03-01T10:00:00Z");
  // The record is stored although the caller sees a failure, which is the case that makes a client
  // send it again.
  server->Inject({.kind = Fault::Kind::LoseAnswer, .times = 1});
  ASSERT_FALSE(Ask(TASK, game.dump()).Succeeded());
  const Json id = server->HoldingsOf(ANN)->tasks.at(0)["id"];

  // A different behaviourInfo or timezone still counts as the same record and returns the first
  // id. A changed eegScore, 61.5 to 62, makes a second one.
  game["behaviourInfo"] = {{"Game_Id", "A1SR"}};
  game["timezone"] = "GMT+09:00";
  EXPECT_EQ(BodyOf(Ask(TASK, game.dump()))["id"], id);
  game["eegScore"] = 62;
  EXPECT_NE(BodyOf(Ask(TASK, game.dump()))["id"], id);
  EXPECT_EQ(server->HoldingsOf(ANN)->tasks.size(), 2u);
}

TEST_F(StandInServer, AnswersTheHistoryNewestFirstWithTotals) {
  for (const Json& task :
       {Ride("2025-03-03T10:00:00Z", 63), Ride("2025-03-01T10:00:00Z", 62), Game("2025-03-02T10:00:00Z")})
    Ask(TASK, task.dump());
  // Ids follow the order of sending: the rides are 1 and 2, the game is 3.
  EXPECT_TRUE(BodyOf(Ask(SESSION, R"({"tasks":[3],"cyclingTasks":[1,2]})")).contains("id"));

  Json history = BodyOf(Ask(HISTORY));
  Json idsAndRideNumbers;
  for (const Json& task : history["data"]) idsAndRideNumbers.push_back({task["id"], task.value("cyclingNo", 0)});
  // Sorted by completion, not arrival. The ride of 1 March was sent second, yet is ride number 1;
  // the game has no number, so value() gives 0.
  EXPECT_EQ(idsAndRideNumbers.dump(), "[[1,2],[3,0],[2,1]]");
  history.erase("data");
  // The average covers the rides alone: (63 + 62) / 2 = 62.5. The durations are kept apart, 100 +
  // 100 for rides and 60 for the game.
  EXPECT_EQ(history, (Json{{"totalGameDurationInSeconds", 60},
                           {"totalCyclingDurationInSeconds", 200},
                           {"totalDistanceTravelledInMeter", 800},
                           {"averageCadence", 62.5},
                           {"totalGamesPlayed", 1}}));
}

TEST_F(StandInServer, ReadsTheCapitalisedBooleansOfAProgress) {
  Ask(A1SR_PROGRESS, R"({"maxUnlockedLevel":1,"timeSpent":0})");
  Ask(A1SR_PROGRESS, PROGRESS_BODY);
  // The second upload replaced the first, and gameId was added from the path. The raw text is
  // compared, so the quoted True must be untouched while the bare ones become lower case.
  EXPECT_EQ(Ask(PROGRESS).body,
            R"([{"note":"\"True","maxUnlockedLevel":2,"passed":[true,false],"timeSpent":0,"gameId":"A1SR"}])");
}

TEST_F(StandInServer, GivesEachUserOnlyTheirOwnAndDeletesOnlyThat) {
  const std::string game = Game("2025-03-01T10:00:00Z").dump();
  Ask(TASK, game);
  Ask(A1SR_PROGRESS, PROGRESS_BODY);

  token = server->AddAccount(BOB, PASSWORD);
  EXPECT_EQ(BodyOf(Ask(HISTORY))["data"], Json::array());
  EXPECT_EQ(Ask(PROGRESS).body, "[]");
  // The same game from another user is no duplicate: it gets an id of its own, 2, from a count
  // shared by all accounts.
  EXPECT_EQ(BodyOf(Ask(TASK, game))["id"], 2);

  EXPECT_EQ(Ask("api/common/deleteMyUser").status, 200);
  EXPECT_EQ(Register(BOB, "Bob again").status, 200);
  // The token belonged to the deleted account, so it doesn't open the new one under the same
  // address.
  EXPECT_EQ(Ask(USER_INFO).status, 401);
  EXPECT_TRUE(server->HoldingsOf(BOB)->tasks.empty());
  EXPECT_EQ(server->HoldingsOf(ANN)->tasks.size(), 1u);
}

TEST_F(StandInServer, NeverTakesAFileNameForAPath) {
  // The explicit length 4 keeps the zero byte, which would otherwise end the string. At over 5 MB
  // the upload is accepted here, while a task body of that size is refused with 413.
  const std::string archive = std::string("PK\0\xff", 4) + std::string(5 << 20, 'z');
  EXPECT_EQ(Ask("api/common/userFile/tamselCycle/..%2Fescape.zip", archive).status, 200);
  // The decoded name serves only as a key. Comparing inside EXPECT_TRUE keeps a failure from
  // printing megabytes.
  EXPECT_TRUE(server->HoldingsOf(ANN)->files.at("tamselCycle/../escape.zip") == archive);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape.zip"));
}

TEST_F(StandInServer, RefusesBadBodiesAndChangesNothing) {
  struct Case {
    const char* path;
    std::string body;
    int status;
  };
  // The update with a valid name and an empty password is refused whole, so the name must still be
  // Ann below. The nested arrays are well-formed JSON, 100,000 deep, and must be answered rather
  // than exhaust the parser.
  for (const Case& c : {Case{TASK, R"({"isPhysical":true,"dateTi)", 400},
                        {TASK, R"({"isPhysical":1,"dateTimeCompleted":""})", 400},
                        {TASK, "[]", 400},
                        {TASK, std::string(100'000, '[') + std::string(100'000, ']'), 400},
                        {TASK, std::string(5 << 20, ' '), 413},
                        {UPDATE, R"({"name":"Eve","password":""})", 400},
                        {UPDATE, R"({"name":7})", 400},
                        {"api/tamsel-cycle/gameProgress/%FF", PROGRESS_BODY, 400},
                        {"registration", R"({"emailAddress":"a\nBcc: b","name":"","password":"p"})", 400},
                        {"api/logout", "", 404}})
    EXPECT_EQ(Ask(c.path, c.body).status, c.status) << c.path << " " << c.body.substr(0, 60);
  EXPECT_TRUE(server->HoldingsOf(ANN)->tasks.empty());
  EXPECT_EQ(server->HoldingsOf(ANN)->profile["name"], "Ann");
}

TEST_F(StandInServer, AnnouncesAVersionAndServesItsPackage) {
  struct Case {
    std::optional<standins::Release> release;
    bool accepted;
    const char* latest;
  };
  // Kept outside the loop because the download below uses the apkUrl of the last release
  // announced.
  Json update;
  for (const Case& c : {Case{{}, true, "1.0.0"},
                        {{{"1.1.0", false}}, true, "1.1.0"},
                        {{{"1.0.0", true}}, true, "1.0.0"},
                        {{{"1.200.0", true, "package"}}, false, "1.200.0"}}) {
    if (c.release) server->Announce(*c.release);
    const auto answer = Ask("registration/applicationValidation?application=tamsel-bike&version=1.0.0");
    EXPECT_EQ(answer.body.find("200") != std::string::npos, c.accepted) << answer.body;
    EXPECT_TRUE(c.accepted || answer.body.find("404") != std::string::npos);
    update = BodyOf(answer)["versionToUpdate"];
    EXPECT_EQ(update["applicationVersion"], c.latest);
  }
  EXPECT_EQ(Fetch({.url = update["apkUrl"]}).body, "package");
}

TEST_F(StandInServer, AppliesAFaultToItsPathAndNumberOfCalls) {
  server->Inject({.kind = Fault::Kind::Refuse, .path = "api/", .times = 2, .status = 500});
  server->Inject({.kind = Fault::Kind::Garbage, .path = TASK, .times = 1});
  EXPECT_EQ(Ask("registration/health").status, 200);
  const std::string game = Game("2025-03-01T10:00:00Z").dump();
  // Both faults match this path, as "api/" is its beginning, but only Garbage is used up. The two
  // refusals remain for the next calls, and the third gets through. The health call matched
  // neither.
  EXPECT_TRUE(Ask(TASK, game).body.starts_with("<html>"));
  for (int status : {500, 500, 200}) {
    EXPECT_TRUE(server->HoldingsOf(ANN)->tasks.empty());
    EXPECT_EQ(Ask(TASK, game).status, status);
  }
}

TEST_F(StandInServer, HoldsManyCallsUntilReleasedOrStopped) {
  // Releasing has to come first, since the other round destroys the server.
  for (bool released : {true, false}) {
    server->Inject({.kind = Fault::Kind::Stall});
    std::vector<std::shared_ptr<const HttpTransfer>> transfers(20);
    for (auto& transfer : transfers) transfer = transport->Send(Request(USER_INFO));
    Settle();
    EXPECT_EQ(server->StalledCalls(), transfers.size());
    if (released)
      server->ClearFaults();
    else
      server.reset();
    Settle();
    // value() requires every transfer to have ended by now, with an answer or a failure; none may
    // be left hanging when the server goes.
    for (const auto& transfer : transfers) EXPECT_EQ(transfer->response.value().Succeeded(), released);
  }
}

TEST_F(StandInServer, KeepsAllAcrossARestartWithNoSecretInTheClear) {
  Ask(TASK, Game("2025-03-01T10:00:00Z").dump());
  // The key and token from before the restart are used again unchanged, so both must have been
  // kept, though neither may be readable in the files.
  Start(server->Port());
  EXPECT_EQ(BodyOf(Ask(HISTORY))["totalGamesPlayed"], 1);

  EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
  for (const auto& file : std::filesystem::directory_iterator(folder.path()))
    for (const std::string& secret : {key, token, std::string(PASSWORD)})
      EXPECT_EQ(standins::ReadPrivateFile(file).find(secret), std::string::npos) << file;
}

TEST_F(StandInServer, DoesNotStartOnAPortInUse) {
  TestServer second;
  EXPECT_THROW(second.Start(server->Port()), std::runtime_error);
}

}  // namespace

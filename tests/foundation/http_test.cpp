/*
 * Drives the HTTP client against a test server whose faults can be injected, and checks headers,
 * request bodies, failures, timeouts and the connection probe. A request only starts work: the
 * answer reaches its callback while frames are stepped, and Note collects it in a list of texts.
 * Tests therefore send, step or let time run, and then compare the list or the calls the server
 * has seen. Several also read the log, which must not contain secrets.
 */
#include "foundation/net/http.h"

#include <gtest/gtest.h>

#include "tests/standins/test_server.h"
#include "tests/support/test_engine.h"

namespace {

using standins::Fault;

// The server is the first base, so it is constructed before the engine and outlives it, together
// with the client that lives in the engine's scene.
class ServerClient : public testing::Test, protected TestServer, protected TestEngine {
 protected:
  ServerClient() {
    // Hooked in before each frame, so the server's side moves on whenever a test steps the engine.
    beforeFrame = [this] { Settle(); };
  }

  HTTP& AddClient(HTTP::Config config) { return root.AddChild("HTTP").Add<HTTP>(*transport, std::move(config)); }
  // The outcome is copied into the callback, since it is called long after Note has returned.
  HTTP::Callback Note(std::string outcome) {
    return [this, outcome](const std::string& text) { answers.push_back(outcome + ": " + text); };
  }
  void Probe() {
    const RoutineHandle probe = http->StartRoutine(http->PingServer());
    // A probe that never ends fails here instead of hanging the test. The assertion leaves only
    // this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return !probe.IsRunning(); }, 200));
  }

  std::vector<std::string> answers;
  HTTP* http = &AddClient(Connection());
};

TEST_F(ServerClient, BuildsTheStandardHeadersAndQueries) {
  HttpFields expected = {
      {"content-type", "application/json"}, {"TAMSEL-API-KEY", server->ApiKey()}, {"TAMSEL-APP", "TamselBike China 7"}};
  EXPECT_EQ(HTTP::GetAPIHeader(""), expected);
  expected.insert(expected.begin(), {"Authorization", "Bearer t"});
  EXPECT_EQ(HTTP::GetAPIHeader("t"), expected);

  EXPECT_EQ(HTTP::SetAdditionalAPIHeader({}), "?");
  // Names keep their given order, reserved characters are percent-encoded, and an empty value
  // still leaves its name and "=" in the query.
  EXPECT_EQ(HTTP::SetAdditionalAPIHeader({{"sort", "a b&c"}, {"max", "0"}, {"none", ""}}),
            "?sort=a%20b%26c&max=0&none=");
}

TEST_F(ServerClient, TalksToTheServerOfItsUrlTypeAndOnlyTheFirstClientStays) {
  const Handle<HTTP> second = &AddClient({});
  Step();
  EXPECT_FALSE(second);

  using enum HTTP::UrlType;
  for (auto [type, path] : {std::pair{Development, "d/"}, {Production, "p/"}, {ChineseProduction, "c/"}}) {
    // The old client must be gone, which takes a frame, before the next one is added. Otherwise
    // the new one would be the second and be removed itself.
    http->node().Destroy();
    Step();
    const std::string base = server->Url();
    // Each address has its own path on the one server, so the recorded calls show which was
    // chosen. From the last text only the 9 shows up at the end of the app header, despite the
    // line breaks around it.
    http = &AddClient({type, base + "d/", base + "p/", base + "c/", "key", "\r\n1,1_0_0,9\r\n"});
    http->GET({}, {});
    Step();
    EXPECT_EQ(server->Calls(path).size(), 1u) << path;
    EXPECT_EQ(http->ForChina(), type == ChineseProduction);
    EXPECT_EQ(HTTP::GetAPIHeader("").back().second, "TamselBike China 9");
  }
}

TEST_F(ServerClient, SendsFormsAndBytesUnchangedAndLogsNoSecret) {
  // The bytes contain a zero, so their length is given explicitly; without it the string would end
  // after "PK".
  const std::string password = "a+b &c=\"密\"", bytes("PK\0\xff", 4);
  const std::string token = server->AddAccount("ann@clinic.example", password);
  http->POST(HTTP::API_LOGIN, HTTP::Form{{{"emailAddress", "ann@clinic.example"}, {"password", password}}},
             HTTP::GetAPIKeyHeader(), Note("ok"), Note("failed"));
  http->POST("api/common/userFile/d/f.zip", bytes, HTTP::GetAPIHeader(token), {}, Note("failed"));
  // Callbacks must not run inside POST itself, so nothing has been answered before the first step.
  EXPECT_TRUE(answers.empty());
  Step();

  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].starts_with(R"(ok: {"access_token")"));
  EXPECT_EQ(server->HoldingsOf("ann@clinic.example")->files.at("d/f.zip"), bytes);
  for (const auto& secret : {password, token, server->ApiKey()}) EXPECT_EQ(CountLogged(secret), 0);
}

TEST_F(ServerClient, ReportsARefusalWithItsStatusLineAndBody) {
  server->Inject({.kind = Fault::Kind::Refuse, .status = 404, .body = R"({"code":"X"})"});
  http->GET(HTTP::API_USERINFO, {}, Note("ok"), Note("failed"));
  Step(3);
  // A failure's text is the status line, a line break and the unchanged body, so callers can still
  // read the server's own code from it.
  EXPECT_EQ(answers, std::vector<std::string>{"failed: HTTP/1.1 404 Not Found\n{\"code\":\"X\"}"});
}

TEST_F(ServerClient, GivesUpAfterThirtySecondsEvenWhilePaused) {
  // With the scale at zero, scaled time stands still; the limit must count real time. Nothing may
  // come after 29.9 seconds, and the answer is due once 30.1 have passed.
  Time::SetScale(0);
  server->Inject({.kind = Fault::Kind::Stall});
  http->GET(HTTP::API_PING, {}, Note("ok"), Note("failed"));
  RunFor(29.9);
  EXPECT_TRUE(answers.empty());
  RunFor(0.2);
  server->ClearFaults();
  Step(3);
  EXPECT_EQ(answers, std::vector<std::string>{"failed: Request timeout\n"});
}

TEST_F(ServerClient, ProbesAtMostOnceASecond) {
  // Three probes lead to one call. The first comes too soon after the start and changes nothing,
  // the second reaches the server, and the third follows at once and keeps the earlier result
  // despite the outage.
  Probe();
  EXPECT_FALSE(http->HasInternetConnection);
  RunFor(1);
  Probe();
  EXPECT_TRUE(http->HasInternetConnection);
  server->Inject({.kind = Fault::Kind::Outage});
  Probe();
  EXPECT_TRUE(http->HasInternetConnection);
  EXPECT_EQ(server->Calls().size(), 1u);
}

TEST_F(ServerClient, TellsATimedOutProbeFromAFailedOne) {
  struct Case {
    Fault::Kind fault;
    int status, result;
  };
  using enum Fault::Kind;
  // Even a garbled answer proves a connection and gives 1. Timeouts, whether reported as 504 or by
  // silence, give 0, and other failures give -1; only 1 counts as connected.
  for (auto c : {Case{Garbage, 0, 1}, {Outage, 0, -1}, {Refuse, 504, 0}, {Refuse, 500, -1}, {Stall, 0, 0}}) {
    server->Inject({.kind = c.fault, .times = 1, .status = c.status});
    // Longer than the one second between probes, as otherwise the probe would be skipped and the
    // last case's result read again.
    RunFor(1.1);
    Probe();
    EXPECT_EQ(http->PingServerResult, c.result) << static_cast<int>(c.fault);
    EXPECT_EQ(http->HasInternetConnection, c.result == 1);
  }
  // Like every failure, by its path, status and size: the status line's words are the server's to choose.
  EXPECT_EQ(CountLogged("GET registration/health failed: status 500, "), 1);
  EXPECT_EQ(CountLogged("GET registration/health failed: status 504, "), 1);
  EXPECT_EQ(CountLogged("Internal Server Error"), 0);
}

}  // namespace

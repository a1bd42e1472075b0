/*
 * Runs the transport against https servers on this machine and compares what the caller is told
 * with what the servers received. The fixture's own server can be given faults to act out, such as
 * an outage, a stall or an answer cut short, while a Site redirects calls or notes them. Tests
 * inject a fault or build a redirect first, then send through Fetch, or through Send and Settle
 * where the state of a request under way matters. Checks that a server received nothing matter as
 * much as the errors, since a refusal must come before credentials or records leave.
 */
#include "platform/net/http_transport.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/storage/files.h"
#include "standins/server/https_listener.h"
#include "tests/standins/test_server.h"

namespace {

using standins::Call;
using standins::Fault;
using standins::Reply;

// A server that sends "redirect?status=&to=" on, sends "loop" to itself and notes all other calls.
class Site {
 public:
  explicit Site(const standins::Identity& identity)
      : listener(identity, 0,
                 {[](const std::string&) { return 1024; }, [this](const Call& call, int) { return Answer(call); }}) {}

  std::string Url() const { return standins::LoopbackUrl(listener.Port()); }
  // The target travels as a query parameter and is escaped so that a ? or & in it cannot end the
  // parameter early. A target such as "/moved" is a relative Location, which leads back to this
  // site.
  std::string RedirectTo(const std::string& url, int status) const {
    return Url() + "redirect?status=" + std::to_string(status) + "&to=" + UrlEscape(url);
  }
  // Hands over the calls noted so far and leaves the list empty, so a later check sees only what
  // came after this one. The lock keeps it apart from Answer, which adds to the same list.
  std::vector<Call> TakeArrivals() {
    const std::lock_guard lock(mutex);
    return std::exchange(arrivals, {});
  }

 private:
  Reply Answer(const Call& call) {
    if (call.path == "loop") return {.status = 302, .headers = {{"Location", "/loop"}}};
    if (call.path == "redirect")
      return {.status = std::stoi(call.parameters.at("status")), .headers = {{"Location", call.parameters.at("to")}}};
    // The redirects above return before this point. An empty list therefore means that no redirect
    // was followed, not that the site was never called.
    const std::lock_guard lock(mutex);
    arrivals.push_back(call);
    return {.body = "arrived"};
  }

  std::mutex mutex;
  std::vector<Call> arrivals;
  // Declared last, so it is built after the mutex and the list that its callback uses, and
  // destroyed before them.
  standins::HttpsListener listener;
};

class Transport : public testing::Test, protected TestServer {
 protected:
  HttpRequest Health() const { return {.url = server->Url() + "registration/health"}; }
};

TEST(TransportAddresses, AreHttpsOrStayOnThisMachine) {
  for (const char* url : {"https://clinic.example/", "http://127.0.0.1:8/", "http://LOCALHOST/", "http://[::1]/a"})
    EXPECT_TRUE(IsSecureUrl(url)) << url;
  for (const char* url :
       {"http://clinic.example/", "http://127.0.0.1.clinic.example/", "http://127.0.0.1@clinic.example/",
        "http://10.0.0.1/", "file:///etc/passwd", "ftp://localhost/", "clinic.example", ""})
    EXPECT_FALSE(IsSecureUrl(url)) << url;
}

TEST_F(Transport, SendsNothingThatIsUnsafe) {
  EXPECT_EQ(Fetch({.url = "http://clinic.example/"}).error, "The address is not an https address");
  // The line break would end the header and put a second one, "Evil: 1", on the wire.
  EXPECT_FALSE(Fetch({.url = Health().url, .headers = {{"Authorization", "Bearer x\r\nEvil: 1"}}}).Succeeded());
  EXPECT_TRUE(server->Calls().empty());
}

TEST_F(Transport, TalksOnlyToAServerWhoseCertificateItTrusts) {
  const TestServer stranger;
  EXPECT_FALSE(Fetch({.url = stranger.server->Url() + "registration/health"}).Succeeded());
  EXPECT_TRUE(stranger.server->Calls().empty());
  EXPECT_TRUE(Fetch(Health()).Succeeded());

  // The request that has just succeeded is repeated through a transport made without any
  // arguments, so the failure comes from what that transport trusts and not from the server.
  transport = MakeCurlTransport();
  EXPECT_FALSE(Fetch(Health()).Succeeded());
}

TEST_F(Transport, KeepsCredentialsFromOtherServers) {
  const auto identity = standins::LoadOrMakeIdentity(folder.path());
  // Both sites have the same identity and the same loopback address, so the port alone makes them
  // different servers.
  Site home(identity), other(identity);
  const HttpFields headers = {{"Authorization", "Bearer t"}, {"TAMSEL-API-KEY", "k"}, {"User-Agent", "u"}};

  EXPECT_EQ(Fetch({home.RedirectTo("/moved", 302), headers}).body, "arrived");
  EXPECT_EQ(home.TakeArrivals().at(0).headers.at("tamsel-api-key"), "k");

  EXPECT_EQ(Fetch({home.RedirectTo(other.Url(), 302), headers}).body, "arrived");
  const Call away = other.TakeArrivals().at(0);
  EXPECT_FALSE(away.headers.contains("authorization"));
  EXPECT_FALSE(away.headers.contains("tamsel-api-key"));
  // The harmless header still arrives, which shows that the credentials were taken out and not the
  // headers as a whole.
  EXPECT_EQ(away.headers.at("user-agent"), "u");

  // The rule for addresses holds for each redirect target too, with the same error as for a first
  // address.
  EXPECT_EQ(Fetch({home.RedirectTo("http://clinic.example/", 302)}).error, "The address is not an https address");
  EXPECT_EQ(Fetch({home.Url() + "loop"}).error, "Too many redirects");
}

TEST_F(Transport, SendsAFileFromTheDiskButFollowsNoRedirectOfIt) {
  const auto identity = standins::LoadOrMakeIdentity(folder.path());
  Site home(identity), other(identity);
  const Path file = folder.path() / "archive.zip";
  std::string bytes(1000, '\0');
  // The values run from 0 to 250 and repeat every 251 bytes (byte 36 is 252 % 251 = 1). They
  // include zero and line break bytes, so a body treated as text would not compare equal.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  ASSERT_TRUE(WriteFileAtomically(file, bytes));

  EXPECT_EQ(Fetch({.url = home.Url() + "upload", .bodyFile = file}).body, "arrived");
  EXPECT_EQ(home.TakeArrivals().at(0).body, bytes);
  // 307 asks for the same method and body at the new address, so following it would send the file
  // again.
  for (const std::string& to : {std::string("/moved"), other.Url()})
    EXPECT_EQ(Fetch({.url = home.RedirectTo(to, 307), .bodyFile = file}).error, "The upload was redirected");
  EXPECT_TRUE(home.TakeArrivals().empty());
  EXPECT_TRUE(other.TakeArrivals().empty());
  EXPECT_EQ(Fetch({.url = home.Url(), .bodyFile = folder.path() / "gone.zip"}).error, "The file to send is not there");
  EXPECT_TRUE(home.TakeArrivals().empty());
}

// A redirected POST would arrive elsewhere, or as a GET whose answer would pass for the upload's.
TEST_F(Transport, FollowsNoRedirectOfAnUploadAndTakesNoRedirectForAnAnswer) {
  const auto identity = standins::LoadOrMakeIdentity(folder.path());
  Site home(identity), other(identity);
  // Clients commonly turn a POST into a GET on 301, 302 and 303, while 307 and 308 keep the method
  // and the body. All five must be refused alike, with the status still reported.
  for (const int status : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(status);
    for (const std::string& to : {std::string("/moved"), other.Url()}) {
      const HttpResponse response = Fetch({home.RedirectTo(to, status), {}, "secret"});
      EXPECT_EQ(response.error, "The upload was redirected");
      EXPECT_EQ(response.status, status);
    }
  }
  EXPECT_TRUE(home.TakeArrivals().empty());
  EXPECT_TRUE(other.TakeArrivals().empty());

  server->Inject({.kind = Fault::Kind::Garbage, .body = R"({"id":1})"});
  server->Inject({.kind = Fault::Kind::Redirect, .times = 1, .status = 302, .body = ""});
  EXPECT_FALSE(Fetch(Health()).Succeeded());
}

TEST_F(Transport, FailsOnAnAnswerThatIsMissingCutShortOrTooLarge) {
  for (auto kind : {Fault::Kind::Outage, Fault::Kind::LoseAnswer, Fault::Kind::CutShort}) {
    // Each fault is good for one call, so it is used up before the next round injects its own.
    server->Inject({.kind = kind, .times = 1});
    const HttpResponse response = Fetch(Health());
    EXPECT_FALSE(response.Succeeded());
    // Whatever part of a cut answer did arrive is not handed to the caller.
    EXPECT_EQ(response.body, "");
  }
  server->Inject({.kind = Fault::Kind::Garbage, .body = std::string(5000, 'x')});
  EXPECT_EQ(Fetch({.url = Health().url, .maxAnswerBytes = 4000}).error, "The answer is too large");
}

// A request that went out may have been acted on, answered or not. One that never reached the server was not.
TEST_F(Transport, TellsWhetherARequestWentOutWhenNoAnswerCame) {
  for (auto kind : {Fault::Kind::Outage, Fault::Kind::LoseAnswer, Fault::Kind::CutShort}) {
    server->Inject({.kind = kind, .times = 1});
    EXPECT_TRUE(Fetch({.url = Health().url, .body = "record"}).sent);
  }
  EXPECT_TRUE(Fetch(Health()).sent);

  const TestServer stranger;
  // The certificate is refused while the connection is being set up, before the record is written
  // to it.
  EXPECT_FALSE(Fetch({.url = stranger.server->Url() + "registration/health", .body = "record"}).sent);
  EXPECT_FALSE(Fetch({.url = "http://clinic.example/", .body = "record"}).sent);
  // The address is copied first because Health() reads it through the server pointer, which is
  // null after the reset.
  const std::string closed = server->Url();
  server.reset();
  const HttpResponse refused = Fetch({.url = closed + "registration/health", .body = "record"});
  EXPECT_FALSE(refused.Succeeded());
  EXPECT_FALSE(refused.sent);
}

TEST_F(Transport, NamesATimeOut) {
  server->Inject({.kind = Fault::Kind::Stall});
  EXPECT_TRUE(Fetch({.url = Health().url, .timeout = std::chrono::milliseconds(1)}).error.ends_with("timeout"));
}

TEST_F(Transport, GoesOnBesideAStalledRequestAndDropsAnAbandonedOne) {
  server->Inject({.kind = Fault::Kind::Stall, .times = 1});
  auto stalled = transport->Send(Health());
  // Lets the first request reach the server and take the only stall. Sent together, the second
  // might take it instead.
  Settle();
  const auto next = transport->Send(Health());
  Settle();
  EXPECT_FALSE(stalled->response);
  EXPECT_TRUE(next->response.value().Succeeded());

  // Letting go of the handle abandons the request, and the Poll after it gives the transport its
  // turn to drop the connection, so that the server no longer counts a stalled call.
  stalled.reset();
  transport->Poll();
  EXPECT_EQ(server->StalledCalls(), 0u);
}

TEST_F(Transport, ShowsTheProgressOfADownload) {
  server->Inject({.kind = Fault::Kind::CutShort, .times = 1});
  server->Announce({.version = "2.0.0", .package = std::string(100'000, 'p')});
  // The first download meets the cut and stays at half, 0.5, and the second runs through to 1.
  // Each new handle starts again from 0.
  for (float progress : {0.5f, 1.0f}) {
    const auto download = transport->Send({.url = server->Url() + "download/TamselBike.apk"});
    EXPECT_EQ(download->progress, 0);
    Settle();
    EXPECT_EQ(download->progress, progress);
  }
}

}  // namespace

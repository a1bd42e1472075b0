// The app's client of the maker's server: it picks the server, builds the standard headers, probes the connection and
// reports each answer to a callback on the main loop. Bodies are the callers' to build and read. See docs/server.md.
#pragma once

#include "engine/core/component.h"
#include "platform/net/http_transport.h"

class HTTP final : public Component {
 public:
  enum class UrlType : int32_t { Development, Production, ChineseProduction };

  struct Config {
    UrlType urlType = UrlType::Development;
    // Each ends in "/".
    std::string url_development, url_production, url_CN_production;
    std::string apiKey;
    // The content of assets/build_version.csv.
    std::string buildVersionText;
  };

  struct Form {
    HttpFields fields;
  };

  // A success gets the body; a failure the error text, a line break and the body. A caller that may die before the
  // answer comes passes it `Guarded`. The client logs each failure by its path, status and size; the text passed on
  // may repeat what was sent, the token included, and is never to be logged.
  using Callback = std::function<void(const std::string&)>;

  // What a caller that must tell failures apart learns of one.
  struct Failure {
    std::string text;  // as a Callback gets it
    int status = 0;    // 0 when no answer came
    // The request went out and no answer came back, so the server may have acted on it.
    bool unanswered = false;

    // Whether the server may have done what was asked: no answer came, or a server error, which says nothing of the
    // work (a gateway that lost the origin's answer gives one, and so does a server that failed after its commit).
    bool MayHaveActed() const { return unanswered || status >= FIRST_SERVER_ERROR_STATUS; }
  };
  using FailureCallback = std::function<void(const Failure&)>;

  static constexpr const char* API_PING = "registration/health";
  static constexpr const char* API_REGISTRATION = "registration";
  static constexpr const char* API_LOGIN = "api/login";
  static constexpr const char* API_LOGOUT = "api/logout";
  static constexpr const char* API_USERINFO = "api/common/getCurrentUserInfo";
  static constexpr const char* API_UPDATEUSERINFO = "api/common/updateUserInfo";
  static constexpr const char* API_RESETPASSWORD = "registration/resetPassword";
  static constexpr const char* API_CHECKVERSION = "registration/applicationValidation";
  static constexpr const char* API_DELETEACCOUNT = "api/common/deleteMyUser";
  static constexpr const char* API_UPLOADSESSION_TEMPLATEMODULE = "api/module01/uploadTemplateSession";
  static constexpr const char* API_QUERYSESSION_TEMPLATEMODULE = "api/module01/queryTemplateSessions";
  static constexpr const char* API_UPLOADEEGFILE = "api/module01/templateSession/{sessionId}/{fileExtension}";
  static constexpr const char* API_QUERYEEGFILE = API_UPLOADEEGFILE;
  static constexpr const char* API_TEMPLATEACTIVITYPROGRESS = "api/module01/templateActivityProgress";
  static constexpr const char* API_UPLOADSESSION_ORVANEMODULE = "api/common/uploadGameResult";
  static constexpr const char* API_QUERYSESSION_ORVANEMODULE = "api/common/queryGameResults";
  static constexpr const char* API_GAMESTATE_ORVANEMODULE = "api/common/gameState";
  static constexpr const char* API_QUERYHIGHESTSCORE_ORVANEMODULE = "api/common/queryHighestScore";
  static constexpr const char* API_QUERYTIMEPLAYED_ORVANEMODULE = "api/common/queryTimePlayed";
  static constexpr const char* API_UPLOADMENTALSTATESESSION_ORVANEMODULE = "api/common/uploadMentalStateSession";
  static constexpr const char* API_UPLOADSESSION_TAMSELCYCLE = "api/common/uploadTamselCycleSession";
  static constexpr const char* API_QUERYSESSION_TAMSELCYCLE = "api/common/queryTamselCycleSessions";
  static constexpr const char* API_UPLOADTASK_TAMSELCYCLE = "api/common/uploadTamselCycleTask";
  static constexpr const char* API_QUERYTASK_TAMSELCYCLE = "api/common/queryTamselCycleTasks";
  static constexpr const char* API_TAMSELCYCLEACTIVITYPROGRESS = "api/tamsel-cycle/gameProgress";
  static constexpr const char* API_UPLOADEEGZIPFILE = "api/common/userFile/{dir}/{fileName}";

  static constexpr std::chrono::seconds REQUEST_TIMEOUT{30};
  static constexpr std::chrono::seconds PINGSERVER_TIMEOUT{100};
  static constexpr Seconds pingServerCooldown = 1;
  // The values of `PingServerResult`.
  static constexpr int PING_FAILED = -1, PING_TIMED_OUT = 0, PING_SUCCEEDED = 1;
  // From this status up, an answer is a refusal.
  static constexpr int FIRST_ERROR_STATUS = 400;
  // From this status up, the server failed rather than refused.
  static constexpr int FIRST_SERVER_ERROR_STATUS = 500;

  static inline Handle<HTTP> instance;

  // The transport outlives the client, which polls it once a frame. Its node must hold nothing else: a second client
  // destroys its node.
  HTTP(HttpTransport& transport, Config config) : transport(transport), config(std::move(config)) {}

  // These return at once. `api` is appended to the base URL.
  void GET(const std::string& api, HttpFields headers, Callback onSuccess, Callback onFail);
  void GET(Callback onSuccess, Callback onFail) { GET("", {}, std::move(onSuccess), std::move(onFail)); }
  void POST(const std::string& api, std::string bytes, HttpFields headers, Callback onSuccess, Callback onFail);
  void POST(const std::string& api, const Form& form, HttpFields headers, Callback onSuccess, Callback onFail);
  void POST(const std::string& api, std::string bytes, HttpFields headers, Callback onSuccess, FailureCallback onFail);
  void POST(const std::string& api, const Form& form, HttpFields headers, Callback onSuccess, FailureCallback onFail);
  // Sends the file as it is read, with no time limit but the network's silence.
  void POSTFile(const std::string& api, const std::filesystem::path& file, HttpFields headers, Callback onSuccess,
                Callback onFail);

  // Await it, then read `HasInternetConnection`. Within the cool-down after a probe (or after launch) it only waits a
  // frame, and the last outcome stands.
  Routine PingServer();

  // From the configuration. Never to be logged.
  static const std::string& API_KEY() { return instance->config.apiKey; }
  // The standard headers; without a token, no "Authorization".
  static HttpFields GetAPIHeader(const std::string& accessToken);
  // The only header of the sign-in and password reset requests.
  static HttpFields GetAPIKeyHeader();
  // The query text, from its "?" on.
  static std::string SetAdditionalAPIHeader(const HttpFields& parameters);
  // A network's own sign-in page, or a web server's, also comes with status 200, and it is no answer of this server.
  static bool IsWebPage(std::string_view answer);
  // For the calls whose answer is not read: a web page goes to `onFail`, with an empty text.
  static Callback UnlessWebPage(Callback onSuccess, Callback onFail);

  bool ForChina() const { return config.urlType == UrlType::ChineseProduction; }

  // For a download from a link of its own.
  HttpTransport& transport;
  bool HasInternetConnection = false;
  int PingServerResult = 0;

 private:
  void OnCreate() override;
  void Update() override { transport.Poll(); }

  Routine RequestRoutine(HttpRequest request, Callback onSuccess, FailureCallback onFail);
  Routine Exchange(HttpRequest request, std::function<void(const HttpResponse&)> onAnswer);
  void NotePing(const HttpResponse& response);

  const Config config;
  std::string url;
  std::string buildNumber;
  double lastPingTime = 0;
};

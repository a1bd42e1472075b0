/*
 * Each public request call packs its arguments into an `HttpRequest` and starts `RequestRoutine`,
 * which hands it to `Exchange` and sorts the outcome into the success or the failure callback.
 * `Exchange` sends through the transport and waits for a response or the deadline, while `Update`
 * polls the transport. `PingServer` uses `Exchange` directly and leaves its outcome in two public
 * fields. The header builders are static but read `instance`, so a client must have been created
 * before they are called.
 */
#include "foundation/net/http.h"

#include <limits>

#include "engine/core/node.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace {

// The third field of the second line.
std::string BuildNumberIn(const std::string& buildVersionText) {
  const auto lines = Split(buildVersionText, '\n');
  // For "a,b,c", a line break and "1,2,57" this yields "57". A text of one line is treated as an
  // empty second line, which has too few fields.
  const auto fields = Split(lines.size() > 1 ? lines[1] : "", ',');
  // Trimmed, because a carriage return would make every request's header unsendable.
  if (fields.size() > 2) return Trim(fields[2]);
  // Start-up goes on with an empty number, and the "TAMSEL-APP" header then carries just its fixed
  // words.
  Log::Problem("The build version text holds no build number");
  return {};
}

std::string BaseUrlOf(const HTTP::Config& config) {
  switch (config.urlType) {
    case HTTP::UrlType::Production: return config.url_production;
    case HTTP::UrlType::ChineseProduction: return config.url_CN_production;
    case HTTP::UrlType::Development: break;
  }
  // Also the result for a number outside the enum.
  return config.url_development;
}

// Without the base and the query, which callers fill with values of their own.
std::string PathOf(const std::string& requestUrl, const std::string& base) {
  std::string_view path = requestUrl;
  if (path.starts_with(base)) path.remove_prefix(base.size());
  // Without a "?" `find` gives `npos`, and the whole rest is kept. The base followed by
  // "api/common/gameState?id=5" becomes "api/common/gameState".
  return std::string(path.substr(0, path.find('?')));
}

// Many servers' error pages repeat the request, headers and all, and even a status line's words
// are the server's to choose. So a failure is told by its status, or by the transport's own text.
std::string FailureForLog(const HttpResponse& response) {
  const std::string size = fmt::format("{} bytes", response.body.size());
  if (response.status >= HTTP::FIRST_ERROR_STATUS) return fmt::format("status {}, {}", response.status, size);
  // A status below 400 does not explain a failure by itself, so the transport's error goes with
  // it.
  if (response.status > 0) return fmt::format("{} (status {}), {}", response.error, response.status, size);
  return fmt::format("{}, {}", response.error, size);
}

HTTP::FailureCallback TextOnly(HTTP::Callback onFail) {
  // An empty callback has to stay empty. Wrapped in the lambda it would pass the `if (onFail)`
  // test in `RequestRoutine` and throw when called.
  if (!onFail) return {};
  return [onFail = std::move(onFail)](const HTTP::Failure& failure) { onFail(failure.text); };
}

std::string Encode(const HttpFields& fields) {
  std::vector<std::string> pairs;
  // Only the values are escaped, so names must already be fit for a URL. Order and repeated names
  // are kept.
  for (const auto& [name, value] : fields) pairs.push_back(name + "=" + UrlEscape(value));
  return Join(pairs, "&");
}

}  // namespace

void HTTP::OnCreate() {
  // Returning here leaves `instance` with the first client.
  if (instance) return node().Destroy();
  instance = this;
  url = BaseUrlOf(config);
  buildNumber = BuildNumberIn(config.buildVersionText);
}

void HTTP::GET(const std::string& api, HttpFields headers, Callback onSuccess, Callback onFail) {
  StartRoutine(RequestRoutine({.url = url + api, .headers = std::move(headers)}, std::move(onSuccess),
                              TextOnly(std::move(onFail))));
}

void HTTP::POST(const std::string& api, std::string bytes, HttpFields headers, Callback onSuccess, Callback onFail) {
  // `TextOnly` changes the callback's type, so this picks the `FailureCallback` overload instead
  // of calling itself.
  POST(api, std::move(bytes), std::move(headers), std::move(onSuccess), TextOnly(std::move(onFail)));
}

void HTTP::POST(const std::string& api, std::string bytes, HttpFields headers, Callback onSuccess,
                FailureCallback onFail) {
  StartRoutine(RequestRoutine({.url = url + api, .headers = std::move(headers), .body = std::move(bytes)},
                              std::move(onSuccess), std::move(onFail)));
}

void HTTP::POSTFile(const std::string& api, const std::filesystem::path& file, HttpFields headers, Callback onSuccess,
                    Callback onFail) {
  StartRoutine(RequestRoutine({.url = url + api, .headers = std::move(headers), .bodyFile = file}, std::move(onSuccess),
                              TextOnly(std::move(onFail))));
}

void HTTP::POST(const std::string& api, const Form& form, HttpFields headers, Callback onSuccess, Callback onFail) {
  // The fields are encoded just like a query. No content type is added, so it has to come with
  // `headers`.
  POST(api, Encode(form.fields), std::move(headers), std::move(onSuccess), std::move(onFail));
}

void HTTP::POST(const std::string& api, const Form& form, HttpFields headers, Callback onSuccess,
                FailureCallback onFail) {
  POST(api, Encode(form.fields), std::move(headers), std::move(onSuccess), std::move(onFail));
}

Routine HTTP::PingServer() {
  if (Time::RealNow() - lastPingTime < pingServerCooldown) {
    co_await NextFrame();
    co_return;
  }
  // Set before the wait, so the cool-down runs from the start of a probe and not from its answer.
  lastPingTime = Time::RealNow();
  co_await Exchange({.url = url + API_PING, .timeout = PINGSERVER_TIMEOUT},
                    [this](const HttpResponse& response) { NotePing(response); });
}

HttpFields HTTP::GetAPIHeader(const std::string& accessToken) {
  HttpFields headers;
  if (!accessToken.empty()) headers.emplace_back("Authorization", "Bearer " + accessToken);
  headers.emplace_back("content-type", "application/json");
  // The list holds one pair, so `front` takes all of it.
  headers.push_back(GetAPIKeyHeader().front());
  // The same text for every region's server.
  headers.emplace_back("TAMSEL-APP", "TamselBike China " + instance->buildNumber);
  return headers;
}

HttpFields HTTP::GetAPIKeyHeader() { return {{"TAMSEL-API-KEY", API_KEY()}}; }

// No parameters give a lone "?".
std::string HTTP::SetAdditionalAPIHeader(const HttpFields& parameters) { return "?" + Encode(parameters); }

// Leading white space is skipped. No JSON text can start with "<", so a JSON answer is not
// mistaken for a page.
bool HTTP::IsWebPage(std::string_view answer) { return Trim(answer).starts_with('<'); }

HTTP::Callback HTTP::UnlessWebPage(Callback onSuccess, Callback onFail) {
  return [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](const std::string& answer) {
    // Both callbacks must be set, since neither is tested before it is called.
    if (!IsWebPage(answer)) return onSuccess(answer);
    Log::Error("The answer is a web page");
    onFail({});
  };
}

Routine HTTP::RequestRoutine(HttpRequest request, Callback onSuccess, FailureCallback onFail) {
  // A file may take long to upload, so it gets no time-out, and `Exchange` then waits without a
  // deadline.
  if (!request.bodyFile) request.timeout = REQUEST_TIMEOUT;
  // Made before the request is moved away. The body's presence decides the method, so an empty
  // body still counts as "POST".
  const std::string call =
      fmt::format("{} {}", request.body || request.bodyFile ? "POST" : "GET", PathOf(request.url, url));
  // Capturing by reference works because this routine stays suspended here, with its parameters
  // and `call` kept in its frame, until `Exchange` is done.
  co_await Exchange(std::move(request), [&](const HttpResponse& response) {
    if (response.Succeeded() && onSuccess) onSuccess(response.body);
    if (response.Succeeded()) return;
    Log::Error("{} failed: {}", call, FailureForLog(response));
    // Status 0 alone does not make a failure `unanswered`; the request must also have gone out.
    // `MayHaveActed` relies on that difference.
    if (onFail)
      onFail({.text = response.error + "\n" + response.body,
              .status = response.status,
              .unanswered = response.sent && response.status == 0});
  });
}

// The time-out runs on the app's clock as well as the transport's, so that it also comes when the clock is stepped.
Routine HTTP::Exchange(HttpRequest request, std::function<void(const HttpResponse&)> onAnswer) {
  // Has to be read before the request is moved into `Send`. A 30-second time-out at clock 100
  // gives 130, and infinity is a deadline that is never reached.
  const double deadline = request.timeout ? Time::RealNow() + std::chrono::duration<double>(*request.timeout).count()
                                          : std::numeric_limits<double>::infinity();
  const auto transfer = transport.Send(std::move(request));
  co_await Until([&] { return transfer->response || Time::RealNow() >= deadline; });
  // If the response and the deadline come in the same frame, the response wins.
  onAnswer(transfer->response.value_or(HttpResponse::TimedOut()));
}

void HTTP::NotePing(const HttpResponse& response) {
  HasInternetConnection = response.Succeeded();
  PingServerResult = HasInternetConnection ? PING_SUCCEEDED : PING_FAILED;
  if (HasInternetConnection) return Log::Info("PING SUCCESS!");

  Log::Error("GET {} failed: {}", API_PING, FailureForLog(response));
  Log::Info("No Internet Connection");
  // Overrides the plain failure set above, while `HasInternetConnection` stays false. No new probe
  // starts here; the caller learns of the time-out from `PingServerResult`.
  if (Contains(response.Header("status").value_or(""), "504") || Contains(ToLower(response.error), "timeout")) {
    Log::Info("Request Timed Out. Ping again");
    PingServerResult = PING_TIMED_OUT;
  }
}

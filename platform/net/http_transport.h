// HTTP requests that never block the main loop. Certificates are always verified, plain http is
// taken for loopback only, credentials follow no redirect to another server, and a request with a
// body follows none at all: its redirect is a failure.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Names with their values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  HttpFields headers = {};
  // With a body the request is a POST; unless the headers give a content type, that of a form.
  std::optional<std::string> body = {};
  // Or a POST of this file's bytes, read from the disk as they are sent.
  std::optional<std::filesystem::path> bodyFile = {};
  // For the whole exchange. A download has none: it fails only once its bytes stop coming.
  std::optional<std::chrono::milliseconds> timeout = {};
  std::size_t maxAnswerBytes = 256 << 20;
};

struct HttpResponse {
  int status = 0;           // 0 when no answer came
  std::string error = {};   // the network's failure, a redirect not followed or, from status 400 up, the status line
  HttpFields headers = {};  // names in lower case
  std::string body = {};
  // The request went out, so that the server may have acted on it even when no answer came.
  bool sent = false;

  // Without a word from the transport, the request is taken to have gone out.
  static HttpResponse TimedOut(bool sent = true) { return {.error = "Request timeout", .sent = sent}; }

  bool Succeeded() const { return error.empty(); }
  std::optional<std::string> Header(std::string_view lowerCaseName) const;
};

// A request on its way. Letting go of the last pointer to it abandons the request.
struct HttpTransfer {
  float progress = 0;  // the share of the answer received, 0 to 1
  std::optional<HttpResponse> response;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Returns at once. Every outcome, a refused address included, arrives through a later Poll.
  virtual std::shared_ptr<const HttpTransfer> Send(HttpRequest request) = 0;

  // Moves all transfers on as far as they can go without waiting.
  virtual void Poll() = 0;

  // For runs on a stepped clock: blocks until no request is out, apart from the number that
  // `stalled` (which may be empty) says the server is holding on purpose.
  virtual void WaitUntilIdle(const std::function<std::size_t()>& stalled) = 0;
};

// `caFile` names certificates to trust beside the system's; it may be empty.
std::unique_ptr<HttpTransport> MakeCurlTransport(std::filesystem::path caFile = {});

// Whether the transport would take the address: https, or http to this machine.
bool IsSecureUrl(const std::string& url);

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

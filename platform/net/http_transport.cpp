/*
 * Carries HTTP requests over curl's multi interface, on the thread that calls Poll. Send only
 * queues an Exchange; Poll starts it, moves bytes for a short while, passes finished transfers to
 * OnDone and removes the exchanges that are over. An Exchange follows redirects itself and writes
 * its result into the HttpTransfer that the caller holds. Its own hold on that transfer is weak,
 * so a request is abandoned once the caller lets go of it.
 */
#include "platform/net/http_transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <list>

#include "platform/strings.h"

namespace {

constexpr int MAX_REDIRECTS = 5;
constexpr int FIRST_REDIRECT_STATUS = 300;
constexpr int FIRST_ERROR_STATUS = 400;
constexpr long SILENCE_LIMIT_SECONDS = 30;
constexpr std::chrono::milliseconds POLL_BUDGET{2};
constexpr int IDLE_CHECK_MS = 2;

template <auto Free>
struct FreedBy {
  void operator()(auto* pointer) const { Free(pointer); }
};
using CurlText = std::unique_ptr<char, FreedBy<curl_free>>;

struct ClosedFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// What two addresses must share for a redirect to keep the request's headers. The default port is
// filled in, so an https address with and without :443 compares equal, while http and https on one
// host differ.
struct Origin {
  std::string scheme, host, port;

  bool operator==(const Origin&) const = default;

  bool IsLoopback() const {
    in_addr address{};
    // The shift by 24 bits leaves the first byte of the address, so the whole 127 block counts,
    // not just its best-known member.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
      return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
  }
};

// Empty in every part when the address cannot be read.
Origin OriginOf(const std::string& url) {
  const std::unique_ptr<CURLU, FreedBy<curl_url_cleanup>> parsed(curl_url());
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    // A part that the address lacks leaves `text` null and becomes an empty string.
    curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
    const CurlText owned(text);
    return ToLower(text ? text : "");
  };
  return {part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
}

// Runs before every start, and so on the target of each redirect too: an https request is not
// carried on to plain http on another machine.
std::optional<std::string> ReasonToRefuse(const HttpRequest& request) {
  if (!IsSecureUrl(request.url)) return "The address is not an https address";
  std::error_code ignored;
  if (request.bodyFile && !std::filesystem::is_regular_file(*request.bodyFile, ignored))
    return "The file to send is not there";
  // A line break would end the header early and turn the rest of its value into further lines of
  // the request.
  for (const auto& [name, value] : request.headers)
    if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header holds a line break";
  return std::nullopt;
}

// One request through all its redirects. It stays in place, since curl's callbacks point at it.
class Exchange {
 public:
  Exchange(CURLM* multi, HttpRequest request, std::weak_ptr<HttpTransfer> transfer, std::string caFile)
      : multi(multi), request(std::move(request)), transfer(std::move(transfer)), caFile(std::move(caFile)) {}
  Exchange(const Exchange&) = delete;
  ~Exchange() { Close(); }

  bool Uses(const CURL* handle) const { return easy.get() == handle; }
  // With the transfer expired nobody can read the answer, so the exchange counts as over and Poll
  // drops it.
  bool IsOver() const { return over || transfer.expired(); }

  void StartIfDue() {
    // Poll calls this for every exchange each time, so it does nothing while a handle exists.
    // There is none before the first start and after Redirect has closed the old one.
    if (easy || IsOver()) return;
    if (const auto reason = ReasonToRefuse(request)) return Finish({.error = *reason});
    // Clears what a redirect's own answer left behind, so that its headers and body do not mix
    // with the final ones.
    answer = {};
    easy.reset(curl_easy_init());
    SetConnectionOptions();
    SetMessageOptions();
    if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) Finish({.error = "The request could not be started"});
  }

  void OnDone(CURLcode result) {
    if (result == CURLE_OPERATION_TIMEDOUT) return Finish(HttpResponse::TimedOut(WentOut()));
    // Tested before the general error: refusing the bytes makes curl stop with a write error,
    // which would hide the reason.
    if (tooLarge) return Finish({.error = "The answer is too large", .sent = true});
    // The general text, not the detailed one: callers search it for status codes, which a port
    // number or a duration could imitate.
    if (result != CURLE_OK) return Finish({.error = curl_easy_strerror(result), .sent = WentOut()});

    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Given because curl is not told to follow redirects itself; a relative location has already
    // been made absolute.
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
    answer.status = static_cast<int>(status);
    answer.sent = true;
    // A GET answered by 302 with a location goes on to Redirect, a POST answered the same way is
    // an error, and a 304 without a location ends as a redirect to nowhere.
    if (status >= FIRST_ERROR_STATUS) answer.error = statusLine;
    // A redirected POST would arrive as a GET, or nowhere, and the answer of another address
    // would pass for that of the upload. A redirect that is not followed is no answer either.
    else if (status >= FIRST_REDIRECT_STATUS && (request.body || request.bodyFile))
      answer.error = "The upload was redirected";
    else if (location)
      return Redirect(location);
    else if (status >= FIRST_REDIRECT_STATUS)
      answer.error = "The answer is a redirect to nowhere";
    // The status, headers and body go along even when `error` is set, so the caller can read what
    // the server said.
    Finish(std::move(answer));
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so a value must have the very type its
  // option reads: 1L and not 1, or curl_off_t for the _LARGE options.
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

  // Whether any of the request was written to the connection. A refused connection or a failed
  // handshake sends nothing.
  bool WentOut() const {
    long requestBytes = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_REQUEST_SIZE, &requestBytes);
    return requestBytes > 0;
  }

  void SetConnectionOptions() {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    // The empty text overrides a proxy from the environment, which would look for the loopback on
    // its own machine.
    if (OriginOf(request.url).IsLoopback()) Set(CURLOPT_PROXY, "");
    if (request.timeout) {
      // Counted from Send, so one timeout spans the wait for Poll and all redirects: of 10 s with
      // 4 s gone, the next hop gets 6 s. The floor of 1 ms matters because curl takes 0 as no
      // limit.
      const auto left = *request.timeout - (std::chrono::steady_clock::now() - sentAt);
      Set(CURLOPT_TIMEOUT_MS, std::max<long>(1, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    } else {
      // Without a deadline a transfer may last as long as bytes flow. It fails after 30 s without
      // a connection, or 30 s at less than a byte a second.
      Set(CURLOPT_CONNECTTIMEOUT, SILENCE_LIMIT_SECONDS);
      Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
      Set(CURLOPT_LOW_SPEED_TIME, SILENCE_LIMIT_SECONDS);
    }
  }

  void SetMessageOptions() {
    // The bare "Expect:" spares a large body the wait for the server's go-ahead.
    headerLines.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers)
      curl_slist_append(headerLines.get(), fmt::format("{}: {}", name, value).c_str());
    // curl keeps pointers to the header list and the body, not copies, so both must stay unchanged
    // until Close has freed the handle.
    Set(CURLOPT_HTTPHEADER, headerLines.get());
    if (request.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
    } else if (request.bodyFile) {
      SetFileBody();
    }
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Exchange::TakeHeaderLine>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Exchange::TakeBodyBytes>);
    Set(CURLOPT_WRITEDATA, this);
  }

  // Read a block at a time, so that a file of any size costs no more memory than a small one. A redirect that keeps
  // the method sends it again from its start.
  void SetFileBody() {
    bodyStream.reset(std::fopen(request.bodyFile->c_str(), "rbe"));
    struct stat facts = {};
    // ReasonToRefuse looked the file up by name, and it may have changed since. This checks the
    // file actually opened and takes the size from it.
    if (!bodyStream || ::fstat(::fileno(bodyStream.get()), &facts) != 0 || !S_ISREG(facts.st_mode)) {
      bodyStream.reset();
      Set(CURLOPT_READFUNCTION, &NoBody);
    } else {
      Set(CURLOPT_READFUNCTION, &ReadBody);
      Set(CURLOPT_READDATA, bodyStream.get());
    }
    Set(CURLOPT_POST, 1L);
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bodyStream ? facts.st_size : 0));
  }

  static std::size_t ReadBody(char* bytes, std::size_t size, std::size_t count, void* file) {
    return std::fread(bytes, size, count, static_cast<std::FILE*>(file));
  }
  static std::size_t NoBody(char*, std::size_t, std::size_t, void*) { return CURL_READFUNC_ABORT; }

  // Makes a curl callback out of a member function. curl takes a count other than the one it
  // offered as a failure, so 0 ends the transfer.
  template <bool (Exchange::*Take)(std::string_view)>
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
    return (static_cast<Exchange*>(exchange)->*Take)({bytes, count}) ? count : 0;
  }

  bool TakeHeaderLine(std::string_view line) {
    // An interim answer, or a proxy's, has a status line of its own. Starting afresh at each one
    // leaves only the headers of the last.
    if (line.starts_with("HTTP/")) {
      statusLine = Trim(line);
      answer.headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      answer.headers.emplace_back(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return Admit(line);
  }

  bool TakeBodyBytes(std::string_view bytes) {
    if (!Admit(bytes)) return false;
    answer.body += bytes;
    curl_off_t expected = 0;
    // Not positive when the server gave no length; progress then stays as it is.
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (const auto watched = transfer.lock(); watched && expected > 0)
      watched->progress = static_cast<float>(answer.body.size()) / static_cast<float>(expected);
    return true;
  }

  bool Admit(std::string_view bytes) {
    // Headers and bodies of all redirects add up, since nothing resets the count. With a limit of
    // 1000, a piece that brings the total to 1000 is taken, and one that brings it to 1001 is
    // refused whole.
    receivedBytes += bytes.size();
    tooLarge = receivedBytes > request.maxAnswerBytes;
    return !tooLarge;
  }

  // Done here because curl would carry our own headers, the API key among them, to any host.
  void Redirect(std::string url) {
    // `url` is a copy by now; curl's own text of it goes with the handle freed here.
    Close();
    if (++redirects > MAX_REDIRECTS) return Finish({.error = "Too many redirects", .sent = true});
    // The headers are erased from the request itself, so they stay gone even if a later redirect
    // leads back to the first origin.
    if (OriginOf(url) != OriginOf(request.url))
      std::erase_if(request.headers, [](const auto& header) { return ToLower(header.first) != "user-agent"; });
    request.url = std::move(url);
    StartIfDue();
  }

  void Finish(HttpResponse response) {
    over = true;
    const auto watched = transfer.lock();
    if (!watched) return;
    // Progress may never have moved if the length was unknown.
    if (response.Succeeded()) watched->progress = 1;
    watched->response = std::move(response);
  }

  void Close() {
    // A handle must leave `multi` before it is freed.
    if (easy) curl_multi_remove_handle(multi, easy.get());
    easy.reset();
  }

  CURLM* multi;
  HttpRequest request;
  std::weak_ptr<HttpTransfer> transfer;
  std::string caFile;
  std::chrono::steady_clock::time_point sentAt = std::chrono::steady_clock::now();
  std::unique_ptr<curl_slist, FreedBy<curl_slist_free_all>> headerLines;
  std::unique_ptr<std::FILE, ClosedFile> bodyStream;
  std::unique_ptr<CURL, FreedBy<curl_easy_cleanup>> easy;
  HttpResponse answer;
  std::string statusLine;
  std::size_t receivedBytes = 0;
  int redirects = 0;
  bool tooLarge = false;
  bool over = false;
};

struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(std::filesystem::path caFile) : caFile(std::move(caFile)) {}

  std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override {
    auto transfer = std::make_shared<HttpTransfer>();
    exchanges.emplace_back(multi.get(), std::move(request), transfer, caFile.string());
    return transfer;
  }

  void Poll() override {
    if (exchanges.empty()) return;
    for (auto& exchange : exchanges) exchange.StartIfDue();
    MoveBytes();
    int count = 0;
    while (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
      // Exchanges are removed only after this loop, so the owner of each finished handle is still
      // in the list.
      const auto exchange = std::ranges::find_if(exchanges, [&](const auto& e) { return e.Uses(done->easy_handle); });
      // `done` must not be read after this call, which may remove its handle from `multi`.
      exchange->OnDone(done->data.result);
    }
    // Destroying an exchange also cancels a transfer under way whose caller has let go of it.
    exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
  }

  // `stalled` gives the number of exchanges that may be left unfinished and is asked again after
  // each Poll. Without it, the wait lasts until none is left.
  void WaitUntilIdle(const std::function<std::size_t()>& stalled) override {
    for (Poll(); exchanges.size() > (stalled ? stalled() : 0); Poll())
      curl_multi_poll(multi.get(), nullptr, 0, IDLE_CHECK_MS, nullptr);
  }

 private:
  // One round moves a single buffer of each transfer, which once a frame would be less than a megabyte a second.
  void MoveBytes() {
    const auto until = std::chrono::steady_clock::now() + POLL_BUDGET;
    int running = 0, ready = 0;
    do {
      curl_multi_perform(multi.get(), &running);
      // A wait of 0 ms only asks which sockets are ready. The loop ends when none is or the 2 ms
      // are spent, but one round is sure to run.
      curl_multi_wait(multi.get(), nullptr, 0, 0, &ready);
    } while (ready > 0 && std::chrono::steady_clock::now() < until);
  }

  // The order of these members matters, as they are destroyed from the last to the first: the
  // exchanges take their handles out of `multi`, then `multi` goes, and the library is cleaned up
  // last.
  CurlLibrary library;
  std::filesystem::path caFile;
  std::unique_ptr<CURLM, FreedBy<curl_multi_cleanup>> multi{curl_multi_init()};
  // A list, because adding or removing one exchange must not move the others.
  std::list<Exchange> exchanges;
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view lowerCaseName) const {
  // Names were lowered on arrival and are compared exactly. Of a header sent twice, the first is
  // given.
  for (const auto& [name, value] : headers)
    if (name == lowerCaseName) return value;
  return std::nullopt;
}

std::unique_ptr<HttpTransport> MakeCurlTransport(std::filesystem::path caFile) {
  return std::make_unique<CurlTransport>(std::move(caFile));
}

bool IsSecureUrl(const std::string& url) {
  const Origin origin = OriginOf(url);
  // An address that cannot be read has an empty scheme and fails both tests.
  return origin.scheme == "https" || (origin.scheme == "http" && origin.IsLoopback());
}

std::string UrlEscape(std::string_view text) {
  if (text.empty()) return {};  // curl reads a length of 0 as "up to the terminator"
  // The text is copied into the returned string before CurlText frees it.
  return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

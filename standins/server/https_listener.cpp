#include "standins/server/https_listener.h"

#include <httplib.h>

#include <future>
#include <list>
#include <set>
#include <stdexcept>

#include "platform/strings.h"

namespace standins {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr time_t PATIENCE_SECONDS = 30;  // the app speaks only once a frame, and a frame can be long

// A thread for each connection: stalled calls would use up a pool of any fixed size.
class ThreadPerConnection final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    running.remove_if([](auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    running.push_back(std::async(std::launch::async, std::move(serve)));
  }
  void shutdown() override { running.clear(); }

 private:
  std::list<std::future<void>> running;
};

// The sockets being served. The library would wait out each one's time-out when it stops.
class Connections {
 public:
  // A socket is listed from the start of its handshake until its TLS state is freed, which is
  // before it is closed.
  void Watch(SSL_CTX* context) {
    SSL_CTX_set_app_data(context, this);
    SSL_CTX_set_info_callback(context, [](const SSL* ssl, int event, int) {
      if (event & SSL_CB_HANDSHAKE_START)
        static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)))->Add(const_cast<SSL*>(ssl));
    });
  }

  void HangUpFromNowOn() {
    const std::lock_guard lock(mutex);
    closing = true;
    for (const int socket : sockets) ::shutdown(socket, SHUT_RDWR);
  }

 private:
  struct Entry {
    Connections& list;
    int socket;
  };

  void Add(SSL* ssl) {
    static const int SLOT = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &Remove);
    const int socket = SSL_get_fd(ssl);
    const std::lock_guard lock(mutex);
    if (closing) ::shutdown(socket, SHUT_RDWR);
    if (sockets.insert(socket).second) SSL_set_ex_data(ssl, SLOT, new Entry{*this, socket});
  }

  static void Remove(void*, void* data, CRYPTO_EX_DATA*, int, long, void*) {
    const std::unique_ptr<Entry> entry(static_cast<Entry*>(data));
    if (!entry) return;
    const std::lock_guard lock(entry->list.mutex);
    entry->list.sockets.erase(entry->socket);
  }

  std::mutex mutex;
  std::set<int> sockets;
  bool closing = false;
};

Call ToCall(const httplib::Request& request, std::string body) {
  Call call{request.method, request.path.substr(1), request.target.substr(1), {}, {}, std::move(body)};
  for (const auto& [name, value] : request.headers) call.headers.emplace(ToLower(name), value);
  // The library's notes on the connection, which it files among the headers.
  for (const char* note : {"remote_addr", "remote_port", "local_addr", "local_port"}) call.headers.erase(note);

  httplib::Params parameters = request.params;
  if (FieldOf(call.headers, "content-type").starts_with("application/x-www-form-urlencoded"))
    httplib::detail::parse_query_text(call.body, parameters);
  call.parameters.insert(parameters.begin(), parameters.end());
  return call;
}

void Deliver(Reply reply, int socket, httplib::Response& response) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (reply.delivery == Reply::Delivery::None) ::shutdown(socket, SHUT_RDWR);
  if (reply.delivery != Reply::Delivery::CutShort) return response.set_content(reply.body, reply.contentType);
  response.set_content_provider(reply.body.size(), reply.contentType,
                                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
}

}  // namespace

class HttpsListener::Engine : httplib::SSLServer {
 public:
  Engine(const Identity& identity, int wantedPort, HttpsListener::Handlers handlers)
      : SSLServer(identity.certificateFile.c_str(), identity.keyFile.c_str()), handlers(std::move(handlers)) {
    if (!SSLServer::is_valid())
      throw std::runtime_error("Cannot use " + identity.certificateFile.string() +
                               "; delete it to have a new one made");
    connections.Watch(ssl_context());
    Configure();
    Route();
    Bind(wantedPort);
    accepting = std::async(std::launch::async, [this] { listen_after_bind(); });
    // A stop that came before the library runs would be lost.
    while (!is_running() && accepting.wait_for(std::chrono::microseconds(50)) != std::future_status::ready) continue;
  }

  ~Engine() override {
    connections.HangUpFromNowOn();
    stop();
    accepting.wait();
  }

  int port = 0;

 private:
  void Configure() {
    new_task_queue = [] { return new ThreadPerConnection; };
    set_tcp_nodelay(true);
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(PATIENCE_SECONDS);
    set_read_timeout(PATIENCE_SECONDS);
    set_write_timeout(PATIENCE_SECONDS);
    // The library's own options would let a second server share the port unnoticed.
    set_socket_options([](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
  }

  void Route() {
    // For any other request the library would read a body of any size by itself.
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
      const bool plain = request.path.starts_with('/') && request.path.find_first_of("\r\n") == std::string::npos;
      if (plain && (request.method == "GET" || (request.method == "POST" && !request.is_multipart_form_data())))
        return HandlerResponse::Unhandled;
      response.status = 400;
      return HandlerResponse::Handled;
    });
    Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Serve(request, {}, response); });
    Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& read) { ServeWithBody(request, read, response); });
  }

  void Bind(int wantedPort) {
    port = wantedPort == 0 ? bind_to_any_port(LOOPBACK) : bind_to_port(LOOPBACK, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error("Cannot listen on port " + std::to_string(wantedPort));
    // The library queues five connections, and a sync opens eighteen at once.
    ::listen(svr_sock_, SOMAXCONN);
  }

  // What lies beyond the limit is read and thrown away, so that the sender gets to hear the refusal.
  void ServeWithBody(const httplib::Request& request, const httplib::ContentReader& read, httplib::Response& response) {
    const std::size_t limit = handlers.bodyLimit(request.path.substr(1));
    std::string body;
    std::size_t size = 0;
    const bool whole = read([&](const char* bytes, std::size_t count) {
      size += count;
      if (size <= limit) body.append(bytes, count);
      return true;
    });
    if (whole && size <= limit) return Serve(request, std::move(body), response);
    response.status = whole ? 413 : 400;
  }

  void Serve(const httplib::Request& request, std::string body, httplib::Response& response) {
    const int socket = SSL_get_fd(request.ssl);
    Deliver(handlers.answer(ToCall(request, std::move(body)), socket), socket, response);
  }

  HttpsListener::Handlers handlers;
  Connections connections;
  std::future<void> accepting;
};

HttpsListener::HttpsListener(const Identity& identity, int port, Handlers handlers)
    : engine(std::make_unique<Engine>(identity, port, std::move(handlers))) {}

HttpsListener::~HttpsListener() = default;

int HttpsListener::Port() const { return engine->port; }

std::string LoopbackUrl(int port) { return std::string("https://") + LOOPBACK + ":" + std::to_string(port) + "/"; }

}  // namespace standins

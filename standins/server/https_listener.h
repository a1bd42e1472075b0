// Takes HTTPS connections on loopback, one request each, and hands every call to one function.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "standins/server/call.h"
#include "standins/server/identity.h"

namespace standins {

// The base address of a listener on that port; it ends in "/".
std::string LoopbackUrl(int port);

class HttpsListener {
 public:
  // Both run on the connection's own thread. A body beyond its path's limit is refused unseen.
  struct Handlers {
    std::function<std::size_t(const std::string& path)> bodyLimit;
    std::function<Reply(const Call& call, int socket)> answer;
  };

  // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
  HttpsListener(const Identity& identity, int port, Handlers handlers);
  // Hangs up on the open connections and waits for their threads.
  ~HttpsListener();

  int Port() const;

 private:
  class Engine;
  std::unique_ptr<Engine> engine;
};

}  // namespace standins

// The ways in which a test can make the stand-in server misbehave.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standins/server/call.h"

namespace standins {

struct Fault {
  enum class Kind {
    Outage,      // hangs up without an answer
    Refuse,      // answers `status` with `body`
    Garbage,     // answers 200 with `body`, by default a web page
    Stall,       // says nothing until the client gives up or the faults are cleared
    LoseAnswer,  // does the work, then hangs up
    CutShort,    // does the work, then hangs up half-way through the answer
    Echo,        // answers `status` with a page that repeats the request, headers and body, as many servers' do
    Redirect,    // answers `status` with `body` for the address to go to instead
  };

  Kind kind = Kind::Outage;
  std::string path = {};          // calls whose path starts with this; "api/" spares the probe
  std::optional<int> times = {};  // without a number, until the faults are cleared
  int status = 503;
  std::optional<std::string> body = {};
};

// Stands between the connections and the server's real answers.
class Faults {
 public:
  void Inject(Fault fault);
  void Clear();
  std::size_t StalledCalls() const;

  // `socket` is the call's connection; `answer` does the call's work.
  Reply Apply(const Call& call, int socket, const std::function<Reply()>& answer);

 private:
  std::optional<Fault> Take(const std::string& path, int socket);
  bool WaitForRelease(int socket);

  mutable std::mutex mutex;
  std::condition_variable released;
  std::vector<Fault> faults;
  std::set<int> stalledSockets;
};

}  // namespace standins

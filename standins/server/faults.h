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
    Outage,         // hangs up without an answer
    Refuse,         // answers `status` with `body`
    Garbage,        // answers 200 with `body`, by default a web page
    Stall,          // says nothing until the client gives up or the faults are cleared
    LoseAnswer,     // does the work, then hangs up
    CutShort,       // does the work, then hangs up half-way through the answer
    Echo,           // answers `status` with a page that repeats the request, headers and body, as many servers' do
    Redirect,       // answers `status` with `body` for the address to go to instead
    FailAfterWork,  // does the work, then answers `status` with `body`, as a gateway that lost the origin's answer
    LateWork,       // says nothing until the client gives up, and does the work `delay` seconds after the call came
    Rewrite,        // answers as usual, with the body passed through `rewrite`
  };

  Kind kind = Kind::Outage;
  std::string path = {};          // calls whose path starts with this; "api/" spares the probe
  std::optional<int> times = {};  // without a number, until the faults are cleared
  int status = 503;
  std::optional<std::string> body = {};
  double delay = 0;                                             // seconds, on the clock that the server is advanced on
  std::function<std::string(const std::string&)> rewrite = {};  // runs on the server's threads
};

// Work that a fault has left to come later, as one server can hand it to the next on the same data.
struct LateCall {
  double due;  // seconds, on the clock that the server is advanced on
  Call call;
};

// Stands between the connections and the server's real answers.
class Faults {
 public:
  // Does the work of a call, which it is given, on whatever thread calls it.
  using Work = std::function<Reply(const Call&)>;

  void Inject(Fault fault);
  // Late work that has been left to the server still comes.
  void Clear();
  std::size_t StalledCalls() const;

  // `socket` is the call's connection; `answer` does the call's work.
  Reply Apply(const Call& call, int socket, const Work& answer);
  // The time, in seconds of the caller's clock. The late work that is due by then is done before it returns.
  void AdvanceTo(double now);
  // Does all the late work still to come, due or not, as a server that is going down would finish what it took on.
  // Its connections must be closed first.
  void FinishLateWork();
  // All the late work still to come, which is then not done here; and work handed over, to be done by `work`.
  std::vector<LateCall> HandOverLateWork();
  void TakeOverLateWork(std::vector<LateCall> calls, const Work& work);

 private:
  // A call whose client gave up, or may yet; its work comes when it is due.
  struct Late {
    int socket;
    double due;
    Call call;
    Work work;
    bool abandoned = false;  // the client gave up
  };

  std::optional<Fault> Take(const Call& call, int socket, const Work& answer);
  bool WaitForRelease(int socket);
  // True when the call's late work is to be done now, with an answer, since the faults were cleared while its client
  // waited. Otherwise it is left to come when due, or has come already.
  bool TakeBackLateWork(int socket, bool clientWaits);
  static void DoAll(std::vector<Late> work);

  mutable std::mutex mutex;
  std::condition_variable released;
  std::vector<Fault> faults;
  std::set<int> stalledSockets;
  std::vector<Late> late;
  double now = 0;
};

}  // namespace standins

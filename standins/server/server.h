// The stand-in for the maker's server: HTTPS on loopback, accounts and records in SQLite. It runs on
// threads of its own, inside the app or as `tamsel-server`. docs/server.md tells what it answers.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standins/server/call.h"
#include "standins/server/faults.h"
#include "standins/server/holdings.h"

namespace standins {

struct ServerOptions {
  std::filesystem::path dataDir;  // made when missing
  int port = 0;                   // 0 takes a free one
  PasswordCost passwordCost = PasswordCost::Interactive;
  bool keepCalls = false;  // for Calls(); they hold passwords, so only tests ask for it
};

// Every operation may be called from any thread.
class Server {
 public:
  // Listens by the time it returns. Throws std::runtime_error when the folder or port can't be used.
  explicit Server(const ServerOptions& options);
  // Drops the open connections rather than wait for them.
  ~Server();

  int Port() const;
  std::string Url() const;  // ends in "/"
  std::filesystem::path CaFile() const;
  std::string ApiKey() const;

  // Of the faults that match a call, the one injected last applies.
  void Inject(Fault fault);
  // Also lets the stalled calls go on to their usual answer.
  void ClearFaults();
  // Stalled calls whose client still waits; made for HttpTransport::WaitUntilIdle.
  std::size_t StalledCalls() const;
  // The time on the caller's clock, in seconds, for the faults that work late: what is due by then is done before it
  // returns. A server that is not advanced does its late work as it stops.
  void AdvanceTo(double seconds);
  // For a server started on the same data in this one's place, whose clock goes on: the late work still to come, which
  // this one then leaves undone, and which the next takes over.
  std::vector<LateCall> HandOverLateWork();
  void TakeOverLateWork(std::vector<LateCall> calls);

  void Announce(Release release);
  // A repeated upload is then held once more, where it is otherwise known by its content.
  void KeepRepeats(bool keep);
  // False when there is no such account.
  bool SetAccountActive(const std::string& email, bool active);
  // Signs an account up without a client and returns an access token for it.
  std::string AddAccount(const std::string& email, const std::string& password, const std::string& name = "Player");

  std::optional<Holdings> HoldingsOf(const std::string& email) const;
  std::vector<Mail> Outbox() const;  // oldest first
  // The calls received whose path starts with the text, those met by a fault included.
  std::vector<Call> Calls(const std::string& pathPrefix = {}) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace standins

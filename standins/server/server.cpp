#include "standins/server/server.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>

#include "standins/server/api.h"
#include "standins/server/https_listener.h"
#include "standins/server/secrets.h"

namespace standins {

// Members are constructed in the order of their declaration: the API is handed the store and the
// outbox, and the listener's threads call back into this object. The captured pointer also means
// that a Parts must stay where it was built.
struct Server::Parts {
  explicit Parts(const ServerOptions& options)
      : keepCalls(options.keepCalls),
        passwordCost(options.passwordCost),
        identity(LoadOrMakeIdentity(options.dataDir)),
        outbox(options.dataDir / "outbox"),
        store(options.dataDir / "server.sqlite"),
        api(store, outbox, identity.apiKey, options.passwordCost),
        listener(std::in_place, identity, options.port,
                 HttpsListener::Handlers{Api::BodyLimit,
                                         [this](const Call& call, int socket) { return Answer(call, socket); }}) {}

  // The work that was left to come late is done once no connection is open.
  ~Parts() {
    // Left to the member's own destruction, the listener would end only after this body, with
    // calls still arriving during the late work. The store and the API outlive the body, so the
    // late work can still use them.
    listener.reset();
    faults.FinishLateWork();
  }

  Reply Answer(const Call& call, int socket) {
    if (keepCalls) {
      // Released before the faults are applied: Work locks the same mutex, which is not recursive,
      // and a stalled call would hold up the others.
      const std::lock_guard lock(mutex);
      calls.push_back(call);
    }
    return faults.Apply(call, socket, [this](const Call& work) { return Work(work); });
  }

  // On the connection's thread or, for late work, on the one that advances the server.
  Reply Work(const Call& call) {
    // Only the lookup of the stored hash takes the lock, so other calls are answered while a
    // password is hashed.
    const PasswordWork work = api.DoPasswordWork(call, [&](const std::string& email) {
      const std::lock_guard lock(mutex);
      const auto account = store.FindByEmail(email);
      return account ? std::optional(account->passwordHash) : std::nullopt;
    });
    // The store is for one thread at a time, so the whole answer is made under the lock.
    const std::lock_guard lock(mutex);
    return api.Answer(call, work);
  }

  const bool keepCalls;
  const PasswordCost passwordCost;
  const Identity identity;
  Faults faults;

  std::mutex mutex;  // guards the four below
  std::vector<Call> calls;
  standins::Outbox outbox;
  Store store;
  Api api;

  std::optional<HttpsListener> listener;  // last: its threads use all the rest
};

Server::Server(const ServerOptions& options) : parts(std::make_unique<Parts>(options)) {}
Server::~Server() = default;

// Asked of the listener and not of the options, where 0 stands for a port still to be chosen.
int Server::Port() const { return parts->listener->Port(); }
std::string Server::Url() const { return LoopbackUrl(Port()); }
// The identity never changes after construction, so it is read without the lock.
std::filesystem::path Server::CaFile() const { return parts->identity.certificateFile; }
std::string Server::ApiKey() const { return parts->identity.apiKey; }

void Server::Inject(Fault fault) { parts->faults.Inject(std::move(fault)); }
void Server::ClearFaults() { parts->faults.Clear(); }
std::size_t Server::StalledCalls() const { return parts->faults.StalledCalls(); }
// Late work runs Work on this thread, which takes the mutex; holding it here would deadlock.
void Server::AdvanceTo(double seconds) { parts->faults.AdvanceTo(seconds); }
std::vector<LateCall> Server::HandOverLateWork() { return parts->faults.HandOverLateWork(); }
void Server::TakeOverLateWork(std::vector<LateCall> calls) {
  // The calls come from another server, so they are given this one's Work and change this one's
  // store.
  parts->faults.TakeOverLateWork(std::move(calls), [this](const Call& call) { return parts->Work(call); });
}

void Server::Announce(Release release) {
  const std::lock_guard lock(parts->mutex);
  parts->api.Announce(std::move(release));
}

void Server::KeepRepeats(bool keep) {
  const std::lock_guard lock(parts->mutex);
  parts->store.keepRepeats = keep;
}

bool Server::SetAccountActive(const std::string& email, bool active) {
  const std::lock_guard lock(parts->mutex);
  const auto account = parts->store.FindByEmail(email);
  if (account) parts->store.SetActive(account->id, active);
  return account.has_value();
}

std::string Server::AddAccount(const std::string& email, const std::string& password, const std::string& name) {
  // Hashed before the lock is taken, so that other calls need not wait for it.
  const std::string hash = HashPassword(password, parts->passwordCost);
  const std::lock_guard lock(parts->mutex);
  return parts->store.IssueToken(parts->store.AddAccount(email, hash, {{"name", name}}));
}

std::optional<Holdings> Server::HoldingsOf(const std::string& email) const {
  // One lock around all the reads, so that the parts belong to the same moment.
  const std::lock_guard lock(parts->mutex);
  Store& store = parts->store;
  const auto account = store.FindByEmail(email);
  if (!account) return std::nullopt;
  return Holdings{.profile = account->profile,
                  .tasks = store.Records(account->id, RecordKind::Task),
                  .sessions = store.Records(account->id, RecordKind::Session),
                  .progresses = store.Progresses(account->id),
                  .files = store.Files(account->id)};
}

std::vector<Mail> Server::Outbox() const {
  const std::lock_guard lock(parts->mutex);
  return parts->outbox.Read();
}

// Returns copies, which stay valid after the lock is gone. The default prefix is empty and matches
// every call; without keepCalls the list is empty.
std::vector<Call> Server::Calls(const std::string& pathPrefix) const {
  const std::lock_guard lock(parts->mutex);
  std::vector<Call> matching;
  std::ranges::copy_if(parts->calls, std::back_inserter(matching),
                       [&](const Call& call) { return call.path.starts_with(pathPrefix); });
  return matching;
}

}  // namespace standins

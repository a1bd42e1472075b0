/*
 * Sits between a connection's thread and the real answers, and spoils the calls that match an
 * injected fault. Apply takes the newest matching fault, then answers at once, does the work and
 * alters what is sent, or keeps the thread waiting until Clear or a hang-up. Late work stands in a
 * list from which AdvanceTo takes what has come due. The mutex guards the lists and the clock, and
 * is not held while a call's work runs.
 */
#include "standins/server/faults.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <ranges>
#include <utility>

namespace standins {
namespace {

// A hang-up does not signal the condition variable, so a waiting call looks for one this often.
constexpr std::chrono::milliseconds HANG_UP_CHECK{10};
constexpr const char* PORTAL_PAGE = "<html><body><h1>Guest network</h1>Please accept the terms.</body></html>";
constexpr const char* GATEWAY_PAGE =
    "<html><body><h1>Bad Gateway</h1>The upstream server did not answer.</body></html>";

// Asks without waiting. poll also reports errors and closed descriptors, which count as hung up;
// it ignores a negative descriptor, which therefore never does.
bool HasHungUp(int socket) {
  pollfd watch{.fd = socket, .events = POLLRDHUP, .revents = 0};
  return poll(&watch, 1, 0) > 0;
}

std::string Repeated(const Call& call) {
  std::string page = call.method + " /" + call.target + "\n";
  for (const auto& [name, value] : call.headers) page.append(name).append(": ").append(value).append("\n");
  return page + "\n" + call.body;
}

Reply Delivered(Reply reply, Reply::Delivery delivery) {
  reply.delivery = delivery;
  return reply;
}

}  // namespace

void Faults::Inject(Fault fault) {
  const std::lock_guard lock(mutex);
  faults.push_back(std::move(fault));
}

void Faults::Clear() {
  const std::lock_guard lock(mutex);
  faults.clear();
  // Taking the sockets off the list is what releases the waiting calls; the notification only
  // wakes them sooner.
  stalledSockets.clear();
  released.notify_all();
}

std::size_t Faults::StalledCalls() const {
  const std::lock_guard lock(mutex);
  // A call whose client has left stays listed until its own thread looks again, so it is
  // subtracted here.
  return stalledSockets.size() - static_cast<std::size_t>(std::ranges::count_if(stalledSockets, HasHungUp));
}

Reply Faults::Apply(const Call& call, int socket, const Work& answer) {
  const auto fault = Take(call, socket, answer);
  if (!fault) return answer(call);
  switch (fault->kind) {
    case Fault::Kind::Refuse:
      return {.status = fault->status, .body = fault->body.value_or(R"({"message":"Refused"})")};
    case Fault::Kind::Garbage: return {.body = fault->body.value_or(PORTAL_PAGE), .contentType = "text/html"};
    case Fault::Kind::Echo: return {.status = fault->status, .body = Repeated(call), .contentType = "text/plain"};
    case Fault::Kind::Redirect: return {.status = fault->status, .headers = {{"Location", fault->body.value_or("/")}}};
    case Fault::Kind::LoseAnswer: return Delivered(answer(call), Reply::Delivery::None);
    case Fault::Kind::CutShort: return Delivered(answer(call), Reply::Delivery::CutShort);
    case Fault::Kind::FailAfterWork:
      static_cast<void>(answer(call));
      return {.status = fault->status, .body = fault->body.value_or(GATEWAY_PAGE), .contentType = "text/html"};
    case Fault::Kind::Rewrite: {
      Reply reply = answer(call);
      reply.body = fault->rewrite(reply.body);
      return reply;
    }
    case Fault::Kind::Stall:
      if (WaitForRelease(socket)) return answer(call);
      break;
    case Fault::Kind::LateWork:
      if (TakeBackLateWork(socket, WaitForRelease(socket))) return answer(call);
      break;
    case Fault::Kind::Outage: break;
  }
  // Reached by an outage and by calls whose client gave up. The work of a stalled call is then
  // never done, while late work may still come.
  return {.delivery = Reply::Delivery::None};
}

void Faults::AdvanceTo(double time) {
  std::vector<Late> due;
  {
    const std::lock_guard lock(mutex);
    now = time;
    // A client that has just given up may not have been noticed by its connection yet.
    const auto isDue = [this](const Late& work) {
      // Work due at 130 is kept while its client still waits, even when the clock reaches 130; the
      // first advance after the client leaves does it.
      return work.due <= now && (work.abandoned || HasHungUp(work.socket));
    };
    std::vector<Late> waiting;
    for (Late& work : late) (isDue(work) ? due : waiting).push_back(std::move(work));
    late = std::move(waiting);
  }
  DoAll(std::move(due));
}

void Faults::FinishLateWork() {
  std::vector<Late> all;
  {
    const std::lock_guard lock(mutex);
    all = std::exchange(late, {});
  }
  DoAll(std::move(all));
}

std::vector<LateCall> Faults::HandOverLateWork() {
  const std::lock_guard lock(mutex);
  std::vector<LateCall> calls;
  for (Late& work : late) calls.push_back({.due = work.due, .call = std::move(work.call)});
  late.clear();
  return calls;
}

void Faults::TakeOverLateWork(std::vector<LateCall> calls, const Work& work) {
  const std::lock_guard lock(mutex);
  // No connection here belongs to this work, and a socket of -1 never counts as hung up, so it
  // must start as abandoned to come at all. `due` is kept as it is, so both servers must be
  // advanced on the same clock.
  for (LateCall& call : calls)
    late.push_back({.socket = -1, .due = call.due, .call = std::move(call.call), .work = work, .abandoned = true});
}

std::optional<Fault> Faults::Take(const Call& call, int socket, const Work& answer) {
  const std::lock_guard lock(mutex);
  // The newest fault wins. One with `times` 2 serves two calls, then stands at 0 and lets older
  // ones have their turn; one without a number is never used up.
  for (Fault& fault : faults | std::views::reverse) {
    if (fault.times == 0 || !call.path.starts_with(fault.path)) continue;
    if (fault.times) --*fault.times;
    // Noted under the same lock, so that a Clear cannot slip in between and miss the call.
    if (fault.kind == Fault::Kind::Stall || fault.kind == Fault::Kind::LateWork) stalledSockets.insert(socket);
    if (fault.kind == Fault::Kind::LateWork)
      late.push_back({.socket = socket, .due = now + fault.delay, .call = call, .work = answer});
    return fault;
  }
  return std::nullopt;
}

// False when the connection ended first.
bool Faults::WaitForRelease(int socket) {
  std::unique_lock lock(mutex);
  while (stalledSockets.contains(socket) && !HasHungUp(socket)) released.wait_for(lock, HANG_UP_CHECK);
  // After a hang-up the socket is still listed, and its number would make a later connection count
  // as stalled.
  stalledSockets.erase(socket);
  return !HasHungUp(socket);
}

bool Faults::TakeBackLateWork(int socket, bool clientWaits) {
  const std::lock_guard lock(mutex);
  // A closed connection's number may serve a new one, so only work whose client has not been seen to give up counts.
  const auto work =
      std::ranges::find_if(late, [socket](const Late& work) { return work.socket == socket && !work.abandoned; });
  if (work == late.end()) return false;
  if (!clientWaits) {
    work->abandoned = true;
    return false;
  }
  // Removed under the lock, so that Apply does the work now and AdvanceTo cannot do it again.
  late.erase(work);
  return true;
}

void Faults::DoAll(std::vector<Late> work) {
  // Calls that are due at the same time come in no fixed order.
  std::ranges::sort(work, [](const Late& one, const Late& other) { return one.due < other.due; });
  for (const Late& call : work) static_cast<void>(call.work(call.call));
}

}  // namespace standins

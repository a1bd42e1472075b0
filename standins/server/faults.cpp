#include "standins/server/faults.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <ranges>

namespace standins {
namespace {

constexpr std::chrono::milliseconds HANG_UP_CHECK{10};
constexpr const char* PORTAL_PAGE = "<html><body><h1>Guest network</h1>Please accept the terms.</body></html>";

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
  stalledSockets.clear();
  released.notify_all();
}

std::size_t Faults::StalledCalls() const {
  const std::lock_guard lock(mutex);
  return stalledSockets.size() - static_cast<std::size_t>(std::ranges::count_if(stalledSockets, HasHungUp));
}

Reply Faults::Apply(const Call& call, int socket, const std::function<Reply()>& answer) {
  const auto fault = Take(call.path, socket);
  if (!fault) return answer();
  switch (fault->kind) {
    case Fault::Kind::Refuse:
      return {.status = fault->status, .body = fault->body.value_or(R"({"message":"Refused"})")};
    case Fault::Kind::Garbage: return {.body = fault->body.value_or(PORTAL_PAGE), .contentType = "text/html"};
    case Fault::Kind::Echo: return {.status = fault->status, .body = Repeated(call), .contentType = "text/plain"};
    case Fault::Kind::Redirect: return {.status = fault->status, .headers = {{"Location", fault->body.value_or("/")}}};
    case Fault::Kind::LoseAnswer: return Delivered(answer(), Reply::Delivery::None);
    case Fault::Kind::CutShort: return Delivered(answer(), Reply::Delivery::CutShort);
    case Fault::Kind::Stall:
      if (WaitForRelease(socket)) return answer();
      break;
    case Fault::Kind::Outage: break;
  }
  return {.delivery = Reply::Delivery::None};
}

std::optional<Fault> Faults::Take(const std::string& path, int socket) {
  const std::lock_guard lock(mutex);
  for (Fault& fault : faults | std::views::reverse) {
    if (fault.times == 0 || !path.starts_with(fault.path)) continue;
    if (fault.times) --*fault.times;
    // Noted under the same lock, so that a Clear cannot slip in between and miss the call.
    if (fault.kind == Fault::Kind::Stall) stalledSockets.insert(socket);
    return fault;
  }
  return std::nullopt;
}

// False when the connection ended first.
bool Faults::WaitForRelease(int socket) {
  std::unique_lock lock(mutex);
  while (stalledSockets.contains(socket) && !HasHungUp(socket)) released.wait_for(lock, HANG_UP_CHECK);
  stalledSockets.erase(socket);
  return !HasHungUp(socket);
}

}  // namespace standins

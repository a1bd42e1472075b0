// Lets a routine wait for the server's answer, so that a chain of requests reads from top to bottom:
//
//   AwaitedAnswer answer;
//   HTTP::instance->GET(path, headers, answer.OnSuccess(), answer.OnFail());
//   co_await answer.Arrival();
//
// If the routine is stopped meanwhile, the answer is dropped.
#pragma once

#include <string>

#include "engine/core/routine.h"

class AwaitedAnswer final : public Object {
 public:
  auto Receiver(bool success) {
    return Guarded([this, success](const std::string& received) {
      text = received;
      succeeded = success;
      arrived = true;
    });
  }
  auto OnSuccess() { return Receiver(true); }
  auto OnFail() { return Receiver(false); }
  Until Arrival() const {
    return Until([this] { return arrived; });
  }

  bool succeeded = false;
  // The body, or the failure text.
  std::string text;

 private:
  bool arrived = false;
};

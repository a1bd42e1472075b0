// A state machine over an enumeration that refuses every move its table does not allow. The enumeration needs a
// `StateName(state)` beside it, for the log.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "platform/log.h"

template <class T>
  requires std::is_enum_v<T>
class BaseFSM {
 public:
  struct StateTransition {
    T currentState;
    T nextState;

    uint32_t Hash() const { return 17 + 31 * (static_cast<uint32_t>(currentState) + static_cast<uint32_t>(nextState)); }
    bool operator==(const StateTransition&) const = default;
  };

  T CurrentState() const { return currentState; }
  T PreviousState() const { return previousState; }

  // Logs a refusal and changes nothing.
  bool CanReachNext(T next) const {
    if (transitions.contains({currentState, next})) return true;
    Log::Info("{}", Refusal(next));
    return false;
  }

  // Ask `CanReachNext` first: a move that is not in the table throws `std::logic_error`.
  T MoveNext(T next) {
    previousState = currentState;
    currentState = GetNext(next);
    Log::Info("Change state from {} to {}", StateName(previousState), StateName(currentState));
    return currentState;
  }

 protected:
  BaseFSM(T first, std::initializer_list<StateTransition> allowed) : currentState(first), previousState(first) {
    for (const StateTransition& move : allowed) transitions.emplace(move, move.nextState);
  }

 private:
  struct Hasher {
    size_t operator()(const StateTransition& move) const { return move.Hash(); }
  };

  T GetNext(T next) const {
    const auto move = transitions.find({currentState, next});
    if (move == transitions.end()) throw std::logic_error(Refusal(next));
    Log::Info("Next state {}", StateName(move->second));
    return move->second;
  }

  std::string Refusal(T next) const {
    return fmt::format("Invalid transition: {} -> {}", StateName(currentState), StateName(next));
  }

  std::unordered_map<StateTransition, T, Hasher> transitions;
  T currentState;
  T previousState;
};

// Observer events. Listeners are called in the order added, may add and remove listeners (or destroy the event) while
// it is raised, and are dropped when their owner dies.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "platform/geometry.h"

template <class... Args>
class Event {
 public:
  Event() = default;
  // Listeners belong to one event: a copy starts without any, and assignment keeps the target's own.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  ~Event() { Clear(); }

  // The listener is a lambda or a member function of the owner. It takes all of the event's arguments or none.
  template <class Owner, class Function>
  void Add(Owner& owner, Function function) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Append(owner.life(), KeyOf(function), std::bind_front(function, &owner));
    } else {
      Append(owner.life(), {}, std::move(function));
    }
  }

  // Adds a member function so that it is there exactly once, as the last listener.
  template <class Owner, class Method>
  void AddUnique(Owner& owner, Method method) {
    Remove(owner, method);
    Add(owner, method);
  }

  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Object& owner, Method method) {
    RemoveIf([&, key = KeyOf(method)](const Listener& l) { return l.owner == owner.life() && l.method == key; });
  }
  // Removes every listener of that owner.
  void Remove(const Object& owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner == owner.life(); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  // A listener added during the raise is first called by the next one.
  void Raise(const Args&... args) const {
    for (const auto& listener : std::vector(listeners))
      if (!listener->removed && listener->owner.IsAlive()) listener->call(args...);
  }

 private:
  struct Listener {
    Life owner;
    std::string method;
    std::function<void(const Args&...)> call;
    bool removed = false;
  };

  template <class Method>
  static std::string KeyOf(Method method) {
    std::string key(sizeof method, '\0');
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  template <class Function>
  void Append(const Life& owner, std::string method, Function function) {
    auto call = [function = std::move(function)]([[maybe_unused]] const Args&... args) mutable {
      if constexpr (std::is_invocable_v<Function&, const Args&...>) {
        function(args...);
      } else {
        function();
      }
    };
    listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(method), std::move(call)}));
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed = matches(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> listeners;
};

using StringEvent = Event<std::string>;
using FloatEvent = Event<float>;
using StringListEvent = Event<std::vector<std::string>>;
using Vector2Event = Event<Vec2>;

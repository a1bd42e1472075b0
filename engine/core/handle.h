// References that turn empty when their target dies, and callbacks that fall silent with their owner.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/log.h"

using Action = std::function<void()>;

// Tells whether one particular object still lives. The default belongs to nothing and counts as dead.
class Life {
 public:
  bool IsAlive() const { return flag && *flag; }
  bool operator==(const Life&) const = default;

 private:
  friend class Object;
  std::shared_ptr<bool> flag;
};

// Anything that a handle can point at or that can own a listener. A copy is another object with a life of its own.
class Object {
 public:
  Object() { ownLife.flag = std::make_shared<bool>(true); }
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { Expire(); }

  const Life& life() const { return ownLife; }

  // Wraps a callback for something that may outlive this object (a popup, a request): once it is dead, calls are
  // dropped.
  template <class Function>
  auto Guarded(Function function) const {
    return [life = ownLife, function = std::move(function)]<class... Args>(Args&&... args) mutable
      requires std::is_invocable_v<Function&, Args...>
    {
      if (life.IsAlive()) function(std::forward<Args>(args)...);
    };
  }

 protected:
  void Expire() { *ownLife.flag = false; }

 private:
  Life ownLife;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : target(object), life(object ? object->life() : Life()) {}
  Handle(T& object) : Handle(&object) {}

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return life.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life.IsAlive()) Panic(__PRETTY_FUNCTION__);
    return *target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  Life life;
};

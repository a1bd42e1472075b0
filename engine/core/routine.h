// Routines: coroutines that a component owns and the main loop resumes. A routine takes its arguments by value and is
// never a capturing lambda, since it outlives the call that made it.
//
//   co_await Wait(0.5f);                    co_await NextFrame();      co_await Until([this] { return ready; });
//   co_await Over(0.4f, [](float t) {});    co_await EndOfFrame();     co_await OtherRoutine();
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/time.h"

class Component;
class RoutineRun;
class Waiter;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  // Awaiting a routine runs it as a part of the one that waits: stopping that stops both.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

struct Routine::promise_type {
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    void await_resume() const noexcept {}
  };

  promise_type() = default;
  // A member function's routine notes its object, so that it is never resumed on a dead one.
  template <std::derived_from<Object> Self, class... Args>
  explicit promise_type(const Self& object, const Args&...) : self(object.life()) {}

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const { throw; }

  RoutineRun* run = nullptr;
  Frame caller;
  Life self;
};

// One started routine, with the routines it is awaiting.
class RoutineRun {
 public:
  enum class Phase { Frame, EndOfFrame };

  RoutineRun(Component& owner, Routine routine);

  void Begin();
  // Resumes the routine if what it waits for has come.
  void Poll(Phase phase);
  // A routine that stops itself goes on to its next wait and ends there.
  void Stop();
  bool IsOver() const { return over; }

 private:
  friend class Routine;
  friend class Waiter;

  bool AnyObjectDied() const;
  void Advance(const std::function<bool()>& isDue);

  Component& owner;
  Routine root;
  Routine::Frame innermost;
  Waiter* waiter = nullptr;
  uint64_t waitingSinceFrame = 0;
  bool executing = false;
  bool over = false;
};

// Refers to a started routine without owning it. Awaiting one waits until that routine has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : run(run) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run;
};

// The base of everything that a routine can wait for.
class Waiter {
 public:
  virtual ~Waiter() = default;

  bool await_ready() const { return false; }
  bool await_suspend(Routine::Frame frame);
  void await_resume() const {}

 protected:
  explicit Waiter(RoutineRun::Phase phase = RoutineRun::Phase::Frame) : phase(phase) {}

  // Whether the routine goes on at once, without giving up the frame.
  virtual bool IsDueAtOnce() { return false; }
  // Asked once in every later frame.
  virtual bool IsDue(const Component&) { return true; }

 private:
  friend class RoutineRun;
  RoutineRun::Phase phase;
};

class NextFrame final : public Waiter {};

// Goes on in this frame, after all late steps.
class EndOfFrame final : public Waiter {
 public:
  EndOfFrame() : Waiter(RoutineRun::Phase::EndOfFrame) {}
};

// Always takes at least until the next frame.
class Wait final : public Waiter {
 public:
  explicit Wait(Seconds duration, TimeBase base = TimeBase::Scaled) : remaining(duration), base(base) {}

 private:
  bool IsDue(const Component& owner) override;

  double remaining;
  TimeBase base;
};

// Tests now, and then once a frame.
class Until final : public Waiter {
 public:
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

 private:
  bool IsDueAtOnce() override { return condition(); }
  bool IsDue(const Component&) override { return condition(); }

  std::function<bool()> condition;
};

// Calls `step` with 0 now, then once a frame with the fraction of `duration` that has passed, last with exactly 1.
class Over final : public Waiter {
 public:
  Over(Seconds duration, std::function<void(float)> step, TimeBase base = TimeBase::Scaled)
      : duration(duration), step(std::move(step)), base(base) {}

 private:
  bool IsDueAtOnce() override;
  bool IsDue(const Component& owner) override;

  Seconds duration;
  std::function<void(float)> step;
  TimeBase base;
  double elapsed = 0;
};

Until operator co_await(const RoutineHandle& handle);

/*
 * Runs nested coroutines as one chain: the run keeps the innermost frame, each frame points to its
 * caller, and control passes directly between them when one awaits another or ends. A waiter
 * registers itself with the run as it suspends, and `Poll` later asks it whether it is due. Both
 * `Begin` and `Poll` resume through `Advance`, which ends the run if an object in the chain has
 * died.
 */
#include "engine/core/routine.h"

#include "engine/core/node.h"

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  RoutineRun& run = *caller.promise().run;
  // A routine that was stopped while executing stays suspended here, and control returns to
  // `Advance`, which destroys the chain.
  if (run.over) return std::noop_coroutine();
  frame.promise().run = &run;
  frame.promise().caller = caller;
  run.innermost = frame;
  return frame;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  RoutineRun& run = *finished.promise().run;
  run.innermost = finished.promise().caller;
  // The root has no caller, so its end ends the run. Objects are checked again because the
  // finished routine may have destroyed its caller's.
  if (!run.innermost || run.AnyObjectDied()) run.over = true;
  if (run.over) return std::noop_coroutine();
  return run.innermost;
}

RoutineRun::RoutineRun(Component& owner, Routine routine)
    : owner(owner), root(std::move(routine)), innermost(root.frame) {
  root.frame.promise().run = this;
}

void RoutineRun::Begin() {
  Advance([] { return true; });
}

void RoutineRun::Poll(Phase phase) {
  if (over || !waiter || waiter->phase != phase) return;
  // A waiter that was registered in this frame is first asked in the next one; end-of-frame
  // waiters are exempt and can go on in the same frame.
  if (phase == Phase::Frame && waitingSinceFrame == Time::FrameCount()) return;
  Advance([this] { return waiter->IsDue(owner); });
}

void RoutineRun::Stop() {
  over = true;
  // A frame that is executing must not be destroyed, so `Advance` calls this again once control is
  // back. The assignment swaps, so the temporary destroys the old frame.
  if (!executing) root = Routine({});
}

bool RoutineRun::AnyObjectDied() const {
  for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller) {
    const Life& self = frame.promise().self;
    if (self != Life() && !self.IsAlive()) return true;
  }
  return false;
}

void RoutineRun::Advance(const std::function<bool()>& isDue) {
  executing = true;
  if (AnyObjectDied()) {
    over = true;
  } else if (isDue() && !over) {
    // Cleared first, since the resumed routine may register its next waiter before `resume`
    // returns.
    waiter = nullptr;
    innermost.resume();
  }
  executing = false;
  if (over) Stop();
}

bool RoutineHandle::IsRunning() const {
  const auto locked = run.lock();
  return locked && !locked->IsOver();
}

void RoutineHandle::Stop() {
  if (const auto locked = std::exchange(run, {}).lock()) locked->Stop();
}

bool Waiter::await_suspend(Routine::Frame frame) {
  RoutineRun& run = *frame.promise().run;
  // The test can run a callback that stops the run, so `over` is checked on both sides of it.
  if (!run.over && IsDueAtOnce() && !run.over) return false;
  run.waiter = this;
  run.waitingSinceFrame = Time::FrameCount();
  return true;
}

bool Wait::IsDue(const Component& owner) {
  remaining -= owner.node().scene().Delta(base);
  return remaining <= Time::TOLERANCE;
}

bool Over::IsDueAtOnce() {
  // Without a duration the step gets 1 straight away and the routine does not wait, so `IsDue`
  // never divides by zero.
  step(duration > 0 ? 0 : 1);
  return duration <= 0;
}

bool Over::IsDue(const Component& owner) {
  elapsed += owner.node().scene().Delta(base);
  const bool finished = elapsed >= duration - Time::TOLERANCE;
  step(finished ? 1 : static_cast<float>(elapsed / duration));
  return finished;
}

Until operator co_await(const RoutineHandle& handle) {
  return Until([handle] { return !handle.IsRunning(); });
}

#include "engine/core/component.h"

#include "engine/core/engine.h"

namespace {

Routine RunAfter(Seconds delay, Action action, TimeBase base) {
  co_await Wait(delay, base);
  if (action) action();
}

}  // namespace

void Component::SetEnabled(bool value) {
  enabled = value;
  if (created) CatchUp();
}

void Component::Destroy() { Engine::Current().doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) { return Launch(std::move(routine), nullptr); }

void Component::RestartRoutine(RoutineHandle& slot, Routine routine) {
  slot.Stop();
  Launch(std::move(routine), &slot);
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

RoutineHandle Component::After(Seconds delay, Action action, TimeBase base) {
  return StartRoutine(RunAfter(delay, std::move(action), base));
}

RoutineHandle Component::Launch(Routine routine, RoutineHandle* slot) {
  if (!node().IsActive()) {
    Log::Warning("A routine was not started, since {} is inactive.", node().name);
    return {};
  }
  const auto run = std::make_shared<RoutineRun>(*this, std::move(routine));
  const RoutineHandle handle(run);
  std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  routines.push_back(handle);
  Engine::Current().routines.push_back(run);
  if (slot) *slot = handle;
  run->Begin();
  return handle;
}

void Component::CatchUp() {
  if (!created && node().IsActive()) {
    created = true;
    creationOrder = Engine::Current().componentsCreated++;
    Engine::Current().components.push_back(this);
    OnCreate();
  }
  const bool shouldRun = created && enabled && node().IsActive();
  if (shouldRun == running) return;
  running = shouldRun;
  if (!running) return OnDisable();
  if (!started) Engine::Current().awaitingStart.emplace_back(this);
  OnEnable();
}

// A piece of behaviour on a node. Its life: created (the first time its node is active), enabled, first run, each
// frame, disabled, destroyed. Override the steps you need; `node()` is there from `OnCreate` on, not in the
// constructor.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

class Node;
class Widget;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override { StopAllRoutines(); }

  Node& node() const { return *owner; }

  // A disabled component gets no steps, but its routines go on.
  void SetEnabled(bool value);
  bool IsEnabled() const { return enabled; }
  bool IsActiveAndEnabled() const { return running; }
  // Takes the component off its node at the end of the frame.
  void Destroy();

  // Runs the routine at once, up to its first wait. It ends when the node goes inactive; on an inactive node it never
  // starts.
  RoutineHandle StartRoutine(Routine routine);
  // Stops what `slot` refers to and starts the routine in its place. Safe when the routine restarts itself.
  void RestartRoutine(RoutineHandle& slot, Routine routine);
  void StopAllRoutines();
  // Runs the action after the delay, as a routine of this component.
  RoutineHandle After(Seconds delay, Action action, TimeBase base = TimeBase::Scaled);

  virtual Widget* AsWidget() { return nullptr; }

 private:
  friend class Engine;
  friend class Node;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A step that is not overridden takes the component off that step's round.
  virtual void FixedUpdate() { hasFixedUpdate = false; }
  virtual void Update() { hasUpdate = false; }
  virtual void LateUpdate() { hasLateUpdate = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Calls whichever of OnCreate, OnEnable and OnDisable the node's present state asks for.
  void CatchUp();
  RoutineHandle Launch(Routine routine, RoutineHandle* slot);

  Node* owner = nullptr;
  uint64_t buildOrder = 0, creationOrder = 0;
  std::vector<RoutineHandle> routines;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool hasFixedUpdate = true;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
};

/*
 * Delays what follows from an enabling, and keeps a handle to the one wait that a disabling has to
 * cancel.
 */
#include "foundation/behaviours/triggers.h"

#include "engine/widgets/groups.h"
#include "foundation/transitions/tweened_object.h"

void EnableDisableEvent::OnEnable() {
  After(0, [this] { e_OnEnabled.Raise(); });
}

void GenericDelayedEvent::OnEnable() {
  if (activated) return;
  wait = After(Delay, [this] {
    activated = true;
    OnSetActive.Raise();
  });
}

void GenericDelayedEvent::OnDisable() {
  // With the flag cleared and the wait stopped, the next enabling counts the whole delay again.
  activated = false;
  wait.Stop();
}

void DelayEnable::Enable(Node& target) {
  After(delay, target.Guarded([&target] {
    auto* tweened = target.Get<TweenedObject>();
    tweened ? tweened->SetActive(true) : target.SetActive(true);
  }));
}

void SetAlphaWhenEnabled::OnEnable() { node().GetOrAdd<OpacityGroup>().alpha = alphaToSet; }

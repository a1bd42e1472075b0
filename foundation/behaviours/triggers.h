// Components that act when their node is enabled or disabled, at once or after a wait.
#pragma once

#include "engine/core/node.h"

class EnabledEvent final : public Component {
 public:
  Event<> e_OnEnabled;

 private:
  void OnEnable() override { e_OnEnabled.Raise(); }
};

class EnableDisableEvent final : public Component {
 public:
  // A frame after the enabling, and at once on the disabling.
  Event<> e_OnEnabled, e_OnDisabled;

 private:
  void OnEnable() override;
  void OnDisable() override { e_OnDisabled.Raise(); }
};

// Raises its event once it has been enabled for `Delay` without a break.
class GenericDelayedEvent final : public Component {
 public:
  explicit GenericDelayedEvent(Seconds delay = 2) : Delay(delay) {}

  Seconds Delay;
  Event<> OnSetActive;
  bool activated = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  RoutineHandle wait;
};

class DelayEnable final : public Component {
 public:
  explicit DelayEnable(Seconds delay) : delay(delay) {}

  // Activates the target after the delay, by its transition when it has a `TweenedObject`.
  void Enable(Node& target);

  Seconds delay;
};

// Sets the node's opacity when it is enabled, and again when it is disabled.
class SetAlphaWhenEnabled final : public Component {
 public:
  explicit SetAlphaWhenEnabled(float alphaToSet) : alphaToSet(alphaToSet) {}

 private:
  void OnEnable() override;
  void OnDisable() override { OnEnable(); }

  float alphaToSet;
};

// A ripple that spreads from something in a game each time the player has held their focus for another second.
#pragma once

#include "engine/core/component.h"

class RippleAnimationManager final : public Component {
 public:
  // `pose` shows the ripple at a fraction of its spread. At 1 nothing is left to see.
  explicit RippleAnimationManager(std::function<void(float)> pose) : pose(std::move(pose)) {}

  void PlayRippleAnimation() {
    Log::Info("Play Ripple Anim");
    RestartRoutine(pulsing, Pulse());
  }

 private:
  static constexpr Seconds DURATION = 0.9f;

  void OnEnable() override { pose(1); }
  Routine Pulse() { co_await Over(DURATION, pose); }

  const std::function<void(float)> pose;
  RoutineHandle pulsing;
};

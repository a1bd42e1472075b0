// Shows the user's own avatar on the bicycle, and tells its animator each frame whether it moves and turns.
#pragma once

#include "city/bicycle/cyclist_rig.h"

class BicycleAnimator final : public Component {
 public:
  // Degrees in one frame.
  static constexpr float TURN_ANGLE_THRESHOLD = 0.5f;

  explicit BicycleAnimator(std::vector<CyclistRig*> cyclistAvatars) : cyclistAvatars(std::move(cyclistAvatars)) {}

  // The shown avatar's; null before the first frame.
  CyclistRig* animator = nullptr;

 private:
  void Start() override;
  void Update() override;

  std::vector<CyclistRig*> cyclistAvatars;
  float prevYRotation = 0;
  Vec3 prevPos;
};

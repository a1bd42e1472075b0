#include "city/bicycle/camera_boom.h"

#include <cmath>

namespace {

// The share of the angle that the boom makes up in a second is 1 - e^-rate.
constexpr float BOOM_RATE = 2.6f;

}  // namespace

void CameraBoom::Update() {
  const Quat goal = Transform::Of(*node().parent()).Rotation();
  rotation = glm::slerp(rotation.value_or(goal), goal, 1 - std::exp(-BOOM_RATE * Time::Delta()));
  Transform::Of(node()).SetRotation(*rotation);
}

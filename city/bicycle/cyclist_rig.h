// The animator of one avatar on its bicycle: it turns the wheels and the pedals by the distance covered, bends the
// limbs to follow, and leans and steers into a turn.
#pragma once

#include <array>

#include "engine/spatial/transform.h"

// The measures that the model and its animation share, in the bicycle's space.
namespace cyclist {

inline constexpr float WHEEL_RADIUS = 0.33f;
inline constexpr Vec3 REAR_HUB{0, WHEEL_RADIUS, -0.54f}, FRONT_HUB{0, WHEEL_RADIUS, 0.56f};
inline constexpr Vec3 CRANK_AXLE{0, 0.29f, -0.08f}, HEADSET{0, 0.9f, 0.37f}, SADDLE{0, 0.92f, -0.28f};
inline constexpr float CRANK_LENGTH = 0.16f, PEDAL_SPREAD = 0.15f;
// On the right side; the left mirrors them. The hip and the shoulder are measured from the saddle, the grip from the
// headset.
inline constexpr Vec3 HIP{0.1f, 0.08f, 0}, SHOULDER{0.2f, 0.52f, 0.15f}, GRIP{0.29f, 0.2f, -0.13f};
inline constexpr float THIGH = 0.44f, SHIN = 0.43f, UPPER_ARM = 0.28f, FOREARM = 0.28f, ANKLE_HEIGHT = 0.07f;

}  // namespace cyclist

class CyclistRig final : public Component {
 public:
  // Two bones, each modelled along z from its joint.
  struct Limb {
    Transform *upper, *lower;
  };
  struct Side {
    Limb leg, arm;
    Transform* foot;
  };
  struct Parts {
    Transform &lean, &steering, &frontWheel, &rearWheel, &crank, &torso;
    // Right, then left.
    std::array<Side, 2> sides;
  };

  struct Parameters {
    // Degrees turned to the right in this frame.
    float RotationDifference = 0;
    bool Moving = false, Left = false, Right = false;
  };

  explicit CyclistRig(const Parts& parts) : parts(parts) {}

  // Degrees since the ride began; the pedals and the wheels turn together.
  float CrankAngle() const { return crankAngle; }

  Parameters parameters;

 private:
  void Start() override;
  void LateUpdate() override;
  void Pose();
  void PoseSide(const Side& side, float sign);

  Parts parts;
  Vec3 lastPosition;
  float crankAngle = 0;
  // Both ease toward their goal: from -1 (left) to 1, and from 0 (standing) to 1.
  float turning = 0, effort = 0;
};

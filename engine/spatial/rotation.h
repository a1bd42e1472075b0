// Directions and rotations in 3D. Angles are in degrees, and a positive heading turns right.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/geometry.h"

using Quat = glm::quat;

namespace axis {
inline constexpr Vec3 RIGHT{1, 0, 0}, UP{0, 1, 0}, FORWARD{0, 0, 1};
}  // namespace axis

inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

// A positive pitch lowers the nose and a positive roll lifts the right side.
Quat Turn(float heading, float pitch = 0, float roll = 0);
// Takes z to `forward` and keeps y as near the world's up as it can. No rotation for a zero vector.
Quat LookRotation(Vec3 forward);
// From -180 to 180; 0 is along z.
float HeadingOf(Vec3 direction);
Vec3 DirectionOf(float heading);
// Exactly 0 for two that are all but the same.
float AngleBetween(Quat a, Quat b);
// Along the shortest arc, by at most `maxAngle`.
Quat RotateTowards(Quat from, Quat to, float maxAngle);
// Of unit length, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

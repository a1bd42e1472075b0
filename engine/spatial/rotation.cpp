/*
 * Converts between directions, headings in degrees and quaternions, with Normalized as the shared
 * guard against vectors too short to point anywhere.
 */
#include "engine/spatial/rotation.h"

namespace {

constexpr float SHORTEST_VECTOR = 1e-5f;
// Rotations whose dot product is above this count as the same.
constexpr float SAME_ROTATION = 0.999999f;

}  // namespace

// The rightmost factor acts first: roll, then pitch, then heading.
Quat Turn(float heading, float pitch, float roll) {
  return glm::angleAxis(glm::radians(heading), axis::UP) * glm::angleAxis(glm::radians(pitch), axis::RIGHT) *
         glm::angleAxis(glm::radians(roll), axis::FORWARD);
}

Quat LookRotation(Vec3 forward) {
  const Vec3 direction = Normalized(forward);
  // Looking up needs a negative pitch: {0, 1, 0} gives heading 0 and pitch -90. The clamp keeps a
  // rounding error from making asin return NaN.
  return Turn(HeadingOf(direction), -glm::degrees(std::asin(glm::clamp(direction.y, -1.f, 1.f))));
}

float HeadingOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Vec3 DirectionOf(float heading) { return {std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading))}; }

float AngleBetween(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value.
  const float dot = std::abs(glm::dot(a, b));
  return dot > SAME_ROTATION ? 0 : glm::degrees(2 * std::acos(dot));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
  const float angle = AngleBetween(from, to);
  // With 90 degrees to go and a `maxAngle` of 30, it goes a third of the way. Equal rotations give
  // angle 0 and take the first branch, which avoids dividing by zero.
  return angle <= maxAngle ? to : glm::normalize(glm::slerp(from, to, maxAngle / angle));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length < SHORTEST_VECTOR ? Vec3() : vector / length;
}

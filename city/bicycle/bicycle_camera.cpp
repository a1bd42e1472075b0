/*
 * Keeps the camera at the bicycle's anchor in each late update until `CamAnchor` is set to another
 * point. From then on `LateUpdate` leaves the transform alone, and the routines for arrival and
 * entrance move it. Both need that change first, or the follow step would put the camera back each
 * frame. The entrance stops the arrival, so that only one of them writes the transform, and ends
 * by loading a scene.
 */
#include "city/bicycle/bicycle_camera.h"

#include "city/bicycle/bicycle.h"
#include "engine/widgets/groups.h"
#include "foundation/scenes/load_scene_button.h"

namespace {

constexpr float DEGREES_PER_FRAME = 3;
// The first turn is cut short: it runs for this much of a one-second curve.
constexpr Seconds TURN_TIME = 0.6f;
constexpr Seconds MOVE_TIME = 1, FLIGHT_TIME = 2, FADE_TIME = 1;

float EaseInOut(float t) { return glm::smoothstep(0.f, 1.f, t); }

Quat NormalisedLerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
  // product turns the shorter way.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

}  // namespace

BicycleCamera::BicycleCamera(Transform& transform, const Bicycle& bicycle)
    : TargetLookAt(&bicycle.parts.cameraFocusPoint),
      CamAnchor(&bicycle.parts.cameraAnchorPoint),
      ownTransform(transform),
      bicycle(bicycle) {}

void BicycleCamera::LateUpdate() {
  if (CamAnchor != &bicycle.parts.cameraAnchorPoint) return;
  transform().SetPosition(CamAnchor->Position());
  transform().LookAt(TargetLookAt->Position());
}

void BicycleCamera::SnapLookAtTarget() {
  transform().LookAt(TargetLookAt->Position());
  transform().SetPosition(CamAnchor->Position());
}

// At the target itself there is nowhere to look, so the camera keeps its rotation.
Quat BicycleCamera::RotationToTarget() const {
  const Vec3 direction = Normalized(TargetLookAt->Position() - transform().Position());
  return direction == Vec3() ? transform().Rotation() : LookRotation(direction);
}

void BicycleCamera::TurnTowardTarget() {
  transform().SetRotation(RotateTowards(transform().Rotation(), RotationToTarget(), DEGREES_PER_FRAME));
}

Routine BicycleCamera::Arrive() {
  const Quat firstRotation = transform().Rotation(), facing = RotationToTarget();
  co_await Over(TURN_TIME, [&](float t) {
    // The curve is read only up to 0.6, where it stands at 0.36 * (3 - 1.2) = 0.648, so this turn
    // covers about two thirds of the way.
    transform().SetRotation(NormalisedLerp(firstRotation, facing, EaseInOut(t * TURN_TIME)));
  });
  const Vec3 from = transform().Position(), to = CamAnchor->Position();
  co_await Over(MOVE_TIME, [&](float t) {
    transform().SetPosition(glm::mix(from, to, EaseInOut(t)));
    TurnTowardTarget();
  });
  // What is left of the turn is made up at 3 degrees a frame: 30 degrees take 10 frames.
  for (; AngleBetween(transform().Rotation(), RotationToTarget()) > 0; co_await NextFrame()) TurnTowardTarget();
}

void BicycleCamera::AnimateCameraEnter() {
  if (!std::exchange(isEntering, true)) StartRoutine(Enter());
}

Routine BicycleCamera::Enter() {
  overriding.Stop();
  TargetLookAt = entranceCamPos;
  co_await Over(FLIGHT_TIME, [this](float t) {
    transform().SetPosition(glm::mix(CamAnchor->Position(), entranceCamPos->Position(), t));
    if (t < 1) TurnTowardTarget();
  });
  myCanvasGroup->node().SetActive(true);
  co_await Over(FADE_TIME, [this](float t) { myCanvasGroup->alpha = t; });
  loadSceneButton->LoadScene();
}

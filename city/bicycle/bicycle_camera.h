// The ride's camera. It follows the rider, turns to the building on arrival, and flies to its door on entering.
#pragma once

#include "engine/spatial/transform.h"

class Bicycle;
class LoadSceneButton;
class OpacityGroup;

class BicycleCamera final : public Component {
 public:
  BicycleCamera(Transform& transform, const Bicycle& bicycle);

  Transform& transform() const { return ownTransform; }

  void SnapLookAtTarget();
  // The arrival move, to `CamAnchor`.
  void OverrideCameraAnim() { RestartRoutine(overriding, Arrive()); }
  // The entrance move, which ends in the switch of scenes. It runs once.
  void AnimateCameraEnter();

  // It follows the rider for as long as its anchor is the bicycle's.
  const Transform *TargetLookAt, *CamAnchor;
  const Transform* entranceCamPos = nullptr;
  Handle<LoadSceneButton> loadSceneButton;
  // Covers the screen at the end of the entrance move.
  Handle<OpacityGroup> myCanvasGroup;

 private:
  void LateUpdate() override;

  Quat RotationToTarget() const;
  void TurnTowardTarget();
  Routine Arrive();
  Routine Enter();

  Transform& ownTransform;
  const Bicycle& bicycle;
  RoutineHandle overriding;
  bool isEntering = false;
};

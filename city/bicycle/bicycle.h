// The bicycle. It moves along the road segments at the pace of the pedals, or of a held finger, stops for a car in
// front of it, and arrives when it begins its destination's segment.
#pragma once

#include "city/bicycle/bicycle_path.h"
#include "engine/spatial/transform.h"

class AudioSource;
class BicycleCamera;
class InteractableLocation;

class Bicycle final : public Component {
 public:
  // The cadence that counts as full speed, in turns a minute.
  static constexpr float MAX_CADENCE_POSSIBLE = 120;

  struct Parts {
    // Where a session's first ride begins.
    PerLane<BicyclePath*> initialPath;
    const Transform &cameraFocusPoint, &cameraAnchorPoint;
    // Looks out for cars.
    const Transform& rayAnchor;
    AudioSource& bikeAudio;
  };

  Bicycle(Transform& transform, const Parts& parts) : parts(parts), ownTransform(transform) {}

  Transform& transform() const { return ownTransform; }
  // Null without a destination.
  BicyclePath* DestinationPath() const;
  // In segments a second.
  float MaxSpeed() const { return maxSpeed; }
  int CurSpeed() const { return static_cast<int>(curSpeed); }
  // What it last rode at, as a share of full speed: the target, or 0 behind a car.
  float SpeedPercentage() const { return curSpeed / maxSpeed; }
  float currentPathPercentage() const { return pathPercentage; }

  void SetUseCadence(bool useCadence);
  void TeleportToCurrentTaskLocation();

  const Parts parts;
  Handle<BicycleCamera> camera;
  BicyclePath *curPath = nullptr, *nextPath = nullptr;
  bool CanMove = true;
  // It stands at a segment's end, and no way on is chosen.
  bool WaitingForPath = false;
  // Of full speed.
  float TargetSpeedPercentage = 0;
  // The direction menu is open and shows the right answers.
  bool isOnIntersection = false;
  Event<> OnEnterNewPath;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void ReadSensor();
  bool IsStoppedByCar();
  void Ride();
  void SetRolling(bool rolling);
  void MoveOnTo(BicyclePath& path);
  void PlaceAtStartOfCurPath();
  void UpdatePosition();

  Transform& ownTransform;
  InteractableLocation* destinationLocation = nullptr;
  float maxSpeed = 1, curSpeed = 0;
  float pathPercentage = 0;
};

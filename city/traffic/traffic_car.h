// A car that drives itself from waypoint to waypoint, holds its speed limit, brakes for what lies ahead, and falls
// silent while it stands.
#pragma once

#include <array>

#include "city/traffic/waypoint_path.h"
#include "engine/physics/vehicle.h"

class AudioSource;
class ObjectDistanceBehavior;

inline constexpr float KMH_PER_METRE_SECOND = 3.6f;

// While its node is shown, the vehicle that the node belongs to is held still.
class CarHold final : public Component {
 private:
  void OnEnable() override { node().GetInParents<Vehicle>()->SetHeld(true); }
  void OnDisable() override { node().GetInParents<Vehicle>()->SetHeld(false); }
};

class TrafficCar final : public Component {
 public:
  struct CarWheelsTransform {
    Transform *frontRight = nullptr, *frontLeft = nullptr, *backRight = nullptr, *backLeft = nullptr;
    // A second rear axle, which only follows the first.
    Transform *backRight2 = nullptr, *backLeft2 = nullptr;
  };

  struct CarSetting {
    float springs = 25000, dampers = 1500;
    float carPower = 120, brakePower = 8;
    // Km/h.
    float limitSpeed = 30;
    float maxSteerAngle = 40;
    Transform* carSteer = nullptr;
  };

  TrafficCar(const Transform& bicycle, Node& carStop, AudioSource& engineSound)
      : bicycle(bicycle), CarStop(carStop), engineSound(engineSound) {}

  // Fits a model out for driving: finds its wheels by name, and gives it a body, wheel colliders and a ray origin.
  void Configure();
  // Starts the drive toward the path's second waypoint.
  void Init(WaypointPath& pth);

  bool Blocked() const { return blocked1 || blocked2; }
  // Rolls the car that many metres back.
  void PushBack(float metres);

  // The path being driven; null before the drive.
  WaypointPath* CurrentWay() const { return atualWay; }
  float SpeedKmh() const { return speed; }
  // The middle of the front bumper, near enough.
  Vec3 Nose() const { return mRayC->Position(); }

  // Where the drive begins.
  WaypointPath* path = nullptr;
  CarWheelsTransform wheelsTransforms;
  CarSetting carSetting;
  Vec3 shiftCentre{0, -0.05f, 0};
  // The steering wheel's pitch, heading and roll when it is centred.
  Vec3 steerCurAngle;
  // For some seconds after entering a path.
  bool isTurning = false;
  // The share of their full length that the obstacle rays reach.
  float caution = 1;

  const Transform& bicycle;
  // Shown while the ride is paused.
  Node& CarStop;

 private:
  static constexpr int WHEEL_COUNT = 4;

  void Start() override;
  void LateUpdate() override;

  Transform* GetTransformWheel(std::string_view wheelName) const;
  WheelCollider& SetWheelComponent(const Transform& w);

  Routine DriveLoop();
  void DriveStep();
  void FollowPause();
  void DefineNewPath();
  void VerificaPoints();
  float FixedRaycasts();
  // The brake demand for what a ray from the car's nose finds, if that is an obstacle.
  std::optional<float> Probe(Vec3 direction, float reach) const;
  void ListenToEngine();
  Routine StartEngine();
  void DriveWheels();

  bool IsRidePaused() const { return !node().scene().playing; }

  AudioSource& engineSound;
  Transform* body = nullptr;
  Vehicle* myRigidbody = nullptr;
  Transform* mRayC = nullptr;
  // Front right, front left, back right, back left.
  std::array<Transform*, WHEEL_COUNT> wheel{};
  std::array<WheelCollider*, WHEEL_COUNT> wCollider{};

  WaypointPath* atualWay = nullptr;
  std::vector<const Transform*> nodes;
  size_t currentNode = 0;
  float distance = 0;
  // Degrees, km/h, and the brake demand.
  float steer = 0, speed = 0, brake = 0;
  // Steps since the last look for obstacles.
  int iRC = 0;
  Seconds timeStoped = 0;
  bool hasStopped = false, hasPlayedEngine = false, hasResume = false;
  // Straight ahead, and at an angle.
  bool blocked1 = false, blocked2 = false;
  RoutineHandle driving, turning, engineStart;
};

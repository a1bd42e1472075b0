// A rigid body that rides on sprung, ray-cast wheels and moves its node. Among the node's children it needs one hull
// collider and its wheel colliders, before it is enabled.
#pragma once

#include "engine/physics/collider.h"

// A wheel at its node, which is where the hub lies when the vehicle stands still.
class WheelCollider final : public Component {
 public:
  struct Setup {
    float radius;
    // Newtons a metre, and newtons for a metre a second.
    float spring, damper;
    // How far the hub may show above or below its place.
    float suspensionDistance;
    // A heavy wheel is slow to spin up.
    float mass;
  };

  explicit WheelCollider(const Setup& setup) : setup(setup) {}

  // The wheel as it is sprung, steered and spun, in the vehicle's space.
  Vec3 HubPosition() const { return Transform::Of(node()).localPosition + axis::UP * lift; }
  Quat HubRotation() const { return Turn(steerAngle, spin); }

  const Setup setup;
  // Newton metres; the brake works against the motor.
  float motorTorque = 0, brakeTorque = 0;
  float steerAngle = 0;

 private:
  friend class Vehicle;

  float lift = 0, spin = 0;
};

class Vehicle final : public Component {
 public:
  explicit Vehicle(float mass);
  ~Vehicle() override;

  Vec3 Velocity() const;
  // Moves it without changing its speed.
  void Shift(Vec3 worldOffset);
  // A held vehicle stays exactly as it is, and goes on at its old speed when let go.
  void SetHeld(bool held);

  // Both are read when the vehicle is enabled, as is the node's place; it then starts at rest.
  float mass;
  Vec3 centerOfMass;

 private:
  friend class PhysicsWorld;
  struct Chassis;

  void OnEnable() override;
  void OnDisable() override;
  void ApplyControls();
  void MoveNode();

  Handle<PhysicsWorld> world;
  std::unique_ptr<Chassis> chassis;
  std::vector<WheelCollider*> wheels;
  bool isHeld = false;
};

// The physics of one scene: it moves the vehicles in fixed steps and answers questions about the colliders, which
// stand where they stood at its last update.
#pragma once

#include "engine/physics/collider.h"

class Vehicle;
struct Simulation;

struct RayHit {
  Collider& collider;
  float distance;
};

class PhysicsWorld final : public Component {
 public:
  static constexpr float GRAVITY = 9.81f;

  PhysicsWorld();
  ~PhysicsWorld() override;

  // The world of the node's scene, made when it is first asked for.
  static PhysicsWorld& Of(const Node& node);

  // The nearest collider along a direction of unit length. A ray does not meet a collider that it starts in.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = ALL_LAYERS) const;
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = ALL_LAYERS) const;

 private:
  friend class Collider;
  friend class Vehicle;

  void Update() override;
  void ReportArrivals(Collider& trigger) const;

  std::unique_ptr<Simulation> simulation;
  std::vector<Collider*> followers;
  std::vector<Vehicle*> vehicles;
};

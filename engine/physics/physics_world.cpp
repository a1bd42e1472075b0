/*
 * Advances the simulation and answers rays and overlaps by layer. An update first moves the
 * markers to their nodes, then applies the vehicles' controls, steps Bullet and moves the
 * vehicles' nodes. Triggers are reported last, so they see the result of this frame's steps, and
 * their handlers run when the loops over followers and vehicles are done.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/bullet.h"
#include "engine/physics/vehicle.h"

namespace {

// At 0.02 seconds a step, a frame simulates at most 0.16 seconds; Bullet drops the whole steps
// beyond that.
constexpr int MAX_STEPS_PER_FRAME = 8;

bool IsOn(LayerMask layers, const btBroadphaseProxy& proxy) { return layers & MaskOf(ColliderOf(proxy).setup.layer); }

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;

  // Replaces Bullet's test of groups and masks, which would reject markers because their mask is
  // 0.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOn(layers, *proxy); }

  LayerMask layers = ALL_LAYERS;
};

struct Overlaps final : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject& probe, LayerMask layers) : probe(probe), layers(layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOn(layers, *proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // The probe can be on either side of the pair. Bullet may report several points for one pair,
    // and points where a gap remains, so each collider is listed once and only if it touches.
    Collider* other = &ColliderOf(*(a->getCollisionObject() == &probe ? b : a)->getCollisionObject());
    if (point.getDistance() <= 0 && std::ranges::find(found, other) == found.end()) found.push_back(other);
    return 0;
  }

  const btCollisionObject& probe;
  LayerMask layers;
  std::vector<Collider*> found;
};

std::vector<Collider*> Overlapping(btCollisionWorld& world, btCollisionObject& probe, LayerMask layers) {
  Overlaps overlaps(probe, layers);
  world.contactTest(&probe, overlaps);
  // Returning a member does not move it by itself; without the move the list would be copied.
  return std::move(overlaps.found);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {
  simulation->world.setGravity(ToBullet(-axis::UP * GRAVITY));
}

PhysicsWorld::~PhysicsWorld() = default;

// The first caller in a scene creates the world on the root node, and later callers share it.
PhysicsWorld& PhysicsWorld::Of(const Node& node) { return node.scene().root().GetOrAdd<PhysicsWorld>(); }

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) const {
  NearestHit hit(ToBullet(origin), ToBullet(origin + direction * maxDistance));
  hit.layers = layers;
  simulation->world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
  if (!hit.hasHit()) return std::nullopt;
  // The fraction is a share of the whole ray: 0.25 with a maximum of 40 gives 10. This is a true
  // distance only if `direction` has unit length.
  return RayHit{ColliderOf(*hit.m_collisionObject), hit.m_closestHitFraction * maxDistance};
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask layers) const {
  btSphereShape sphere(radius);
  // The probe is never added to the world, so it can live on the stack.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(center, NO_ROTATION));
  return Overlapping(simulation->world, probe, layers);
}

void PhysicsWorld::Update() {
  // Handles, not pointers, since an arrival's handler may destroy or disable a trigger that is
  // still to be reported, and disabling also erases from `followers`.
  std::vector<Handle<Collider>> triggers;
  for (Collider* follower : followers) {
    follower->body->FollowNode();
    simulation->world.updateSingleAabb(&follower->body->object);
    if (follower->setup.role == Collider::Role::Trigger) triggers.push_back(follower);
  }

  for (Vehicle* vehicle : vehicles) vehicle->ApplyControls();
  // Bullet keeps the remainder of the frame and places the bodies between two steps, so that they move evenly.
  simulation->world.stepSimulation(Time::Delta(), MAX_STEPS_PER_FRAME, Time::FIXED_STEP);
  for (Vehicle* vehicle : vehicles) vehicle->MoveNode();

  for (const Handle<Collider>& trigger : triggers)
    if (trigger && trigger->body) ReportArrivals(*trigger);
}

void PhysicsWorld::ReportArrivals(Collider& trigger) const {
  std::vector<Handle<Collider>> inside;
  for (Collider* other : Overlapping(simulation->world, trigger.body->object, ALL_LAYERS))
    if (other->setup.role == Collider::Role::Marker || other->setup.role == Collider::Role::Hull)
      inside.push_back(other);
  // The new list is stored before any handler runs, so a handler that disables the trigger clears
  // it for good, while the loop goes on over the local copy. With A and B before and B and C now,
  // only C is raised.
  const auto before = std::exchange(trigger.inside, inside);
  for (const Handle<Collider>& other : inside)
    if (std::ranges::find(before, other) == before.end()) trigger.e_OnTriggerEnter.Raise(other);
}

// What the physics sources share of Bullet. No header outside this folder includes it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
// Bullet's quaternion takes w last, while `Quat` is built with w first, as in `FromBullet`.
inline btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Bullet's filter groups. Only solids are ever paired with one another.
inline constexpr int SOLID_GROUP = 1, MARKER_GROUP = 2;

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Setup& setup);
// Works only for objects whose user pointer was set to a collider, as `PhysicsBody` does. A bare
// query probe has none.
inline Collider& ColliderOf(const btCollisionObject& object) {
  return *static_cast<Collider*>(object.getUserPointer());
}
inline Collider& ColliderOf(const btBroadphaseProxy& proxy) {
  return ColliderOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

struct PhysicsBody {
  explicit PhysicsBody(Collider& collider);

  void FollowNode() { object.setWorldTransform(ToBullet(transform.PointToWorld(center), transform.Rotation())); }

  const Transform& transform;
  Vec3 center;
  // Declared before `object`, which keeps a plain pointer to it, so that the shape is destroyed
  // after the object.
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;
};

// Members are built in this order and destroyed in reverse. The world comes last because it uses
// the other four for as long as it lives.
struct Simulation {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/*
 * Gives a collider its Bullet object while it is enabled. Enabling builds the body and adds it to
 * the scene's world; disabling removes it from there before freeing it, as the world holds only a
 * plain pointer.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet.h"
#include "engine/physics/physics_world.h"

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Setup& setup) {
  // Bullet takes half extents: a size of 2 becomes 1 to each side of the center.
  if (const auto* box = std::get_if<Collider::BoxShape>(&setup.shape))
    return std::make_unique<btBoxShape>(ToBullet(box->size / 2.f));
  if (const auto* sphere = std::get_if<Collider::SphereShape>(&setup.shape))
    return std::make_unique<btSphereShape>(sphere->radius);
  return std::make_unique<btStaticPlaneShape>(ToBullet(axis::UP), 0);
}

PhysicsBody::PhysicsBody(Collider& collider)
    : transform(Transform::Of(collider.node())), center(collider.setup.center), shape(MakeShape(collider.setup)) {
  object.setCollisionShape(shape.get());
  object.setUserPointer(&collider);
  FollowNode();
}

Collider::Collider(const Setup& setup) : setup(setup) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
  if (setup.role == Role::Hull) return;
  world = PhysicsWorld::Of(node());
  body = std::make_unique<PhysicsBody>(*this);
  if (setup.role == Role::Fixed) {
    world->simulation->world.addCollisionObject(&body->object, SOLID_GROUP, SOLID_GROUP);
  } else {
    // The mask of 0 keeps markers out of the simulation's pairs. Queries still find them, because
    // those filter by layer.
    world->simulation->world.addCollisionObject(&body->object, MARKER_GROUP, 0);
    world->followers.push_back(this);
  }
}

void Collider::OnDisable() {
  // A hull never got a body, and the world may already be gone.
  if (body && world) {
    world->simulation->world.removeCollisionObject(&body->object);
    std::erase(world->followers, this);
  }
  body.reset();
  // Whatever is still inside counts as a new arrival once the trigger is enabled again.
  inside.clear();
}

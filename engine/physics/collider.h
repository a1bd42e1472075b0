// A shape on a node that rays, overlaps and vehicles can meet. It takes part while it is enabled and its node is
// active, and it ignores the node's scale.
#pragma once

#include <variant>

#include "engine/spatial/transform.h"

// What kind of thing a collider belongs to, from 0 to 31. The scene gives the numbers their meaning.
using PhysicsLayer = int;
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~0u;
constexpr LayerMask MaskOf(PhysicsLayer layer) { return 1u << layer; }

class PhysicsWorld;
struct PhysicsBody;

class Collider final : public Component {
 public:
  struct BoxShape {
    Vec3 size;
  };
  struct SphereShape {
    float radius;
  };
  // Level and endless.
  struct GroundShape {};

  enum class Role {
    // Follows its node and is found by rays and overlaps, but stops nothing.
    Marker,
    // A marker that also tells what enters it.
    Trigger,
    // Never moves, and carries and stops vehicles.
    Fixed,
    // The hull of the `Vehicle` on its node's parent.
    Hull,
  };

  struct Setup {
    std::variant<BoxShape, SphereShape, GroundShape> shape;
    Vec3 center;
    PhysicsLayer layer = 0;
    Role role = Role::Marker;
  };

  explicit Collider(const Setup& setup);
  ~Collider() override;

  const Setup setup;
  // Raised by a trigger for each marker or hull that has come into it.
  Event<Handle<Collider>> e_OnTriggerEnter;

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  Handle<PhysicsWorld> world;
  std::unique_ptr<PhysicsBody> body;
  std::vector<Handle<Collider>> inside;
};

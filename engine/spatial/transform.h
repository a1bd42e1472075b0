// A node's place in 3D, relative to the nearest ancestor that has one too.
#pragma once

#include "engine/core/node.h"
#include "engine/spatial/rotation.h"
#include "platform/display/mesh.h"

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

class Transform final : public Component {
 public:
  explicit Transform(Vec3 position = {}, Quat rotation = NO_ROTATION)
      : localPosition(position), localRotation(rotation) {}

  // The node's transform; a node that has none is given one.
  static Transform& Of(Node& node) { return node.GetOrAdd<Transform>(); }

  Mat4 ToParent() const { return Compose(localPosition, localRotation, localScale); }
  Mat4 ToWorld() const;

  // All of these speak of world space.
  Vec3 Position() const;
  Quat Rotation() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  // Does nothing when the target is where the node is.
  void LookAt(Vec3 target);
  Vec3 Forward() const { return Rotation() * axis::FORWARD; }
  Vec3 Right() const { return Rotation() * axis::RIGHT; }
  Vec3 Up() const { return Rotation() * axis::UP; }
  float Heading() const { return HeadingOf(Forward()); }
  Vec3 PointToWorld(Vec3 local) const { return ToWorld() * glm::vec4(local, 1); }
  Vec3 PointToLocal(Vec3 world) const;

  // Moves along the node's own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};

 private:
  const Transform* Parent() const;
};

// Adds a child node with a transform.
Transform& AddSpatial(Node& parent, std::string name, Vec3 localPosition = {}, Quat localRotation = NO_ROTATION);

/*
 * Places nodes in 3D by climbing through the transforms of their ancestors. Nothing is cached, so
 * a world-space query walks the whole chain again. The setters bring a world value into the
 * parent's space and store only the local result.
 */
#include "engine/spatial/transform.h"

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the rotated axes, which are the columns, equals rotation times scale, so the scale
  // acts along the node's own axes.
  return {{axes[0] * scale.x, 0}, {axes[1] * scale.y, 0}, {axes[2] * scale.z, 0}, {position, 1}};
}

const Transform* Transform::Parent() const {
  return node().parent() ? node().parent()->GetInParents<Transform>() : nullptr;
}

Mat4 Transform::ToWorld() const {
  const Transform* parent = Parent();
  return parent ? parent->ToWorld() * ToParent() : ToParent();
}

Vec3 Transform::Position() const {
  Vec3 position = localPosition;
  // Each ancestor scales, turns and moves the point in the order that Compose uses, but without
  // building matrices.
  for (const Transform* above = Parent(); above; above = above->Parent())
    position = above->localPosition + above->localRotation * (above->localScale * position);
  return position;
}

Quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = Parent();
  localPosition = parent ? parent->PointToLocal(position) : position;
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = Parent();
  // World rotation is parent times local, so the parent's inverse has to stand on the left.
  localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

void Transform::LookAt(Vec3 target) {
  if (const Vec3 direction = Normalized(target - Position()); direction != Vec3()) SetRotation(LookRotation(direction));
}

Vec3 Transform::PointToLocal(Vec3 world) const {
  const Transform* parent = Parent();
  // Undoes the outermost transform first, then move, turn and scale. With position {1, 0, 0} and
  // scale 2, world x = 5 becomes (5 - 1) / 2 = 2. No component of the scale may be zero.
  return glm::inverse(localRotation) * ((parent ? parent->PointToLocal(world) : world) - localPosition) / localScale;
}

Transform& AddSpatial(Node& parent, std::string name, Vec3 localPosition, Quat localRotation) {
  return parent.AddChild(std::move(name)).Add<Transform>(localPosition, localRotation);
}

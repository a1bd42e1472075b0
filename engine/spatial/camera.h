// A point of view. It looks along the z axis of its node and picks, from the meshes of its scene, those worth drawing.
#pragma once

#include "engine/spatial/transform.h"

// Gives the cameras of its scene their light and air, in place of the default.
class Environment final : public Component {
 public:
  explicit Environment(const Atmosphere& atmosphere) : atmosphere(atmosphere) {}

  Atmosphere atmosphere;
};

// Solid boxes that stand on the ground, in world space. Cameras leave out what lies wholly behind them.
class Occluders final : public Component {
 public:
  explicit Occluders(std::vector<Bounds> boxes) : boxes(std::move(boxes)) {}

  std::vector<Bounds> boxes;
};

class Camera final : public Component {
 public:
  Transform& transform() const { return Transform::Of(node()); }

  Mat4 WorldToClip() const;
  // The point that shows at that fraction of the view, from its lower left corner, `depth` ahead of the camera.
  Vec3 ViewportToWorld(Vec2 fraction, float depth) const;
  // The reverse: the fraction of the view in x and y, and the depth in z.
  Vec3 WorldToViewport(Vec3 point) const;

  // Whatever is active in the camera's scene, in view, in range and not hidden, ready to be drawn.
  MeshFrame See() const;

  // From the bottom of the view to its top.
  float fieldOfView = 55;
  // Width over height; kept up to date by the view that shows the camera.
  float aspect = 1.6f;
  float nearPlane = 0.3f;
  float farPlane = 380;

 private:
  // Half the width and the height of the view, one metre ahead.
  Vec2 HalfSpan() const;
};

// Puts a flat-shaded mesh together from simple shapes. Corners are given clockwise as seen from the side that shows.
#pragma once

#include <span>

#include "engine/spatial/rotation.h"
#include "platform/display/mesh.h"

// The faces of a box, to leave out those that nobody can see. The front looks along z.
namespace face {
inline constexpr unsigned LEFT = 1, RIGHT = 2, BOTTOM = 4, TOP = 8, BACK = 16, FRONT = 32;
inline constexpr unsigned SIDES = LEFT | RIGHT | BACK | FRONT, ALL = SIDES | BOTTOM | TOP;
}  // namespace face

class MeshBuilder {
 public:
  // While one lives, shapes are given in its space: `auto wheel = builder.At(hub, Turn(90));`. They nest.
  class [[nodiscard]] Space {
   public:
    Space(MeshBuilder& builder, const Mat4& toOuter) : builder(builder), outer(builder.toMesh) {
      builder.toMesh = outer * toOuter;
    }
    Space(const Space&) = delete;
    ~Space() { builder.toMesh = outer; }

   private:
    MeshBuilder& builder;
    Mat4 outer;
  };

  // The scale must not mirror.
  Space At(Vec3 position, Quat rotation = NO_ROTATION, Vec3 scale = Vec3(1));
  // Where a point of the present space lies in the mesh.
  Vec3 Placed(Vec3 point) const { return toMesh * glm::vec4(point, 1); }

  // Flat and convex.
  void Polygon(std::span<const Vec3> corners, Color color);
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { Polygon(std::array{a, b, c}, color); }
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) { Polygon(std::array{a, b, c, d}, color); }
  // Fades from the edge a-b to the edge c-d.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color from, Color to);
  // An upright rectangle that looks along z, given by the middle of its lower edge.
  void Pane(Vec3 foot, Vec2 size, Color color) { Pane(foot, size, color, color); }
  void Pane(Vec3 foot, Vec2 size, Color bottom, Color top);
  // A level rectangle that looks up. The size is in x and z.
  void Patch(Vec3 center, Vec2 size, Color color) { Taper(center, size, center, size, color, face::TOP); }
  // A regular polygon that looks along `normal`.
  void Disc(Vec3 center, Vec3 normal, float radius, Color color, int sides = 10);

  void Block(Vec3 min, Vec3 max, Color color, unsigned faces = face::ALL);
  void Cuboid(Vec3 center, Vec3 size, Color color) { Block(center - size / 2.f, center + size / 2.f, color); }
  // A box given by the middle of its bottom.
  void Slab(Vec3 foot, Vec3 size, Color color, unsigned faces = face::SIDES | face::TOP) {
    Taper(foot, {size.x, size.z}, foot + axis::UP * size.y, {size.x, size.z}, color, faces);
  }
  // A box whose level top and bottom differ: a roof, a cabin, a chest. Sizes are in x and z.
  void Taper(Vec3 bottomCenter, Vec2 bottomSize, Vec3 topCenter, Vec2 topSize, Color color, unsigned faces = face::ALL);
  // A convex side view, its points (z, y) in either order, drawn out from one x to a greater.
  void Extrude(std::span<const Vec2> profile, float left, float right, Color color);
  // A rod with closed ends, or with `endRadius` 0 a cone.
  void Cylinder(Vec3 start, Vec3 end, float radius, float endRadius, Color color, int sides = 8);
  // The same with open ends.
  void Tube(Vec3 start, Vec3 end, float radius, float endRadius, Color color, int sides = 5);
  // An outline of (radius, height) points, from the bottom up, spun about the upright through `base`.
  void Lathe(Vec3 base, std::span<const Vec2> outline, Color color, int sides = 8);
  void Ball(Vec3 center, Vec3 radii, Color color, int sides = 8, int bands = 5);
  // A tyre about the x axis.
  void Ring(Vec3 center, float radius, float thickness, Color color, int segments = 16, int sides = 4);
  void Append(const Mesh& other);

  bool IsEmpty() const { return mesh.indices.empty(); }
  // Hands the mesh over and starts an empty one.
  SharedMesh Build();

 private:
  // Leaves out corners that repeat, as at the tip of a cone.
  void Facet(std::array<Vec3, 4> corners, Color color);

  Mesh mesh;
  Mat4 toMesh{1};
};

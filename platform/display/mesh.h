// Coloured triangles in 3D, and one frame's worth of them as the GPU is asked to draw it. x is right, y up and z
// forward; a unit is a metre.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

using Mat4 = glm::mat4;

// A box along the axes. The default holds nothing.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  // The edges count as inside.
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  float DistanceTo(Vec3 point) const { return glm::distance(glm::clamp(point, min, max), point); }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

struct MeshVertex {
  Vec3 position;
  // The fourth number only pads.
  std::array<int8_t, 4> normal;
  std::array<uint8_t, 4> color;
};

// A triangle shows from the side on which its corners run clockwise.
struct Mesh {
  size_t TriangleCount() const { return indices.size() / 3; }

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  Bounds bounds;
};

// A finished mesh never changes. The GPU keeps a copy from its first drawing until its last owner lets go.
using SharedMesh = std::shared_ptr<const Mesh>;

// The light and the air of a world.
struct Atmosphere {
  // Of unit length, above the horizon.
  Vec3 towardSun = glm::normalize(Vec3(0.42f, 0.78f, -0.46f));
  // What the sun adds to a face that looks straight at it, and what the sky and the ground add to one that looks at
  // them.
  Color sunlight{0.25f, 0.21f, 0.14f};
  Color skylight{0.82f, 0.85f, 0.89f};
  Color groundLight{0.87f, 0.85f, 0.82f};
  // The ground's colour is multiplied by this in a shadow.
  Color shade{0.74f, 0.77f, 0.85f};
  Color haze = Color::Hex(0xDDEEF2);
  // The haze begins at this depth and hides everything at the camera's far plane.
  float hazeStart = 25;
};

// How a mesh is drawn.
enum class Surface {
  Solid,
  // A solid that shadows fall on.
  Ground,
  // Darkens the ground under it, once however many overlap. Its colours do not matter.
  Shadow,
  // Unlit, free of haze and behind everything else; later triangles cover earlier ones.
  Sky,
  // Unlit and see-through: it shows its material in place of its colours.
  Picture,
};

// A picture that repeats over the x and y of a mesh, upright when seen along z.
struct Material {
  std::string picture;
  // Repeats to a unit.
  Vec2 tiling{1, 1};
  // Degrees, anticlockwise.
  float rotation = 0;
  // The point of the picture, in repeats from its lower left corner, that lies at the mesh's origin.
  Vec2 offset;
};

struct MeshFrame {
  struct Item {
    SharedMesh mesh;
    Mat4 toWorld;
    Surface surface;
    // Lower goes first.
    float order;
    Material material;
  };

  size_t TriangleCount() const {
    size_t count = 0;
    for (const Item& item : items) count += item.mesh->TriangleCount();
    return count;
  }

  Mat4 worldToClip{1};
  float farPlane = 1;
  Atmosphere atmosphere;
  // In the order of `Surface`, and within that the nearest first; pictures the farthest first.
  std::vector<Item> items;
};

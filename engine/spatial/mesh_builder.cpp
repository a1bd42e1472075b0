/*
 * Assembles a mesh from flat polygons. The shape methods work out corners in the present space and
 * pass them down to Polygon, which places them in the mesh, cuts them into triangles and gives
 * them one normal; Append instead copies finished vertices. The order of the corners decides which
 * way a face looks, so the shapes take care to keep it clockwise. Build hands over the result but
 * leaves the present space as it is.
 */
#include "engine/spatial/mesh_builder.h"

#include <numbers>

#include "engine/spatial/transform.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float NORMAL_SCALE = 127;

std::array<uint8_t, 4> Pack(Color color) {
  // Clamped first, since a value beyond 0 to 1 would not fit the byte.
  const auto byte = [](float value) { return static_cast<uint8_t>(std::lrint(glm::clamp(value, 0.f, 1.f) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::array<int8_t, 4> PackNormal(Vec3 normal) {
  const float length = glm::length(normal);
  // A polygon without area has no direction and gets a zero normal rather than a division by zero.
  const Vec3 scaled = length > 0 ? normal * (NORMAL_SCALE / length) : Vec3();
  return {static_cast<int8_t>(scaled.x), static_cast<int8_t>(scaled.y), static_cast<int8_t>(scaled.z), 0};
}

// A corner of a regular polygon of radius 1, anticlockwise, with an edge rather than a corner on the first axis.
Vec2 Corner(int index, int sides) {
  // The remainder makes corner `sides` exactly equal to corner 0, so that shapes close without a
  // gap.
  const float angle = 2 * PI * (static_cast<float>(index % sides) + 0.5f) / static_cast<float>(sides);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

MeshBuilder::Space MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
  // The space takes effect as it is made, so the caller must keep it in a named variable until its
  // shapes are done.
  return {*this, Compose(position, rotation, scale)};
}

void MeshBuilder::Polygon(std::span<const Vec3> corners, Color color) {
  if (corners.size() < 3) return;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  const auto packed = Pack(color);
  // Polygons share no vertices, even along a common edge, because each needs its own normal.
  for (const Vec3& corner : corners) mesh.vertices.push_back({Placed(corner), {}, packed});

  // Taken after all corners are in, since a growing vector may move its elements.
  const std::span added = std::span(mesh.vertices).subspan(first);
  Vec3 normal;
  for (uint32_t i = 2; i < added.size(); ++i) {
    // Each cross product is as long as twice its triangle's area, so slivers hardly sway the sum.
    // A quad is cut into 0-1-2 and 0-2-3.
    normal += glm::cross(added[i - 1].position - added[0].position, added[i].position - added[0].position);
    for (const uint32_t index : {first, first + i - 1, first + i}) mesh.indices.push_back(index);
  }
  const auto packedNormal = PackNormal(normal);
  for (MeshVertex& vertex : added) vertex.normal = packedNormal;
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color from, Color to) {
  Quad(a, b, c, d, from);
  // The four-cornered Quad has just added a, b, c and d in that order, so the last two are the far
  // edge.
  for (MeshVertex& vertex : std::span(mesh.vertices).last(2)) vertex.color = Pack(to);
}

void MeshBuilder::Pane(Vec3 foot, Vec2 size, Color bottom, Color top) {
  const Vec3 half(size.x / 2, 0, 0), up(0, size.y, 0);
  Quad(foot - half, foot + half, foot + half + up, foot - half + up, bottom, top);
}

void MeshBuilder::Facet(std::array<Vec3, 4> corners, Color color) {
  auto end = std::unique(corners.begin(), corners.end());
  // std::unique compares neighbours only, so the last corner is checked against the first here. If
  // fewer than three remain, Polygon draws nothing.
  if (*(end - 1) == corners.front()) --end;
  Polygon({corners.begin(), end}, color);
}

void MeshBuilder::Disc(Vec3 center, Vec3 normal, float radius, Color color, int sides) {
  const Quat facing = LookRotation(normal);
  std::vector<Vec3> corners;
  // Anticlockwise in x and y is clockwise when seen from the positive z side, which is turned
  // towards `normal`.
  for (int i = 0; i < sides; ++i) corners.push_back(center + facing * Vec3(Corner(i, sides) * radius, 0));
  Polygon(corners, color);
}

void MeshBuilder::Block(Vec3 min, Vec3 max, Color color, unsigned faces) {
  const Vec3 center = (min + max) / 2.f;
  const Vec2 size(max.x - min.x, max.z - min.z);
  Taper({center.x, min.y, center.z}, size, {center.x, max.y, center.z}, size, color, faces);
}

void MeshBuilder::Taper(Vec3 bottomCenter, Vec2 bottomSize, Vec3 topCenter, Vec2 topSize, Color color, unsigned faces) {
  // Clockwise from above, starting at the back on the left.
  const auto level = [](Vec3 center, Vec2 size) {
    const Vec3 across(size.x / 2, 0, 0), along(0, 0, size.y / 2);
    return std::array{center - across - along, center - across + along, center + across + along,
                      center + across - along};
  };
  const auto low = level(bottomCenter, bottomSize), high = level(topCenter, topSize);
  // In the order of the corners: wall i stands between corners i and i + 1.
  constexpr unsigned WALLS[] = {face::LEFT, face::FRONT, face::RIGHT, face::BACK};
  for (int i = 0; i < 4; ++i)
    if (faces & WALLS[i]) Facet({low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]}, color);
  if (faces & face::TOP) Facet(high, color);
  // Reversed, because it is seen from below.
  if (faces & face::BOTTOM) Facet({low[3], low[2], low[1], low[0]}, color);
}

void MeshBuilder::Extrude(std::span<const Vec2> profile, float left, float right, Color color) {
  std::vector<Vec3> leftSide;
  float area = 0;
  for (size_t i = 0; i < profile.size(); ++i) {
    const Vec2 point = profile[i], next = profile[(i + 1) % profile.size()];
    // Sums to twice the signed area. A positive sum means the points already run clockwise as seen
    // from the left: the square (0,0), (1,0), (1,1), (0,1) gives 2.
    area += point.x * next.y - next.x * point.y;
    leftSide.emplace_back(left, point.y, point.x);
  }
  if (area < 0) std::ranges::reverse(leftSide);
  Polygon(leftSide, color);

  const Vec3 across(right - left, 0, 0);
  std::vector<Vec3> rightSide;
  // Going backwards also puts the right side's corners in reverse, which is clockwise from that
  // side.
  for (size_t i = leftSide.size(); i-- > 0;) {
    const Vec3 point = leftSide[i], next = leftSide[(i + 1) % leftSide.size()];
    Quad(next, point, point + across, next + across, color);
    rightSide.push_back(point + across);
  }
  Polygon(rightSide, color);
}

void MeshBuilder::Tube(Vec3 start, Vec3 end, float radius, float endRadius, Color color, int sides) {
  // The ends must differ, or there is no direction to look along.
  const Quat along = LookRotation(end - start);
  for (int i = 0; i < sides; ++i) {
    const Vec3 a = along * Vec3(Corner(i, sides), 0), b = along * Vec3(Corner(i + 1, sides), 0);
    Facet({start + a * radius, start + b * radius, end + b * endRadius, end + a * endRadius}, color);
  }
}

void MeshBuilder::Cylinder(Vec3 start, Vec3 end, float radius, float endRadius, Color color, int sides) {
  Tube(start, end, radius, endRadius, color, sides);
  const Quat along = LookRotation(end - start);
  std::vector<Vec3> startCap, endCap;
  for (int i = 0; i < sides; ++i) {
    // Counts down so that this cap looks away from the rod.
    startCap.push_back(start + along * Vec3(Corner(sides - i, sides) * radius, 0));
    endCap.push_back(end + along * Vec3(Corner(i, sides) * endRadius, 0));
  }
  // At a tip the corners coincide, and a cap would add triangles without area.
  if (radius > 0) Polygon(startCap, color);
  if (endRadius > 0) Polygon(endCap, color);
}

// The outline's direction decides which way the faces look: going up, they look outwards.
void MeshBuilder::Lathe(Vec3 base, std::span<const Vec2> outline, Color color, int sides) {
  for (int i = 0; i < sides; ++i) {
    const Vec2 a = Corner(i + 1, sides), b = Corner(i, sides);
    const auto spun = [&](Vec2 point, Vec2 toward) {
      return base + Vec3(toward.x * point.x, point.y, toward.y * point.x);
    };
    for (size_t band = 1; band < outline.size(); ++band) {
      const Vec2 low = outline[band - 1], high = outline[band];
      Facet({spun(low, a), spun(low, b), spun(high, b), spun(high, a)}, color);
    }
  }
}

void MeshBuilder::Ball(Vec3 center, Vec3 radii, Color color, int sides, int bands) {
  // The poles are written out because the sine of a rounded pi is not exactly 0, and Facet drops a
  // corner only when it repeats exactly.
  std::vector<Vec2> outline{{0, -1}};
  for (int band = 1; band < bands; ++band) {
    const float angle = PI * static_cast<float>(band) / static_cast<float>(bands);
    outline.emplace_back(std::sin(angle), -std::cos(angle));
  }
  outline.emplace_back(0, 1);
  // Stretches the ball of radius 1 for as long as it lives, although nothing refers to it.
  const Space unit = At(center, NO_ROTATION, radii);
  Lathe({}, outline, color, sides);
}

void MeshBuilder::Ring(Vec3 center, float radius, float thickness, Color color, int segments, int sides) {
  std::vector<Vec2> outline;
  // One point more than there are sides, to close the outline on its first. It climbs on the
  // outside and descends on the inside, so both look away from the tyre's core.
  for (int i = 0; i <= sides; ++i) outline.push_back(Vec2(radius, 0) + Corner(i, sides) * (thickness / 2));
  const Space onEdge = At(center, Turn(0, 0, 90));
  Lathe({}, outline, color, segments);
}

void MeshBuilder::Append(const Mesh& other) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // The inverse transpose keeps normals at right angles to their faces under an uneven scale.
  // PackNormal restores their length.
  const glm::mat3 normalToMesh = glm::transpose(glm::inverse(glm::mat3(toMesh)));
  for (const MeshVertex& vertex : other.vertices) {
    const Vec3 normal(vertex.normal[0], vertex.normal[1], vertex.normal[2]);
    mesh.vertices.push_back({Placed(vertex.position), PackNormal(normalToMesh * normal), vertex.color});
  }
  for (const uint32_t index : other.indices) mesh.indices.push_back(first + index);
}

SharedMesh MeshBuilder::Build() {
  // Bounds are gathered here alone, so they are not up to date while shapes are being added.
  for (const MeshVertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

// Vectors, boxes and colours.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// An upright rectangle; y points up.
struct Box {
  // The lower left and upper right corners. Nothing puts them in order: a box whose `max` lies
  // below its `min` counts as empty.
  Vec2 min, max;

  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // The point at that fraction of the width and the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The edges belong to the box, so a point on an edge that two boxes share is in both.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Boxes that only touch do not overlap: 0 to 10 and 10 to 20 meet in 10 to 10, which is empty.
  bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }
  // For boxes that lie apart this is inside out, such as 20 to 10, which `IsEmpty` reports.
  Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Box Grown(float margin) const { return {min - margin, max + margin}; }

  bool operator==(const Box&) const = default;
};

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // 0xFF8000 gives 1, 128 / 255 and 0.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Shaded(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
  // A `t` of 0 gives this colour and 1 the other, opacity included; it is not clamped.
  constexpr Color Mixed(Color to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }

  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

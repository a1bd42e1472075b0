// Where a node lies in its parent: anchors, a pivot, an anchored position and a size. y points up.
#pragma once

#include <limits>
#include <optional>

#include "platform/geometry.h"

// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace anchor

inline constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, horizontal, vertical, vertical) {}
  constexpr Insets(float left, float right, float top, float bottom)
      : left(left), right(right), top(top), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
  Box Inside(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }

  float left, right, top, bottom;
};

// A 2D transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A transform that flattens everything has no inverse and gives the identity.
  Affine Inverse() const;
  // The upright box around the transformed one.
  Box Bounds(const Box& box) const;
};

struct Rect {
  // Pinned to one point of the parent by the same point of its own.
  static Rect At(Vec2 point, Vec2 position = {}, Vec2 size = {}) { return {point, point, point, position, size}; }
  static Rect Centered(Vec2 position, Vec2 size = {}) { return At(anchor::CENTER, position, size); }
  static Rect Sized(float width, float height) { return Centered({}, {width, height}); }
  static Rect Fill(Insets insets = {});
  // A share of the room that its row or column has left over.
  static Rect Grow(float share = 1, Vec2 size = {}) { return {.size = size, .grow = share}; }

  // The corners' offsets from the anchors. Setting one leaves the other where it is.
  Vec2 OffsetMin() const { return position - size * pivot; }
  Vec2 OffsetMax() const { return position + size * (1.f - pivot); }
  void SetOffsets(Vec2 min, Vec2 max);

  // The same rectangle, left alone by the row, column or grid that it is in.
  Rect Floating() const;

  // Whether the size on that axis (0 is x) is left to the content or to the parent's layout.
  bool IsAuto(int axis) const { return size[axis] == 0 && anchorMin[axis] == anchorMax[axis]; }

  Vec2 anchorMin = anchor::CENTER, anchorMax = anchor::CENTER;
  Vec2 pivot = anchor::CENTER;
  // Of the pivot, from the anchors. Inside a layout, an offset from the place that the layout gives.
  Vec2 position;
  // Added to the span of the anchors. 0 on an unstretched axis means: as the content or the parent's layout needs.
  Vec2 size;
  Vec2 scale{1, 1};
  // Degrees, anticlockwise.
  float rotation = 0;

  // Bounds on an automatic size.
  Vec2 minSize;
  float maxWidth = UNBOUNDED;
  float grow = 0;
  bool floating = false;
};

/*
 * Inverts and bounds 2D transforms, and turns corner offsets into a rect's stored position and
 * size.
 */
#include "engine/core/rect.h"

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // The origin is still zero here, so this call applies the inverse axes alone.
  inverse.origin = -inverse(origin);
  return inverse;
}

Box Affine::Bounds(const Box& box) const {
  const Vec2 size = box.Size();
  // Absolute values keep turned axes from cancelling out: a 4 by 2 box turned by 90 degrees gives
  // 2 by 4.
  return Box::Around((*this)(box.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Rect Rect::Fill(Insets insets) {
  Rect rect{.anchorMin = anchor::BOTTOM_LEFT, .anchorMax = anchor::TOP_RIGHT};
  rect.SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
  return rect;
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
  size = max - min;
  position = min + size * pivot;
}

Rect Rect::Floating() const {
  Rect copy = *this;
  copy.floating = true;
  return copy;
}

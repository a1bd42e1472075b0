// A cubic Bezier curve on the ground.
#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"

struct Curve {
  std::array<Vec2, 4> points;

  static Curve Line(Vec2 from, Vec2 to);

  Vec2 At(float t) const;
  Vec2 Tangent(float t) const;
  float Length() const;
  // The same curve, cut into equal parts of about that length.
  std::vector<Curve> Cut(float partLength) const;
};

/*
 * Evaluates, measures and cuts a cubic Bezier curve through its position and its derivative.
 */
#include "city/plan/curve.h"

#include <algorithm>
#include <cmath>

// With inner points at the thirds, a line is travelled at even speed.
Curve Curve::Line(Vec2 from, Vec2 to) { return {{from, glm::mix(from, to, 1 / 3.f), glm::mix(from, to, 2 / 3.f), to}}; }

Vec2 Curve::At(float t) const {
  const float u = 1 - t;
  return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

Vec2 Curve::Tangent(float t) const {
  const float u = 1 - t;
  return 3 * u * u * (points[1] - points[0]) + 6 * u * t * (points[2] - points[1]) +
         3 * t * t * (points[3] - points[2]);
}

float Curve::Length() const {
  constexpr int STEPS = 16;
  float length = 0;
  for (int step = 0; step < STEPS; ++step) length += glm::length(Tangent((step + 0.5f) / STEPS)) / STEPS;
  return length;
}

std::vector<Curve> Curve::Cut(float partLength) const {
  // Rounded, and at least one: 22 m cut by 3.9082 gives 6 parts of 3.67 m.
  const int count = std::max(1, static_cast<int>(std::lround(Length() / partLength)));
  const float span = 1.f / count;
  std::vector<Curve> parts;
  for (int part = 0; part < count; ++part) {
    const float from = part * span, to = (part + 1) * span;
    // Tangents shrink with the span of `t`, so each part lies exactly on the curve.
    parts.push_back({{At(from), At(from) + Tangent(from) * (span / 3), At(to) - Tangent(to) * (span / 3), At(to)}});
  }
  return parts;
}

/*
 * Keeps the steepest wall raised so far in each direction around the eye, and hides a box that
 * lies behind and below the walls in all the columns it touches. Walls count only for questions
 * asked after they are raised.
 */
#include "engine/spatial/horizon.h"

#include <numbers>

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

}  // namespace

float Horizon::DistanceOnGround(const Bounds& bounds) const { return bounds.DistanceTo({eye.x, bounds.min.y, eye.z}); }

Vec2 Horizon::ColumnsOf(const Bounds& bounds) const {
  const Box box{Flat(bounds.min - eye), Flat(bounds.max - eye)};
  // A box covers less than half a turn, so its outermost corners are found by comparing two at a time.
  const auto isLeftOf = [](Vec2 a, Vec2 b) { return a.x * b.y < a.y * b.x; };
  const auto [left, right] = std::minmax({box.min, box.max, box.At({0, 1}), box.At({1, 0})}, isLeftOf);
  const float first = std::atan2(left.x, left.y), last = std::atan2(right.x, right.y);
  // A box across the seam behind the eye, from 170 to -170 degrees, ends at 190 instead, so the
  // columns run on from 967 to 1081.
  return Vec2(first, last < first ? last + FULL_TURN : last) * (COLUMNS / FULL_TURN);
}

void Horizon::Raise(const Bounds& solid) {
  static const auto PER_METRE = [] {
    std::array<Vec2, COLUMNS> inverses;
    // Taking the middle of a column keeps sine and cosine off zero.
    for (int i = 0; i < COLUMNS; ++i)
      inverses[i] = 1.f / Vec2(std::sin((i + 0.5f) * FULL_TURN / COLUMNS), std::cos((i + 0.5f) * FULL_TURN / COLUMNS));
    return inverses;
  }();
  const float rise = solid.max.y - eye.y;
  if (rise <= 0 || DistanceOnGround(solid) == 0) return;
  // Rounding picks the columns whose middle is covered: 10.4 to 12.6 gives 10, 11 and 12.
  const glm::ivec2 span = glm::round(ColumnsOf(solid));
  for (int i = span.x; i < span.y; ++i) {
    const Vec2 perMetre = PER_METRE[Wrapped(i)];
    const Vec2 entries = glm::min(Flat(solid.min - eye) * perMetre, Flat(solid.max - eye) * perMetre);
    // The ray is over the box once it has entered both its x and its z range, hence the later
    // entry.
    const float distance = std::max(entries.x, entries.y);
    if (Column& column = columns[Wrapped(i)]; rise > column.slope * distance) column = {rise / distance, distance};
  }
}

bool Horizon::Hides(const Bounds& bounds) const {
  const float distance = DistanceOnGround(bounds);
  if (distance == 0) return false;
  const float slope = (bounds.max.y - eye.y) / distance;
  // A column was judged by its middle, so one more on each side must agree.
  const glm::ivec2 span = glm::floor(ColumnsOf(bounds));
  // An empty column has infinite distance, so it hides nothing.
  for (int i = span.x - 1; i <= span.y + 1; ++i)
    if (const Column& column = columns[Wrapped(i)]; column.distance >= distance || column.slope < slope) return false;
  return true;
}

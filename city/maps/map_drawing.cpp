/*
 * Turns the city's plan into a list of coloured convex outlines once, then paints them through a
 * changeable view. The constructor keeps the outlines in ground coordinates, stacked from the
 * widest area to the smallest. Draw copies each outline, moves it by the view and cuts it to the
 * widget's disc or rounded panel, so the maps can pan, turn and zoom by changing the view alone.
 */
#include "city/maps/map_drawing.h"

#include <cmath>

#include "engine/ui/painter.h"

namespace {

using Outline = std::vector<Vec2>;

constexpr Color LAND = Color::Hex(0xDDE6C8), SEA = Color::Hex(0x9BD3E8), STREET = Color::Hex(0xFFFFFF);
constexpr Color PARK = Color::Hex(0x86C46A);
// Indexed by the District's value, so the order must follow the enum, and a new district needs an
// entry here.
constexpr std::array DISTRICT_COLORS = {Color::Hex(0xF3B896), Color::Hex(0xA9C4E8), Color::Hex(0xC5DE94)};
constexpr float FAR = 1000, PANEL_RADIUS = 18;

// Walks the four corners anticlockwise from angle 0, a quarter turn each. When the radius is half
// the side, one corner ends where the next begins, and such repeated points are dropped: a disc
// with 12 steps yields 52 points, of which 48 stay.
Outline Rounded(const Box& box, float radius, int stepsPerCorner) {
  const Box inner = box.Grown(-radius);
  const std::array<Vec2, 4> centers = {inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= stepsPerCorner; ++step) {
      const float angle = glm::radians(90.f * (corner + static_cast<float>(step) / stepsPerCorner));
      const Vec2 point = centers[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius;
      if (outline.empty() || glm::distance(outline.back(), point) > 0.01f) outline.push_back(point);
    }
  }
  if (glm::distance(outline.front(), outline.back()) <= 0.01f) outline.pop_back();
  return outline;
}

// What is left of the shape inside a convex, anticlockwise frame.
Outline Clipped(Outline shape, const Outline& frame) {
  // Cuts the shape by one frame edge at a time, each pass working on what the last one left. An
  // inward normal gives every point a signed depth, and points at depth 0 or more are kept. The
  // result is empty if the shape lies wholly outside.
  Outline kept;
  for (size_t edge = 0; edge < frame.size() && !shape.empty(); ++edge) {
    const Vec2 inward = -RightOf(frame[(edge + 1) % frame.size()] - frame[edge]);
    kept.clear();
    for (size_t index = 0; index < shape.size(); ++index) {
      const Vec2 from = shape[index], to = shape[(index + 1) % shape.size()];
      const float fromDepth = glm::dot(from - frame[edge], inward), toDepth = glm::dot(to - frame[edge], inward);
      if (fromDepth >= 0) kept.push_back(from);
      // An edge that crosses the line adds the crossing point: depths 3 and -1 give 3 / 4, three
      // quarters of the way. The divisor cannot be zero, since one depth is negative and the other
      // is not.
      if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    shape.swap(kept);
  }
  return shape;
}

// The sea lies beyond the ring road wherever the harbour district reaches it.
Box SeaOf(const CityPlan& plan) {
  // Starts inside out, with the corners swapped, so that the first harbour block sets both of them
  // through min and max.
  Box sea{plan.bounds.max, plan.bounds.min};
  for (const CityPlan::Block& block : plan.blocks)
    if (block.district == District::Harbour)
      sea = {glm::min(sea.min, block.area.min), glm::max(sea.max, block.area.max)};
  sea = sea.Grown(StreetSection::BUILDING_LINE);
  const Box ring = plan.bounds.Grown(-StreetSection::BUILDING_LINE);
  for (int axis : {0, 1}) {
    // A side that reaches the ring road is pushed far out, so the sea runs on past the city; a
    // side that stops short of it stays where the district ends.
    if (sea.min[axis] <= ring.min[axis]) sea.min[axis] -= FAR;
    if (sea.max[axis] >= ring.max[axis]) sea.max[axis] += FAR;
  }
  return sea;
}

}  // namespace

Color ColorOf(District district) { return DISTRICT_COLORS[static_cast<int>(district)]; }

MapDrawing::MapDrawing(const CityPlan& plan, bool isRound) : isRound(isRound) {
  using StreetSection::PAVEMENT_WIDTH;
  const auto add = [this](const Box& area, Color color) {
    patches.push_back({Rounded(area, PAVEMENT_WIDTH, 3), color});
  };
  // Later patches cover earlier ones, so the order is the picture: the city's land hides the sea
  // within the bounds, streets cover all of it but a rim one pavement wide, then come the blocks
  // and last the plots.
  add(plan.bounds.Grown(FAR), LAND);
  add(SeaOf(plan), SEA);
  add(plan.bounds, LAND);
  add(plan.bounds.Grown(-PAVEMENT_WIDTH), STREET);
  for (const CityPlan::Block& block : plan.blocks)
    add(block.area.Grown(PAVEMENT_WIDTH), block.isPark ? PARK : ColorOf(block.district));
  for (const CityPlan::Place& place : plan.places)
    add(place.plot, ColorOf(plan.blocks[place.block].district).Shaded(0.86f));
}

void MapDrawing::Draw(Painter& painter, const Box& box) const {
  // The disc's radius is half the width, so a round map needs a square box.
  const Outline frame = isRound ? Rounded(box, box.Size().x / 2, 12) : Rounded(box, PANEL_RADIUS, 4);
  for (const Patch& patch : patches) {
    // A copy, because the stored outline must stay in ground coordinates for the next frame's
    // view.
    Outline shape = patch.outline;
    for (Vec2& point : shape) point = view(point);
    painter.FillPolygon(Clipped(std::move(shape), frame), patch.color);
  }
}

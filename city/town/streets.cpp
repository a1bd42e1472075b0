/*
 * Lays one sheet of asphalt under the whole plan, then paints each junction and each street on it,
 * every one as a site of its own that is finished before the next begins. Paint lies in thin
 * layers, with lane colour in the first coat and lines in the second, so that lines win over
 * colour and both over asphalt. Streets are painted in their own space, junctions mostly in city
 * coordinates.
 */
#include "city/town/streets.h"

#include "city/town/frontage.h"
#include "city/town/parts/furniture.h"
#include "city/town/parts/paints.h"

namespace town {
namespace {

using namespace StreetSection;

constexpr Color ASPHALT = Color::Hex(0x7D838E), CYCLE_PAINT = Color::Hex(0x62AB9C), LINE = Color::Hex(0xF7F3E8);
constexpr Color BOX_LINE = Color::Hex(0xEFCB62);
// Heights of the coats of paint.
constexpr float FIRST_COAT = 0.012, SECOND_COAT = 0.024;
// From the end of a street to where its lanes are marked.
constexpr float CROSSING_ROOM = 4;
constexpr float CYCLE_WIDTH = KERB - CYCLE_LANE_EDGE, LINE_WIDTH = 0.17;

// Takes points on the plan and lays the patch around their middle, turned along the stroke. The
// two points have to differ, as the turn comes from the direction between them.
void Stroke(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, Color color) {
  const auto along = mesh.At(InWorld((from + to) / 2.f, SECOND_COAT), LookRotation(InWorld(to - from)));
  mesh.Patch({}, {width, glm::distance(from, to)}, color);
}

// Drawn long, as road signs are, to look right from the saddle.
void BicycleSymbol(MeshBuilder& mesh, Vec3 center, float heading) {
  const auto space = mesh.At(center, Turn(heading), {1, 1, 2});
  for (const float side : BOTH_SIDES) {
    // A wheel is a light disc with a smaller one in the lane's colour 0.006 above it, so it looks
    // like a ring only on cycle paint.
    mesh.Disc({side * 0.38, SECOND_COAT, 0}, axis::UP, 0.28, LINE);
    mesh.Disc({side * 0.38, SECOND_COAT + 0.006, 0}, axis::UP, 0.21, CYCLE_PAINT);
  }
  // `Stroke` adds the second coat's height itself. The extra 0.012 brings the frame to 0.036,
  // above the wheels' inner discs at 0.03.
  const auto above = mesh.At({0, 0.012, 0});
  const Vec2 frame[] = {{-0.2, 0.52}, {-0.03, 0}, {-0.38, 0}, {-0.16, 0.38}, {0.24, 0.38}, {-0.03, 0}};
  for (size_t i = 1; i < std::size(frame); ++i) Stroke(mesh, frame[i - 1], frame[i], 0.055, LINE);
  Stroke(mesh, {0.38, 0}, {0.2, 0.56}, 0.055, LINE);
}

// These work in the space of a street: its middle at the origin, running along z.
void PaintCycleLane(Site& site, float side, float length) {
  site.ground.Patch({side * CYCLE_LANE, FIRST_COAT, 0}, {CYCLE_WIDTH, length}, CYCLE_PAINT);
  site.marks.Patch({side * CYCLE_LANE_EDGE, SECOND_COAT, 0}, {LINE_WIDTH, length}, LINE);
}

// `length` has to exceed twice the room for the crossings. A street of 60 keeps 52 for its lanes,
// where the dashes come to 9, about 5.8 apart.
void PaintLanes(Site& site, float length) {
  const float marked = length - 2 * CROSSING_ROOM;
  for (const float side : BOTH_SIDES) {
    PaintCycleLane(site, side, marked);
    for (const float z : Spread(marked, 2)) BicycleSymbol(site.marks, {side * CYCLE_LANE, 0, z}, z < 0 ? 0 : 180);
  }
  for (const float z : SpreadEvery(marked, 5.5)) site.marks.Patch({0, SECOND_COAT, z}, {LINE_WIDTH, 2.6}, LINE);
  // With 0.4 of the marked length as its limit, the manhole stays clear of the crossings.
  const Vec3 manhole{site.random.Pick(BOTH_SIDES) * CAR_LANE, FIRST_COAT, site.random.Between(-0.4, 0.4) * marked};
  site.marks.Disc(manhole, axis::UP, 0.45, ASPHALT.Shaded(0.84));
}

void PaintCrossing(Site& site, float z) {
  for (const float x : Spread(2 * KERB - 0.4f, 11)) site.marks.Patch({x, SECOND_COAT, z}, {0.6, 2.8}, LINE);
}

void HangGarlands(Site& site, const CityPlan& plan, const CityPlan::Street& street) {
  const Vec2 middle = (street.start + street.end) / 2.f, along = DirectionOf(street.direction);
  const District district = DistrictAt(plan, middle);
  // Chance is not drawn at all in the gardens, as the first test already decides.
  if (district == District::Gardens || !site.random.Chance(0.8)) return;
  for (const float z : Spread(street.Length() + 4, 3)) {
    // `z` runs along the street, so it is turned back into a point of the city before it is
    // compared with the places.
    if (IsNearPlace(plan, middle + along * z, BUILDING_LINE + 7)) continue;
    HangGarland(site, district == District::OldTown ? Garland::Lanterns : Garland::Pennants, {0, PAVEMENT_HEIGHT, z},
                2 * KERB + 0.8f);
  }
}

void BuildStreet(Node& parent, const CityPlan& plan, const CityPlan::Street& street) {
  const Vec2 middle = (street.start + street.end) / 2.f;
  Site site(parent, "Street", middle);
  // The space has to live until everything is painted, because lanes, crossings and garlands are
  // all given in the street's own coordinates.
  const auto space = site.At(InWorld(middle), HeadingOf(street.direction));
  PaintLanes(site, street.Length());
  // A crossing lies in the middle of the room left for it: 28 from the middle of a street of 60,
  // which ends at 30.
  for (const float end : BOTH_SIDES) PaintCrossing(site, end * (street.Length() - CROSSING_ROOM) / 2);
  HangGarlands(site, plan, street);
  site.Finish();
}

void PaintYellowBox(Site& site, Vec2 center) {
  constexpr float REACH = CYCLE_LANE_EDGE;
  for (const Compass side : COMPASS) {
    // `across` is as long as `out`, so their sum is a corner. Each turn of the loop draws one side
    // and one spoke from the center, which makes a square with both diagonals.
    const Vec2 out = DirectionOf(side) * REACH, across = RightOf(out);
    Stroke(site.marks, center + out - across, center + out + across, LINE_WIDTH, BOX_LINE);
    Stroke(site.marks, center, center + out + across, LINE_WIDTH, BOX_LINE);
  }
}

// Both cycle lanes and the centre line curve round the corner of the block on the inside of the bend.
void PaintBend(Site& site, Vec2 center, Compass firstArm) {
  constexpr int STEPS = 9;
  // The pivot is the corner of the block between the two arms. Seen from there, the quarter circle
  // starts opposite the first arm, and offset 0 meets the centre lines of both streets.
  const Vec2 pivot = center + (DirectionOf(firstArm) + DirectionOf(Turned(firstArm, 1))) * BUILDING_LINE;
  const auto space = site.At(InWorld(pivot), HeadingOf(Opposite(firstArm)));
  for (int i = 0; i < STEPS; ++i) {
    const auto arc = [&](MeshBuilder& mesh, float offset, float width, float height, Color color) {
      const Vec3 a = DirectionOf(90.f * i / STEPS), b = DirectionOf(90.f * (i + 1) / STEPS), up(0, height, 0);
      const float inner = BUILDING_LINE + offset - width / 2, outer = inner + width;
      mesh.Quad(a * inner + up, a * outer + up, b * outer + up, b * inner + up, color);
    };
    for (const float side : BOTH_SIDES) {
      arc(site.ground, side * CYCLE_LANE, CYCLE_WIDTH, FIRST_COAT, CYCLE_PAINT);
      arc(site.marks, side * CYCLE_LANE_EDGE, LINE_WIDTH, SECOND_COAT, LINE);
    }
    // Steps 1, 4 and 7 of the nine are painted, which gives dashes of 10 degrees with gaps of 20.
    if (i % 3 == 1) arc(site.marks, 0, LINE_WIDTH, SECOND_COAT, LINE);
  }
}

void PaintJunction(Node& parent, const CityPlan::Junction& junction) {
  Site site(parent, "Junction", junction.center);
  const auto has = [&](Compass side) { return junction.Arm(side).has_value(); };
  const auto arms = std::ranges::count_if(COMPASS, has);
  if (arms == 4) PaintYellowBox(site, junction.center);
  for (const Compass side : COMPASS) {
    // In a bend this holds for just one side, the first of the two neighbouring arms. A street
    // that runs straight through has two arms as well, but they are not neighbours.
    if (arms == 2 && has(side) && has(Turned(side, 1))) PaintBend(site, junction.center, side);
    // A closed side between two open ones gets its cycle lane carried past the junction: once
    // where three arms meet, and on both sides where a street runs straight through.
    if (!has(side) && has(Turned(side, 1)) && has(Turned(side, -1))) {
      // Looking along this heading, the closed side is on the right, which is side 1 for
      // `PaintCycleLane`.
      const auto alongKerb = site.At(InWorld(junction.center), HeadingOf(Turned(side, -1)));
      PaintCycleLane(site, 1, 2 * BUILDING_LINE);
    }
  }
  site.Finish();
}

}  // namespace

void BuildStreets(Node& parent, const CityPlan& plan) {
  Site road(parent, "Road", {});
  road.ground.Patch(InWorld(plan.bounds.Center()), plan.bounds.Size(), ASPHALT);
  road.Finish();
  for (const CityPlan::Junction& junction : plan.junctions) PaintJunction(parent, junction);
  for (const CityPlan::Street& street : plan.streets) BuildStreet(parent, plan, street);
}

}  // namespace town

#include "city/town/streets.h"

#include "city/town/frontage.h"
#include "city/town/furniture.h"
#include "city/town/paints.h"

namespace town {
namespace {

using namespace StreetSection;

constexpr Color ASPHALT = Color::Hex(0x7D838E), CYCLE_PAINT = Color::Hex(0x62AB9C), LINE = Color::Hex(0xF7F3E8);
constexpr Color BOX_LINE = Color::Hex(0xEFCB62);
// Heights of the coats of paint.
constexpr float FIRST_COAT = 0.012, SECOND_COAT = 0.024;
// From the end of a street to where its lanes are marked.
constexpr float CROSSING_ROOM = 4;

void Stroke(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, Color color) {
  const auto along = mesh.At(InWorld((from + to) / 2.f, SECOND_COAT), LookRotation(InWorld(to - from)));
  mesh.Patch({}, {width, glm::distance(from, to)}, color);
}

// Drawn long, as road signs are, to look right from the saddle.
void BicycleSymbol(MeshBuilder& mesh, Vec3 center, float heading) {
  const auto space = mesh.At(center, Turn(heading), {1, 1, 2});
  for (const float side : BOTH_SIDES) {
    mesh.Disc({side * 0.38, SECOND_COAT, 0}, axis::UP, 0.28, LINE);
    mesh.Disc({side * 0.38, SECOND_COAT + 0.006, 0}, axis::UP, 0.21, CYCLE_PAINT);
  }
  const auto above = mesh.At({0, 0.012, 0});
  const Vec2 frame[] = {{-0.2, 0.52}, {-0.03, 0}, {-0.38, 0}, {-0.16, 0.38}, {0.24, 0.38}, {-0.03, 0}};
  for (size_t i = 1; i < std::size(frame); ++i) Stroke(mesh, frame[i - 1], frame[i], 0.055, LINE);
  Stroke(mesh, {0.38, 0}, {0.2, 0.56}, 0.055, LINE);
}

// These work in the space of a street: its middle at the origin, running along z.
void PaintLanes(Site& site, float length) {
  const float marked = length - 2 * CROSSING_ROOM;
  for (const float side : BOTH_SIDES) {
    site.ground.Patch({side * (CYCLE_LANE_EDGE + KERB) / 2, FIRST_COAT, 0}, {KERB - CYCLE_LANE_EDGE, marked},
                      CYCLE_PAINT);
    site.marks.Patch({side * CYCLE_LANE_EDGE, SECOND_COAT, 0}, {0.16, marked}, LINE);
    for (const float z : Spread(marked, 2)) BicycleSymbol(site.marks, {side * CYCLE_LANE, 0, z}, z < 0 ? 0 : 180);
  }
  for (const float z : SpreadEvery(marked, 5.5)) site.marks.Patch({0, SECOND_COAT, z}, {0.18, 2.6}, LINE);
  const Vec3 manhole{site.random.Pick(BOTH_SIDES) * CAR_LANE, FIRST_COAT, site.random.Between(-0.4, 0.4) * marked};
  site.marks.Disc(manhole, axis::UP, 0.45, ASPHALT.Shaded(0.84));
}

void PaintCrossing(Site& site, float z) {
  for (const float x : Spread(2 * KERB - 0.4f, 11)) site.marks.Patch({x, SECOND_COAT, z}, {0.6, 2.8}, LINE);
}

void HangGarlands(Site& site, const CityPlan& plan, const CityPlan::Street& street) {
  const Vec2 middle = (street.start + street.end) / 2.f, along = DirectionOf(street.direction);
  const District district = DistrictAt(plan, middle);
  if (district == District::Gardens || !site.random.Chance(0.7)) return;
  for (const float z : Spread(street.Length(), 3)) {
    if (IsNearPlace(plan, middle + along * z, BUILDING_LINE + 16)) continue;
    HangGarland(site, district == District::OldTown ? Garland::Lanterns : Garland::Pennants,
                {0, PAVEMENT_HEIGHT, z + 2}, 2 * KERB + 0.8f);
  }
}

void BuildStreet(Node& parent, const CityPlan& plan, const CityPlan::Street& street) {
  const Vec2 middle = (street.start + street.end) / 2.f;
  Site site(parent, "Street", middle);
  const auto space = site.At(InWorld(middle), HeadingOf(street.direction));
  PaintLanes(site, street.Length());
  for (const float end : BOTH_SIDES) PaintCrossing(site, end * (street.Length() - CROSSING_ROOM + 0.4f) / 2);
  HangGarlands(site, plan, street);
  site.Finish();
}

void PaintYellowBox(Site& site, Vec2 center) {
  constexpr float REACH = CYCLE_LANE_EDGE;
  for (const Compass side : COMPASS) {
    const Vec2 out = DirectionOf(side) * REACH, across = RightOf(out);
    Stroke(site.marks, center + out - across, center + out + across, 0.16, BOX_LINE);
    Stroke(site.marks, center, center + out + across, 0.16, BOX_LINE);
  }
}

}  // namespace

void BuildStreets(Node& parent, const CityPlan& plan) {
  Site road(parent, "Road", {});
  road.ground.Patch(InWorld(plan.bounds.Center()), plan.bounds.Size(), ASPHALT);
  for (const CityPlan::Junction& junction : plan.junctions)
    if (std::ranges::all_of(COMPASS, [&](Compass side) { return junction.Arm(side).has_value(); }))
      PaintYellowBox(road, junction.center);
  road.Finish();
  for (const CityPlan::Street& street : plan.streets) BuildStreet(parent, plan, street);
}

}  // namespace town

/*
 * Surrounds the city with the far side of its ring road and the land or sea beyond.
 * `BuildOutskirts` tries the sides of each block, and `EdgeBeside` yields an edge only where the
 * plan ends across the street. `BuildEdge` then fills two sites: the roadside, with pavement, kerb
 * and a strip that depends on the district, and the scenery behind it. An edge looks back at the
 * city, so negative z leads outward.
 */
#include "city/town/outskirts.h"

#include "city/town/frontage.h"
#include "city/town/houses.h"
#include "city/town/parts/furniture.h"
#include "city/town/parts/paints.h"

namespace town {
namespace {

using namespace paint;
using namespace StreetSection;

// Land and sea reach farther than a camera sees.
constexpr float HORIZON = 600;
constexpr float SEA_LEVEL = -1.1;
constexpr float QUAY_WIDTH = 1.5;
constexpr float DISTANT_REACH = 2;

// The far side of the ring road from one block. It reaches to the middle of the streets that end beside the block.
struct Edge {
  Frontage frontage;
  // Whether it ends, at its least and at its greatest x, in a corner of the city.
  std::array<bool, 2> atCorner;
};

// Probes one unit past the far side of the street, and past the cross streets at both ends, to
// learn where the city stops.
std::optional<Edge> EdgeBeside(const CityPlan& plan, const CityPlan::Block& block, Compass side) {
  const Frontage inner = Frontage::Of(block, side);
  const auto isOutside = [&](Vec2 local) { return !plan.bounds.Contains(inner.ToGround(local)); };
  const float acrossStreet = 2 * BUILDING_LINE;
  if (!isOutside({0, acrossStreet + 1})) return std::nullopt;

  const float beyond = inner.length / 2 + acrossStreet + 1;
  const bool cornerLeft = isOutside({-beyond, 0}), cornerRight = isOutside({beyond, 0});
  // At a corner the edge takes in the whole cross street; elsewhere it stops at the middle, where
  // the neighbour's edge begins.
  const float left = cornerLeft ? acrossStreet : BUILDING_LINE, right = cornerRight ? acrossStreet : BUILDING_LINE;
  // With an inner length of 40, a building line of 10 and a corner on the left, the edge runs from
  // -40 to 30: length 70, middle -5. It faces the other way, so x is mirrored and the two corner
  // flags swap.
  return Edge{
      {inner.ToGround({(right - left) / 2, acrossStreet}), Opposite(side), inner.length + left + right, block.district},
      {cornerRight, cornerLeft}};
}

void Boat(Site& site, Vec3 where, float heading, bool hasSail) {
  const auto space = site.At(where, heading, site.random.Between(1, 1.4));
  const Color color = site.random.Pick(BRIGHT);
  site.body.Taper({}, {1.6, 5}, {0, 1, 0}, {2.5, 6}, hasSail ? PLASTER : color);
  site.body.Taper({0, 0, 2.5}, {1.6, 0.1}, {0, 1.15, 3.6}, {0.7, 2}, hasSail ? PLASTER : color);
  if (hasSail) {
    site.body.Extrude(std::array<Vec2, 3>{{{0.4, 1.6}, {-3, 1.7}, {0.4, 8.5}}}, -0.04, 0.04, PLASTER);
    site.body.Extrude(std::array<Vec2, 3>{{{0.7, 1.5}, {4, 1.4}, {0.7, 7.4}}}, -0.04, 0.04, color);
    return;
  }
  site.body.Slab({0, 1, -0.6}, {1.8, 1.3, 3}, PLASTER);
  site.skin.Slab({0, 1.5, -0.6}, {1.86, 0.55, 2.6}, GLASS, face::SIDES);
  site.body.Taper({0, 2.3, -0.6}, {2.3, 3.7}, {0, 2.7, -0.6}, {1, 3.2}, RED);
}

void Lighthouse(Site& site, Vec3 foot) {
  const auto space = site.At(foot);
  site.body.Ball({}, {11, 3, 9}, STONE.Shaded(0.8), 7, 4);
  constexpr int BANDS = 5;
  // Each band starts at the height and radius where the last one ended. The fifth ends at 2 + 3.6
  // * 5 = 20, where the gallery sits.
  for (int i = 0; i < BANDS; ++i)
    site.body.Tube({0, 2 + 3.6 * i, 0}, {0, 5.6 + 3.6 * i, 0}, 3 - 0.25f * i, 2.75f - 0.25f * i, i % 2 ? RED : PLASTER,
                   10);
  site.body.Cylinder({0, 20, 0}, {0, 20.6, 0}, 2.6, 2.6, IRON, 10);
  site.body.Tube({0, 20.6, 0}, {0, 22.8, 0}, 1.4, 1.4, YELLOW, 8);
  site.body.Cylinder({0, 22.8, 0}, {0, 25, 0}, 2.1, 0, RED);
}

void Island(Site& site, Vec3 center) {
  site.body.Ball(center, {24, 1.2, 15}, SAND, 9, 4);
  site.body.Ball(center, {17, 5, 10}, LEAF, 7, 4);
  for (const float x : Spread(34, 4)) Plant(site, Tree::Palm, center + Vec3(x, 0.5, site.random.Between(7, 10)), 1.3);
}

// `reach` is the stretch of x that the land or the sea covers.
void BuildSea(Site& site, const Edge& edge, Vec2 reach) {
  constexpr float SHALLOWS = 70;
  const float length = edge.frontage.length;
  site.ground.Block({reach.x, SEA_LEVEL, -HORIZON}, {reach.y, SEA_LEVEL, 0}, WATER.Mixed(BLUE, 0.3), face::TOP);
  for (int i = 0; i < 40; ++i) {
    const Vec3 crest{site.random.Between(-0.5, 0.5) * length, SEA_LEVEL + 0.03, -site.random.Between(6, SHALLOWS)};
    site.marks.Patch(crest, {site.random.Between(1.5, 4), 0.3}, WATER.Mixed(WHITE, 0.55));
  }
  for (const float x : Spread(length, 3)) {
    const float out = site.random.Between(8, 80);
    // Boats farther out than 30 carry sails. Headings within 30 degrees of 90 keep them roughly
    // along the shore.
    Boat(site, {x, SEA_LEVEL, -out}, 90 + site.random.Between(-30, 30), out > 30);
  }
  // `facing` points at the city, so North means the southern shore. Testing it gives a corner one
  // lighthouse rather than one from each of its two edges.
  if (edge.atCorner[0] && edge.frontage.facing == Compass::North) Lighthouse(site, {-length / 2 - 30, SEA_LEVEL, -12});
  if (edge.atCorner[1] && edge.frontage.facing == Compass::North) Lighthouse(site, {length / 2 + 30, SEA_LEVEL, -12});
  if (site.random.Chance(0.6)) Island(site, {0, SEA_LEVEL, -site.random.Between(110, 170)});
}

void BuildLand(Site& site, const Edge& edge, Vec2 reach) {
  const float length = edge.frontage.length;
  site.ground.Block({reach.x, SEA_LEVEL, -HORIZON}, {reach.y, 0, 0}, GRASS, face::TOP | face::LEFT | face::RIGHT);
  // Past a corner `reach` may run on for 600, so trees stop 30 beyond the edge. A length of 70
  // with reach -35 to 635 gives a wood from -35 to 65.
  const Vec2 wood = glm::clamp(reach, -length / 2 - 30, length / 2 + 30);
  for (const float row : {19.f, 30.f})
    for (const float x : SpreadEvery(wood.y - wood.x, 11))
      DistantTree(site, {(wood.x + wood.y) / 2 + x + site.random.Between(-3, 3), 0, -row - site.random.Between(0, 6)},
                  site.random.Between(1.2, 1.9));
  for (const float x : SpreadEvery(length, 48)) {
    const auto plot = site.At({x, 0, -site.random.Between(52, 90)});
    ApartmentBlock(site, {site.random.Between(22, 32), 12}, site.random.Range(9, 19));
  }
}

void BuildRoadside(Site& site, const Frontage& frontage) {
  const float half = frontage.length / 2;
  // There is no default, so a new district gets no roadside until it has a case here.
  switch (frontage.district) {
    case District::OldTown:
      site.ground.Patch({0, 0.01, -1}, {frontage.length, 2}, StyleOf(frontage.district).yard);
      return BuildRow(site, frontage, -half, half, {true, true});
    case District::Harbour:
      site.ground.Slab({0, SEA_LEVEL, -QUAY_WIDTH / 2}, {frontage.length, -SEA_LEVEL, QUAY_WIDTH}, STONE);
      return Railing(site, {0, 0, -0.3}, frontage.length, PLASTER);
    case District::Gardens: return PlantGarden(site, frontage, -half, half);
  }
}

void BuildEdge(Node& parent, const CityPlan& plan, const Edge& edge) {
  const Frontage& frontage = edge.frontage;
  const float half = frontage.length / 2;
  // The corners belong to the northern and the southern edge.
  const bool ownsCorners = frontage.facing == Compass::North || frontage.facing == Compass::South;
  // Moves only the ends that lie in a corner; a negative value pulls them in.
  const auto stretch = [&](float pastCorner) {
    return Vec2(-half - (edge.atCorner[0] ? pastCorner : 0), half + (edge.atCorner[1] ? pastCorner : 0));
  };

  Site roadside(parent, "Roadside", frontage.middle);
  const auto nearSpace = frontage.Enter(roadside);
  // The other two edges stop a pavement's width short, so pavements don't overlap in a corner.
  // Kerb furniture stops short on all edges.
  const Vec2 paved = stretch(ownsCorners ? 0 : -PAVEMENT_WIDTH), furnished = stretch(-PAVEMENT_WIDTH);
  LayPavement(roadside, frontage, paved.x, paved.y);
  FurnishKerb(roadside, plan, frontage, furnished.x, furnished.y);
  BuildRoadside(roadside, frontage);
  roadside.Finish();

  // The scenery still uses the frontage's coordinates, as `Enter` shows; past corners only the
  // owning edges stretch it to the horizon, so land and sea aren't laid twice there.
  Site beyond(parent, "Beyond", frontage.ToGround({0, -HOUSE_DEPTH}), DISTANT_REACH);
  const auto farSpace = frontage.Enter(beyond);
  (frontage.district == District::Harbour ? BuildSea : BuildLand)(beyond, edge, stretch(ownsCorners ? HORIZON : 0));
  beyond.Finish();
}

}  // namespace

void BuildOutskirts(Node& parent, const CityPlan& plan) {
  for (const CityPlan::Block& block : plan.blocks)
    for (const Compass side : COMPASS)
      if (const auto edge = EdgeBeside(plan, block, side)) BuildEdge(parent, plan, *edge);
}

}  // namespace town

/*
 * Models trees, bushes and flowers from simple shapes whose size, tilt and shade vary with the
 * site's random numbers. Plant opens a turned and scaled space and hands over to the function for
 * that kind of tree, which builds around the origin. Leafy masses come from Clump and single
 * flowers from Blossom. The draws share one sequence, so adding or moving one changes what is
 * built after it on the same site.
 */
#include "city/town/parts/plants.h"

#include "city/town/parts/paints.h"

namespace town {
namespace {

using namespace paint;

// Tilted at random, so that no two show the same facets.
void Clump(MeshBuilder& mesh, Random& random, Vec3 center, Vec3 radii, Color color, int sides = 6, int bands = 3) {
  // The squash is the outer space, so the ball is tilted first and flattened afterwards: the
  // facets vary while the clump stays level and keeps its radii. The other way round would tip the
  // whole shape.
  const auto squashed = mesh.At(center, NO_ROTATION, radii);
  const float heading = random.Between(0, 360), pitch = random.Between(-25, 25);
  const auto tilted = mesh.At({}, Turn(heading, pitch));
  mesh.Ball({}, Vec3(1), color.Shaded(random.Between(0.93, 1.07)), sides, bands);
}

void Broadleaf(Site& site, Color top, Color lower) {
  const Vec3 fork(0.1, 3.1, 0);
  site.props.Tube({}, fork, 0.2, 0.14, BARK);
  Clump(site.props, site.random, {0, 6.5, 0}, {2.2, 1.5, 2.2}, top, 7, 4);
  for (int bough = 0; bough < 3; ++bough) {
    const Vec3 end = DirectionOf(120.f * bough) * 1.45f + Vec3(0, site.random.Between(5.1, 5.7), 0);
    site.props.Tube(fork - Vec3(0, 0.2, 0), end, 0.12, 0.06, BARK, 3);
    Clump(site.props, site.random, end, {1.65, 1.1, 1.65}, bough == 0 ? lower.Mixed(top, 0.6) : lower, 5, 4);
  }
}

void Frond(MeshBuilder& mesh, Color color) {
  const Vec3 root, knee(0, 0.75, 1.4), tip(0, -0.55, 3.1);
  for (const float side : BOTH_SIDES) {
    const Vec3 edge(side * 0.55, 0.35, 1.55);
    for (const Vec3& end : {root, tip}) {
      // The same triangle follows in the opposite corner order, so that the leaf shows from above
      // and below.
      mesh.Triangle(end, knee, edge, color);
      mesh.Triangle(end, edge, knee, color);
    }
  }
}

void Palm(Site& site) {
  const Vec3 bend(0.12, 3.4, 0), crown(0.6, site.random.Between(6.6, 7.8), 0);
  const Color trunk = BARK.Mixed(SAND, 0.4);
  site.props.Tube({}, bend, 0.19, 0.14, trunk);
  site.props.Tube(bend, crown, 0.14, 0.11, trunk);
  constexpr int FRONDS = 9;
  for (int i = 0; i < FRONDS; ++i) {
    // Odd fronds pitch around 14 and even ones around -20, which sorts them into two tiers; the
    // darker green goes with the odd tier.
    const float droop = (i % 2 ? 14 : -20) + site.random.Between(-8, 8);
    const auto frond = site.props.At(crown, Turn(360.f * i / FRONDS, droop));
    Frond(site.props, i % 2 ? DARK_LEAF : LEAF);
  }
  site.trim.Ball(crown - Vec3(0, 0.2, 0), {0.38, 0.3, 0.38}, WOOD, 5, 3);
}

void Cypress(Site& site) {
  site.props.Tube({}, {0, 1, 0}, 0.14, 0.12, BARK, 4);
  // Pairs of radius and height. A radius of 0 at both ends closes the shape, and it starts below
  // the top of the trunk.
  const Vec2 outline[] = {{0, 0.7}, {0.85, 1.3}, {0.95, 2.8}, {0.55, 4.8}, {0, 6.4}};
  site.props.Lathe({}, outline, DARK_LEAF.Shaded(site.random.Between(0.9, 1.05)), 6);
}

void Blossom(Site& site, Vec3 center, float radius, Color color) {
  const Vec2 outline[] = {{radius, -radius * 0.4}, {0, radius * 0.6}};
  site.trim.Lathe(center, outline, color, 5);
}

}  // namespace

void Plant(Site& site, Tree tree, Vec3 foot, float scale) {
  // Drawn in its own statement, since C++ doesn't fix the order in which arguments are evaluated.
  const float heading = site.random.Between(0, 360);
  const auto space = site.At(foot, heading, scale * site.random.Between(0.95, 1.12));
  switch (tree) {
    case Tree::Shade: return Broadleaf(site, Color::Hex(0x7CC25A), LEAF);
    case Tree::Flame: return Broadleaf(site, Color::Hex(0xF2703F), Color::Hex(0x6DB254));
    case Tree::Trumpet: return Broadleaf(site, Color::Hex(0xFCC0D4), Color::Hex(0xF7A3C0));
    case Tree::Golden: return Broadleaf(site, Color::Hex(0xFAD24E), Color::Hex(0x9CC653));
    case Tree::Palm: return Palm(site);
    case Tree::Cypress: return Cypress(site);
  }
}

void DistantTree(Site& site, Vec3 foot, float scale) {
  const auto space = site.At(foot, 0, scale);
  // Built in body, which has no range limit, unlike the props of the nearer trees.
  site.body.Tube({}, {0, 3, 0}, 0.3, 0.25, BARK, 3);
  Clump(site.body, site.random, {0, 4.6, 0}, {3.3, 2.8, 3.3}, LEAF.Mixed(DARK_LEAF, site.random.Value()), 6, 4);
}

void Bush(Site& site, Vec3 foot, float radius, bool inBloom) {
  const Vec3 center = foot + Vec3(0, radius * 0.55, 0), radii(radius, radius * 0.85, radius);
  Clump(site.props, site.random, center, radii, LEAF, 6, 4);
  if (!inBloom) return;
  const Color color = site.random.Pick(BLOSSOM);
  for (int i = 0; i < 7; ++i) {
    // Steps of 137 degrees spread the flowers without lining them up: the seven headings, 0, 137,
    // 274, 51, 188, 325 and 102, stay at least 35 apart.
    const Vec3 outward = Turn(137.f * i, site.random.Between(-65, -5)) * axis::FORWARD;
    Blossom(site, center + outward * radii * 0.95f, 0.17, color);
  }
}

void Hedge(Site& site, Vec3 foot, float length) {
  site.props.Slab(foot, {length, 0.75, 0.8}, DARK_LEAF, face::SIDES);
  site.props.Taper(foot + Vec3(0, 0.75, 0), {length, 0.8}, foot + Vec3(0, 0.98, 0), {length - 0.3, 0.45}, LEAF,
                   face::SIDES | face::TOP);
}

void FlowerBed(Site& site, Vec3 center, Vec2 size, Color blossom) {
  site.skin.Slab(center, {size.x, 0.16, size.y}, STONE);
  site.skin.Taper(center + Vec3(0, 0.16, 0), size - 0.16f, center + Vec3(0, 0.4, 0), size - 0.4f, DARK_LEAF,
                  face::SIDES | face::TOP);
  for (const float x : SpreadEvery(size.x - 0.3f, 0.5)) {
    for (const float z : SpreadEvery(size.y - 0.2f, 0.42)) {
      const Vec3 offset{x + site.random.Between(-0.15, 0.15), site.random.Between(0.42, 0.54), z};
      Blossom(site, center + offset, 0.15, blossom.Mixed(WHITE, site.random.Between(0, 0.25)));
    }
  }
}

void PottedPlant(Site& site, Vec3 foot) {
  site.trim.Tube(foot, foot + Vec3(0, 0.5, 0), 0.18, 0.28, site.random.Pick(std::array{TERRACOTTA, NAVY, TEAL}));
  const float height = site.random.Between(0.4, 0.7);
  // The clump reaches down to about 0.4 - 0.2 * height, at most 0.32, so it starts inside the pot,
  // whose rim is at 0.5.
  Clump(site.trim, site.random, foot + Vec3(0, 0.4 + height * 0.8, 0), {0.4, height, 0.4}, LEAF, 5, 4);
}

}  // namespace town

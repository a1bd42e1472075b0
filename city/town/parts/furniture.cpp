/*
 * Builds street furniture from simple shapes and adds it to the mesh builders of a Site or to one
 * builder that the caller passes. A piece usually opens a space at its foot and keeps it in
 * `space` until it returns, so the numbers that follow are measured from the foot; Railing and
 * Lantern add their position to the points instead. The builder decides how far off a part is
 * still drawn: trim drops out first, then props, then skin. Bigger pieces call smaller ones inside
 * their own space, as Shelter does with Bench and Stall with Awning.
 */
#include "city/town/parts/furniture.h"

#include "city/town/parts/paints.h"

namespace town {
namespace {

using namespace paint;

void Post(Site& site, float height, Color color) {
  site.props.Tube({}, {0, height, 0}, 0.08, 0.055, color, 4);
  site.trim.Cylinder({}, {0, 0.8, 0}, 0.17, 0.11, color, 6);
}

// Cloth shows from both sides.
void Cloth(MeshBuilder& mesh, std::vector<Vec3> corners, Color color) {
  mesh.Polygon(corners, color);
  // The list was passed by value, so turning it round leaves the caller's corners alone; the
  // reversed order makes the second polygon face the other way.
  std::ranges::reverse(corners);
  mesh.Polygon(corners, color);
}

}  // namespace

void LanternPost(Site& site, Vec3 foot, Color color) {
  const auto space = site.At(foot);
  Post(site, 3.9, color);
  // The light needs no top or bottom face: the wider cap starts where it ends, at 4.45, and the
  // slab below closes it at 3.9.
  site.props.Taper({0, 3.9, 0}, {0.24, 0.24}, {0, 4.45, 0}, {0.46, 0.46}, LAMPLIGHT, face::SIDES);
  site.props.Taper({0, 4.45, 0}, {0.62, 0.62}, {0, 4.8, 0}, {}, color);
  site.trim.Slab({0, 3.8, 0}, {0.3, 0.1, 0.3}, color, face::ALL);
}

void GlobePost(Site& site, Vec3 foot, Color color) {
  const auto space = site.At(foot);
  Post(site, 4.2, color);
  site.props.Tube({0, 3.8, -0.55}, {0, 3.8, 0.55}, 0.05, 0.05, color, 3);
  // A globe's lowest point is at 4.05 - 0.26 = 3.79, so it rests on the bar at 3.8.
  for (const float side : BOTH_SIDES) site.props.Ball({0, 4.05, side * 0.55}, Vec3(0.26), PLASTER, 6, 3);
}

void ArmPost(Site& site, Vec3 foot, Color color) {
  const auto space = site.At(foot);
  Post(site, 5.6, color);
  site.props.Tube({0, 5.6, 0}, {0, 6.2, 1.1}, 0.055, 0.05, color, 4);
  site.props.Taper({0, 6.12, 1.45}, {0.36, 0.9}, {0, 6.3, 1.4}, {0.2, 0.6}, color);
  // Its top at 6.04 + 0.08 = 6.12 meets the underside of the lamp head, so no top face is needed.
  site.trim.Slab({0, 6.04, 1.5}, {0.26, 0.08, 0.6}, LAMPLIGHT, face::SIDES | face::BOTTOM);
  site.trim.Slab({0, 3.6, 0.42}, {0.03, 1.4, 0.62}, site.random.Pick(BRIGHT), face::SIDES);
}

void Bench(Site& site, Vec3 foot) {
  const auto space = site.At(foot);
  site.props.Slab({0, 0.4, 0}, {1.7, 0.07, 0.48}, WOOD);
  site.trim.Slab({0, 0.58, -0.24}, {1.7, 0.3, 0.05}, WOOD);
  for (const float side : BOTH_SIDES) {
    site.trim.Slab({side * 0.7, 0, 0}, {0.07, 0.4, 0.42}, IRON, face::SIDES);
    site.trim.Slab({side * 0.7, 0, -0.29}, {0.07, 0.86, 0.05}, IRON, face::SIDES);
  }
}

void Shelter(Site& site, Vec3 foot, Color color) {
  const auto space = site.At(foot);
  const Vec2 roof[] = {{-1.3, 2.6}, {-0.4, 2.95}, {0.65, 2.75}, {0.65, 2.65}};
  site.props.Extrude(roof, -2.3, 2.3, color);
  for (const float x : {-2.f, 2.f}) site.props.Tube({x, 0, -0.3}, {x, 2.7, -0.3}, 0.07, 0.07, STEEL, 4);
  site.props.Slab({2, 0.5, 0.1}, {0.08, 1.6, 0.7}, PLASTER);
  // At 0.11 against 0.08 the poster is thicker than the panel and stands out by 0.015 on either
  // side, which keeps the two from flickering.
  site.trim.Slab({2, 0.9, 0.1}, {0.11, 1.1, 0.56}, site.random.Pick(BRIGHT), face::LEFT | face::RIGHT);
  Bench(site, {-0.3, 0, 0});
}

void Railing(Site& site, Vec3 foot, float length, Color color) {
  for (const float height : {0.5f, 0.95f})
    site.props.Slab(foot + Vec3(0, height, 0), {length, 0.07, 0.07}, color, face::FRONT | face::BACK | face::TOP);
  for (const float x : SpreadEvery(length, 2.5)) site.props.Slab(foot + Vec3(x, 0, 0), {0.14, 1.12, 0.14}, color);
}

void Awning(Site& site, Vec3 top, float width, float reach, Color color) {
  const auto space = site.At(top);
  const float drop = reach * 0.45f, hem = 0.24;
  // An odd count puts the cloth's own colour at both edges. A width of 3.5 gives 3 * 2 + 1 = 7
  // stripes of 0.5; below 1.1 there is a single one and the loop adds nothing.
  const int stripes = static_cast<int>(width / 1.1f) * 2 + 1;
  const float stripe = width / stripes, half = width / 2;
  Cloth(site.props, {{-half, 0, 0}, {-half, -drop, reach}, {half, -drop, reach}, {half, 0, 0}}, color);
  Cloth(site.props,
        {{-half, -drop - hem, reach}, {half, -drop - hem, reach}, {half, -drop, reach}, {-half, -drop, reach}}, color);
  for (const float x : {-half, half})
    Cloth(site.skin, {{x, 0, 0}, {x, -drop, reach}, {x, -drop - hem, reach}, {x, -drop - hem, 0}}, color);
  for (int i = 1; i < stripes; i += 2) {
    // The lift holds the pale stripes clear of the cloth, above it in the first quad and below it
    // in the second, whose corners run the other way round so that it faces down.
    const float left = -half + stripe * i, right = left + stripe, lift = 0.02;
    site.skin.Quad({left, lift, 0}, {left, lift - drop, reach + lift}, {right, lift - drop, reach + lift},
                   {right, lift, 0}, PLASTER);
    site.trim.Quad({right, -lift, 0}, {right, -lift - drop, reach}, {left, -lift - drop, reach}, {left, -lift, 0},
                   PLASTER);
    site.trim.Pane({left + stripe / 2, -drop - hem, reach + lift}, {stripe, hem + lift}, PLASTER);
  }
}

void Parasol(MeshBuilder& mesh, Vec3 foot, float radius, float height, Color color, Color stripe) {
  const auto space = mesh.At(foot);
  mesh.Tube({}, {0, height, 0}, radius * 0.03f, radius * 0.03f, PLASTER, 4);
  constexpr int GORES = 8;
  for (int i = 0; i < GORES; ++i) {
    const Vec3 a = DirectionOf(360.f * i / GORES) * radius, b = DirectionOf(360.f * (i + 1) / GORES) * radius;
    // With radius 1.5 and height 2 the rim lies at 1.28 and the shoulder at 1.79, 0.87 from the
    // pole, which makes the canopy bulge.
    const Vec3 rim(0, height - radius * 0.48, 0), shoulder(0, height - radius * 0.14, 0);
    const Color gore = i % 2 ? stripe : color;
    Cloth(mesh, {a + rim, b + rim, b * 0.58f + shoulder, a * 0.58f + shoulder}, gore);
    Cloth(mesh, {a * 0.58f + shoulder, b * 0.58f + shoulder, {0, height, 0}}, gore);
  }
}

void CafeTable(Site& site, Vec3 foot, Color color) {
  // Three stools look the same after a turn of 120 degrees, so this range covers all positions.
  const auto space = site.At(foot, site.random.Between(0, 120));
  site.trim.Tube({}, {0, 0.72, 0}, 0.12, 0.05, IRON, 4);
  site.trim.Cylinder({0, 0.72, 0}, {0, 0.78, 0}, 0.55, 0.55, PLASTER);
  for (int i = 0; i < 3; ++i)
    site.trim.Taper(DirectionOf(120.f * i) * 0.9f, {0.36, 0.36}, DirectionOf(120.f * i) * 0.9f + Vec3(0, 0.45, 0),
                    {0.28, 0.28}, color, face::SIDES | face::TOP);
}

void Lantern(MeshBuilder& mesh, Vec3 center, float radius, Color color) {
  mesh.Ball(center, {radius, radius * 0.88, radius}, color, 6, 4);
  mesh.Tube(center - Vec3(0, radius * 1.6, 0), center + Vec3(0, radius * 1.15, 0), radius * 0.12f, radius * 0.36f, GOLD,
            3);
}

void Stall(Site& site, Vec3 foot, Color color, std::span<const Color> goods) {
  const auto space = site.At(foot);
  site.props.Slab({}, {3.2, 0.85, 1.3}, WOOD);
  site.skin.Pane({0, 0.15, 0.67}, {2.9, 0.55}, color);
  for (const float x : {-1.55f, 1.55f}) site.props.Tube({x, 0, -0.6}, {x, 3, -0.6}, 0.05, 0.05, DARK_WOOD, 4);
  Awning(site, {0, 3.05, -0.7}, 3.5, 1.6, color);
  for (const float x : Spread(3.1, 4)) {
    site.trim.Slab({x, 0.85, 0.1}, {0.7, 0.14, 0.95}, STRAW);
    site.trim.Ball({x, 1.02, 0.1}, {0.33, 0.26, 0.44}, site.random.Pick(goods), 5, 3);
  }
}

void Pushcart(Site& site, Vec3 foot, Color color, Color stripe) {
  const auto space = site.At(foot);
  site.props.Slab({0, 0.42, 0}, {2, 0.8, 1}, color, face::ALL);
  site.props.Slab({0, 1.22, 0}, {2.15, 0.08, 1.15}, PLASTER);
  site.trim.Slab({0, 0.9, 0}, {2.03, 0.14, 1.03}, PLASTER, face::SIDES);
  site.trim.Tube({1, 1, 0}, {1.6, 1.25, 0}, 0.04, 0.04, IRON, 4);
  for (const float x : {-0.6f, 0.6f}) {
    // One cylinder makes a pair of wheels: it runs right through the cart and shows 0.08 beyond
    // the body on both sides.
    site.props.Cylinder({x, 0.34, -0.58}, {x, 0.34, 0.58}, 0.36, 0.36, IRON);
    site.trim.Disc({x, 0.34, 0.6}, axis::FORWARD, 0.14, PLASTER, 6);
  }
  Parasol(site.props, {0, 1.2, 0}, 1.5, 2, stripe, PLASTER);
}

void ClothesRail(Site& site, Vec3 foot) {
  const auto space = site.At(foot);
  site.trim.Tube({-1.5, 1.8, 0}, {1.5, 1.8, 0}, 0.03, 0.03, IRON, 4);
  for (const float x : {-1.5f, 1.5f}) site.trim.Tube({x, 0, 0}, {x, 1.8, 0}, 0.04, 0.03, IRON, 4);
  for (const float x : Spread(2.9, 4)) {
    const Color color = site.random.Pick(BRIGHT);
    const float hem = site.random.Between(0.55, 1);
    site.props.Taper({x, hem, 0}, {0.75 - hem * 0.3, 0.12}, {x, 1.6, 0}, {0.34, 0.1}, color, face::SIDES);
    site.trim.Taper({x, 1.48, 0}, {0.68, 0.13}, {x, 1.74, 0}, {0.36, 0.1}, color);
  }
}

void HangGarland(Site& site, Garland garland, Vec3 middle, float span) {
  constexpr float HEIGHT = 7.4, SAG = 1;
  const auto space = site.At(middle);
  for (const float side : BOTH_SIDES)
    site.props.Tube({side * span / 2, 0, 0}, {side * span / 2, HEIGHT + 0.2, 0}, 0.08, 0.05,
                    garland == Garland::Lanterns ? DARK_WOOD : PLASTER, 4);
  const int links = garland == Garland::Lanterns ? 8 : 16;
  const auto knot = [&](int index) {
    const float t = 2.f * index / links - 1;
    // A parabola with t from -1 to 1: the ends hang at 7.4 and the middle at 6.4. With 8 links,
    // knot 2 has t = -0.5 and hangs at 7.4 - 0.75 = 6.65.
    return Vec3(t * span / 2, HEIGHT - SAG * (1 - t * t), 0);
  };
  for (int i = 0; i < links; ++i) {
    const Vec3 from = knot(i), to = knot(i + 1);
    site.trim.Tube(from, to, 0.022, 0.022, garland == Garland::Lanterns ? DARK_WOOD : PLASTER, 3);
    // A pennant fills the first 85 percent of its link, so gaps stay between them. Lanterns hang
    // from knots instead, and since the first is skipped and the last is never a `from`, 8 links
    // carry 7.
    if (garland == Garland::Pennants)
      Cloth(site.props, {from, glm::mix(from, to, 0.85f), glm::mix(from, to, 0.42f) - Vec3(0, 0.8, 0)},
            std::array{RED, YELLOW, BLUE, PLASTER}[i % 4]);
    else if (i > 0)
      Lantern(site.props, from - Vec3(0, 0.42, 0), 0.36, i % 2 ? RED : ORANGE);
  }
}

}  // namespace town

/*
 * Assembles windows, doors, shop fronts, balconies, walls and roofs out of flat panes and slabs.
 * Flat parts on a wall are stacked by Out, whose layer number settles what covers what. Walls and
 * HipRoof describe one side and let OnEachWall repeat it in four turned spaces. Large surfaces go
 * to body or skin and fine parts to trim, which is drawn from nearby, so the large ones have to
 * look complete without the fine ones.
 */
#include "city/town/parts/joinery.h"

#include "city/town/parts/paints.h"

namespace town {
namespace {

using namespace paint;

// Flat parts are stacked this far apart, which the depth buffer tells apart as far as they are shown.
constexpr float LAYER = 0.025;
constexpr float EAVES = 0.6;

// Layer 4 lies 0.1 in front of the wall. Parts that overlap need different layers, or they would
// fight for the same depth.
Vec3 Out(int layers, float x = 0, float y = 0) { return {x, y, LAYER * layers}; }

void Shutter(Site& site, Vec3 foot, Vec2 size, Color color) {
  site.trim.Slab(foot, {size.x, size.y, 0.2}, color, face::LEFT | face::RIGHT | face::FRONT);
  for (const float level : {0.08f, 0.54f})
    site.trim.Pane(foot + Vec3(0, size.y * level, 0.11), size * Vec2(0.6, 0.38), color.Shaded(0.8));
}

// One slope in courses of two shades, from the eaves a-b up to the edge d-c.
void Tiles(Site& site, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  const int courses = std::max(2, static_cast<int>(glm::distance(a, d) / 1.1f));
  const Vec3 lift(0, 0.04, 0);
  for (int i = 0; i < courses; ++i) {
    // The strip covers the upper 38 percent of a course and leaves the slope's own colour showing
    // below it: with 4 courses the first strip runs from 0.155 to 0.25 of the way up.
    const float low = (i + 0.62f) / courses, high = (i + 1.f) / courses;
    site.trim.Quad(glm::mix(a, d, low) + lift, glm::mix(b, c, low) + lift, glm::mix(b, c, high) + lift,
                   glm::mix(a, d, high) + lift, color.Shaded(0.97), color.Shaded(0.8));
  }
}

}  // namespace

void Arch(MeshBuilder& mesh, Vec3 foot, Vec2 size, Color color) {
  // The head is a half circle as wide as the pane, so the height must be at least half the width.
  const float radius = size.x / 2;
  constexpr int STEPS = 5;
  std::vector<Vec3> corners{foot - Vec3(radius, 0, 0), foot + Vec3(radius, 0, 0)};
  for (int i = 0; i <= STEPS; ++i) {
    const float angle = glm::radians(180.f * i / STEPS);
    corners.push_back(foot + Vec3(std::cos(angle) * radius, size.y - radius + std::sin(angle) * radius, 0));
  }
  mesh.Polygon(corners, color);
}

void Window(Site& site, Vec3 foot, const WindowStyle& style) {
  const Vec2 size = style.size;
  site.skin.Pane(foot + Out(3), size, GLASS, GLASS.Mixed(GLINT, 0.65));
  site.trim.Pane(foot + Out(4), {0.07, size.y}, PLASTER);
  site.trim.Pane(foot + Out(4, 0, size.y * 0.62f), {size.x, 0.07}, PLASTER);
  if (style.arched) {
    Arch(site.trim, foot + Out(2), size + Vec2(0.26, size.x / 2 + 0.24), PLASTER);
    Arch(site.trim, foot + Out(3, 0, size.y + 0.1f), {size.x, size.x / 2}, style.shutters.value_or(GLINT));
  } else {
    site.trim.Pane(foot + Out(2), size + Vec2(0.22, 0.1), PLASTER);
    Ledge(site.trim, foot + Vec3(0, size.y + 0.08, 0), {size.x + 0.4, 0.13, 0.2}, PLASTER);
  }
  if (style.shutters) {
    const float leaf = size.x * 0.42f;
    // This backing also spans both shutters and belongs to skin, so their colour stays visible
    // where the leaves, in trim, are no longer drawn. A window of 0.9 has leaves of 0.378 and a
    // backing of 1.656.
    site.skin.Pane(foot + Out(1), {size.x + 2 * leaf, size.y}, *style.shutters);
    for (const float side : BOTH_SIDES)
      Shutter(site, foot + Vec3(side * (size.x + leaf) / 2, 0, 0), {leaf, size.y}, *style.shutters);
  }
  if (!style.flowers) return Ledge(site.trim, foot - Vec3(0, 0.12, 0), {size.x + 0.3, 0.12, 0.22}, PLASTER);
  Ledge(site.trim, foot - Vec3(0, 0.3, 0), {size.x + 0.2, 0.26, 0.34}, DARK_LEAF);
  for (const float x : Spread(size.x + 0.1f, 3))
    site.trim.Ball(foot + Vec3(x, 0.04, 0.24), Vec3(0.2), *style.flowers, 4, 2);
}

void Door(Site& site, Vec3 foot, Vec2 size, Color color) {
  Arch(site.skin, foot + Out(1), size + Vec2(0.4, 0.2), PLASTER);
  Arch(site.skin, foot + Out(2), size, color);
  for (const float side : BOTH_SIDES) {
    const float x = side * size.x * 0.24f;
    site.trim.Pane(foot + Out(3, x, size.y * 0.36f), size * Vec2(0.32, 0.34), GLASS, GLINT);
    site.trim.Pane(foot + Out(3, x, size.y * 0.07f), size * Vec2(0.32, 0.22), color.Shaded(0.8));
  }
}

void ShopWindow(Site& site, Vec3 foot, Vec2 size, Color frame) {
  site.skin.Pane(foot + Out(1, 0, -0.12), size + 0.24f, frame);
  site.skin.Pane(foot + Out(2), size, LAMPLIGHT, LAMPLIGHT.Mixed(WOOD, 0.55));
  for (const float level : {0.06f, 0.5f}) {
    site.trim.Pane(foot + Out(3, 0, size.y * level - 0.06f), {size.x, 0.06}, DARK_WOOD);
    for (const float x : SpreadEvery(size.x - 0.2f, 0.55)) {
      const float height = size.y * site.random.Between(0.14, 0.3);
      site.trim.Pane(foot + Out(3, x, size.y * level), {0.34, height}, site.random.Pick(BRIGHT));
    }
  }
}

void Balcony(Site& site, Vec3 foot, float width, Color color) {
  constexpr float REACH = 0.9;
  Ledge(site.skin, foot - Vec3(0, 0.16, 0), {width, 0.16, REACH}, PLASTER);
  site.skin.Slab(foot + Vec3(0, 0.85, REACH - 0.05), {width, 0.08, 0.08}, color, face::ALL);
  for (const float side : BOTH_SIDES)
    site.trim.Slab(foot + Vec3(side * (width / 2 - 0.04), 0.85, REACH / 2), {0.08, 0.08, REACH}, color, face::SIDES);
  for (const float x : SpreadEvery(width + 0.3f, 0.42))
    site.trim.Tube(foot + Vec3(x, 0, REACH - 0.05), foot + Vec3(x, 0.85, REACH - 0.05), 0.04, 0.04, color, 3);
}

void Ledge(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color) {
  mesh.Slab(foot + Vec3(0, 0, size.z / 2), size, color, face::ALL & ~face::BACK);
}

void OnEachWall(Site& site, Vec3 center, Vec2 size, const std::function<void(float)>& model) {
  for (int wall = 0; wall < 4; ++wall) {
    // The index swaps the two sides: for a box of 8 by 6, walls 0 and 2 stand 3 from the center
    // and are 8 wide, walls 1 and 3 stand 4 away and are 6 wide. The space ends with the loop
    // body, so the turns don't add up.
    const auto space = site.At(center + DirectionOf(90.f * wall) * size[1 - wall % 2] / 2.f, 90.f * wall);
    model(size[wall % 2]);
  }
}

void Walls(Site& site, Vec3 foot, Vec3 size, Color color) {
  // Upper storeys don't stand on the ground and register nothing; the test is exact and uses the
  // height in the present space.
  if (foot.y == 0) site.Occlude(foot, size);
  OnEachWall(site, foot, {size.x, size.z},
             [&](float width) { site.body.Pane({}, {width, size.y}, color.Shaded(0.93), color); });
}

void GableRoof(Site& site, Vec3 foot, Vec3 size, Color tiles, Color gable) {
  const Vec3 half = size / 2.f;
  const float edge = half.z + EAVES, board = 0.18;
  // One pass makes a slope and the gable at its positive x end; the half turn supplies the other
  // two.
  for (const float heading : {0.f, 180.f}) {
    const auto space = site.At(foot, heading);
    const Vec3 a(-half.x, board, edge), b(half.x, board, edge), c(half.x, size.y, 0), d(-half.x, size.y, 0);
    site.body.Quad(a, b, c, d, tiles);
    site.body.Polygon(std::array{Vec3(half.x, 0, edge), Vec3(half.x, 0, -edge), Vec3(half.x, board, -edge), c, b},
                      gable);
    site.skin.Slab({0, 0, edge - EAVES / 2}, {size.x, board, EAVES}, tiles.Shaded(0.85), face::FRONT | face::BOTTOM);
    if (heading == 0) Tiles(site, a, b, c, d, tiles);
  }
  site.trim.Slab(foot + Vec3(0, size.y - 0.1, 0), {size.x, 0.26, 0.36}, tiles.Mixed(PLASTER, 0.4));
}

void HipRoof(Site& site, Vec3 foot, Vec3 size, Color tiles, float inset) {
  const Vec2 eaves = Vec2(size.x, size.z) + 2 * EAVES;
  // Clamping the run keeps the top from turning inside out. A size of 10 by 6 has eaves of 11.2 by
  // 7.2, so an unbounded inset gives a run of 3.6 and a ridge 4 long, while an inset of 2 leaves a
  // flat top of 7.2 by 3.2.
  const float run = std::min({inset, eaves.x / 2, eaves.y / 2}), board = 0.18;
  site.skin.Slab(foot, {eaves.x, board, eaves.y}, tiles.Shaded(0.85), face::SIDES | face::BOTTOM);
  site.body.Taper(foot + Vec3(0, board, 0), eaves, foot + Vec3(0, size.y, 0), eaves - 2 * run, tiles,
                  face::SIDES | face::TOP);
  OnEachWall(site, foot, eaves, [&](float width) {
    const float half = width / 2;
    Tiles(site, {-half, board, 0}, {half, board, 0}, {half - run, size.y, -run}, {run - half, size.y, -run}, tiles);
  });
}

}  // namespace town

/*
 * Models the houses that line the streets and the towers behind them. Row houses have their origin
 * at the middle of their street front and reach back to -HOUSE_DEPTH; corner houses are modelled
 * round the middle of their plot and face the streets at headings 0 and 90. A lot's number picks
 * the colours, and much of the rest is drawn from the site's random source, so a draw added or
 * moved changes what is drawn after it. The helpers build walls, shop fronts and gables in
 * whatever local space the caller has set.
 */
#include "city/town/houses.h"

#include "city/plan/city_plan.h"
#include "city/town/parts/furniture.h"
#include "city/town/parts/joinery.h"
#include "city/town/parts/paints.h"
#include "city/town/parts/plants.h"

namespace town {
namespace {

using namespace paint;

struct Scheme {
  Color wall, accent;
};

constexpr Scheme Painted(uint32_t wall, uint32_t accent) { return {Color::Hex(wall), Color::Hex(accent)}; }

constexpr std::array PASTELS = {Painted(0xF9B9B2, 0x1F8A8A), Painted(0xFCE391, 0x3C9160), Painted(0xA9DDD0, 0xD9604A),
                                Painted(0xFDF0D8, 0x3675B5), Painted(0xD3BDEB, 0x74509E), Painted(0xFBC592, 0x2B7F78),
                                Painted(0xAED6F2, 0x2C5A96), Painted(0xF9CBDB, 0xB8436A), Painted(0xCDE6A5, 0x8F5A36)};
constexpr std::array SEASIDE = {Painted(0x6DB8E3, 0x244F86), Painted(0xFFF8EA, 0x2F7FC1), Painted(0xF7CB5C, 0x244F86),
                                Painted(0x5FC4BE, 0x1C6670), Painted(0xEE8468, 0x7C3528), Painted(0xD6EBF5, 0xD9503C),
                                Painted(0x5C8FCB, 0xF6B93B)};
constexpr std::array LEAFY = {Painted(0xFFFAF0, 0x36424F), Painted(0xFCEBBD, 0x3E8E5E), Painted(0xFFF3E6, 0xE58B5A),
                              Painted(0xE3F1D6, 0x2B7F78), Painted(0xFBDDD0, 0xB5584A)};

constexpr float SHOP_STOREY = 3.8, STOREY = 3.2;
// The covered walk under a shophouse's upper floors.
constexpr float ARCADE = 1.4;

template <size_t N>
const Scheme& Nth(const std::array<Scheme, N>& schemes, int number) {
  // Wraps round, so a house number may be larger than the list: 23 in a list of nine gives entry
  // 5.
  return schemes[number % N];
}

// One upper storey gives 7.3, two give 10.5; the extra 0.3 is wall above the top storey.
float HeightOf(int upperStoreys) { return SHOP_STOREY + STOREY * upperStoreys + 0.3f; }

std::optional<Color> MaybeFlowers(Site& site) {
  // Callers ask once for a storey or a house, so that its windows match.
  if (!site.random.Chance(0.35)) return std::nullopt;
  return site.random.Pick(BLOSSOM);
}

// A sign that sticks out of the wall, so that it shows down the street.
void BladeSign(Site& site, Vec3 foot) {
  const Color color = site.random.Pick(BRIGHT);
  site.skin.Slab(foot + Vec3(0, 0, 0.62), {0.12, 1.9, 0.7}, color, face::ALL);
  // The sign is 0.12 thick, so discs at 0.08 from its middle lie just outside both faces.
  for (const float side : BOTH_SIDES)
    for (int i = 0; i < 3; ++i)
      site.trim.Disc(foot + Vec3(side * 0.08, 0.4 + 0.55 * i, 0.62), {side, 0, 0}, 0.21, CREAM, i % 2 ? 4 : 6);
  site.trim.Slab(foot + Vec3(0, 1.9, 0.5), {0.06, 0.06, 1}, IRON, face::ALL);
}

void Shop(Site& site, float width, const Scheme& scheme) {
  // Door and window end 0.7 from the edges with 0.6 between them: at a width of 5.9 the window
  // runs from -2.25 to 0.35 and the door from 0.95 to 2.25, or the mirror image. The width has to
  // be over 3.3.
  const float side = site.random.Pick(BOTH_SIDES);
  Door(site, {side * (width / 2 - 1.35), 0, 0}, {1.3, 2.7}, scheme.accent);
  ShopWindow(site, {-side * 0.95, 0.8, 0}, {width - 3.3, 1.8}, scheme.accent);
}

void ArcadeDressing(Site& site, float width, const Scheme& scheme) {
  if (site.random.Chance(0.55)) {
    Awning(site, {0, SHOP_STOREY - 0.15, 0.1}, width - 0.9f, 1.4,
           site.random.Chance(0.5) ? scheme.accent : site.random.Pick(BRIGHT));
  } else {
    Ledge(site.skin, {0, SHOP_STOREY - 0.75, 0}, {width - 1.8, 0.7, 0.14}, scheme.accent);
    for (const float x : Spread(width - 2.6f, 4))
      site.trim.Disc({x, SHOP_STOREY - 0.4, 0.16}, axis::FORWARD, 0.2, GOLD, 6);
    for (const float side : BOTH_SIDES) Lantern(site.trim, {side * (width / 2 - 0.75), 2.85, 0.3}, 0.27, RED);
  }
  if (site.random.Chance(0.6)) PottedPlant(site, {site.random.Pick(BOTH_SIDES) * (width / 2 - 0.85), 0, -0.1});
  if (site.random.Chance(0.4)) BladeSign(site, {width / 2 - 0.2, SHOP_STOREY + 0.7, 0});
}

void ShophouseFront(Site& site, float width, int upperStoreys, const Scheme& scheme) {
  const float height = HeightOf(upperStoreys);
  for (const float side : BOTH_SIDES) {
    // The pier's outer face ends 0.02 past the edge of the lot, so the piers of two neighbours
    // overlap and leave no slit.
    const float x = side * (width / 2 - 0.2f);
    site.skin.Slab({x, 0, -0.14}, {0.44, height, 0.56}, PLASTER.Mixed(scheme.wall, 0.25), face::SIDES);
    site.trim.Slab({x, 0, -0.14}, {0.52, 0.7, 0.66}, scheme.accent.Mixed(scheme.wall, 0.45));
  }
  Ledge(site.skin, {0, SHOP_STOREY - 0.05, 0}, {width + 0.1, 0.24, 0.26}, PLASTER);
  Ledge(site.trim, {0, height - 0.28, 0}, {width + 0.1, 0.28, 0.28}, PLASTER);

  const int windows = site.random.Range(2, 4);
  WindowStyle style{.size = {windows == 2 ? 1.0 : 0.74, 1.6}, .shutters = scheme.accent};
  style.arched = site.random.Chance(0.6);
  for (int storey = 0; storey < upperStoreys; ++storey) {
    style.flowers = MaybeFlowers(site);
    for (const float x : Spread(width - 0.8f, windows)) {
      const float floor = SHOP_STOREY + STOREY * storey;
      Window(site, {x, floor + 0.95, 0}, style);
      site.trim.Pane({x, floor + 0.32, 0.03}, {1.1, 0.36}, scheme.accent.Mixed(PLASTER, 0.55));
    }
  }
  ArcadeDressing(site, width, scheme);
  // Has to come last: from here to the end of the function everything stands back under the upper
  // floors.
  const auto recess = site.At({0, 0, -ARCADE});
  Shop(site, width, scheme);
}

// The upper floors, and under them the shop, which stands back by `recess` in x and z.
void ShophouseWalls(Site& site, Vec3 center, Vec2 size, Vec2 recess, float height, Color color) {
  Walls(site, center + Vec3(0, SHOP_STOREY, 0), {size.x, height - SHOP_STOREY, size.y}, color);
  // Half the recess as a shift keeps the far walls flush with the upper floors: with 1.4 in z, the
  // shop is 1.4 less deep, its middle moves back 0.7, and only the front moves in.
  Walls(site, center - InWorld(recess) / 2.f, {size.x - recess.x, SHOP_STOREY, size.y - recess.y}, color.Shaded(0.88));
  // Takes the ground floor's smaller outline for the full height, so this box does not reach into
  // the covered walk.
  site.Occlude(center - InWorld(recess) / 2.f, InWorld(size - recess, height));
  site.skin.Slab(center + Vec3(0, SHOP_STOREY, 0), {size.x, 0, size.y}, color.Shaded(0.8), face::BOTTOM);
}

// A wall that shows where a row has a gap or a lower neighbour. It is `HOUSE_DEPTH` wide.
void EndWall(Site& site, Vec3 foot, float heading, int upperStoreys, const Scheme& scheme) {
  const auto wall = site.At(foot, heading);
  // Storey 0 is the shop floor, so the loop runs one past the number of upper storeys. With two of
  // them the floors lie at 0.2, 3.8 and 7.
  for (int storey = 0; storey <= upperStoreys; ++storey) {
    const float floor = storey == 0 ? 0.2f : SHOP_STOREY + STOREY * (storey - 1);
    if (storey > 0) site.skin.Pane({0, floor - 0.05, 0.03}, {HOUSE_DEPTH, 0.24}, PLASTER);
    for (const float x : Spread(HOUSE_DEPTH - 2, 3))
      Window(site, {x, floor + 0.95, 0}, {.size = {1, 1.6}, .shutters = scheme.accent});
  }
}

void EndWalls(Site& site, const Lot& lot, int upperStoreys, const Scheme& scheme) {
  for (const float side : BOTH_SIDES) {
    const Vec3 foot(side * lot.width / 2, 0, -HOUSE_DEPTH / 2);
    // Index 0 is the end of lesser x and 1 that of greater x, as BuildRow fills it.
    if (lot.isOpen[side > 0]) {
      EndWall(site, foot, side * 90, upperStoreys, scheme);
    } else if (upperStoreys > 1) {
      // A lone pane at 8.6, high enough to show over a neighbour with one upper storey, whose wall
      // ends at 7.3.
      const auto wall = site.At(foot + Vec3(0, SHOP_STOREY + STOREY + 1.6, HOUSE_DEPTH / 2 - 1.3), side * 90);
      site.skin.Pane({0, 0, 0.03}, {0.8, 1.1}, scheme.accent);
    }
  }
}

void CornerEndWalls(Site& site, const Lot& lot, int upperStoreys, const Scheme& scheme) {
  // The flags stand for the wall toward lesser x and the rear one. The other two walls face the
  // streets.
  if (lot.isOpen[0]) EndWall(site, {-HOUSE_DEPTH / 2, 0, 0}, -90, upperStoreys, scheme);
  if (lot.isOpen[1]) EndWall(site, {0, 0, -HOUSE_DEPTH / 2}, 180, upperStoreys, scheme);
}

void QuayFront(Site& site, float width, int upperStoreys, const Scheme& scheme) {
  for (const float side : BOTH_SIDES)
    site.skin.Slab({side * (width / 2 - 0.2), 0, 0}, {0.44, HeightOf(upperStoreys), 0.2}, PLASTER, face::SIDES);
  Ledge(site.skin, {0, SHOP_STOREY - 0.2, 0}, {width, 0.2, 0.18}, PLASTER);
  Shop(site, width - 0.6f, scheme);
  const bool hasBalcony = site.random.Chance(0.5);
  // Balcony and awning share the space above the shop, so a front gets one of the two.
  if (hasBalcony)
    Balcony(site, {0, SHOP_STOREY + 0.15, 0}, width - 1.6f, site.random.Chance(0.5) ? PLASTER : scheme.accent);
  else
    Awning(site, {0, SHOP_STOREY - 0.25, 0}, width - 1.2f, 1.5, site.random.Pick(std::array{NAVY, RED, TEAL, BLUE}));
  for (int storey = 0; storey < upperStoreys; ++storey) {
    const WindowStyle style{.size = {1.15, 1.7}, .flowers = MaybeFlowers(site)};
    for (const float x : SpreadEvery(width - 0.9f, 2.2))
      Window(site, {x, SHOP_STOREY + STOREY * storey + 0.8, 0}, style);
  }
  if (site.random.Chance(0.5))
    site.trim.Cylinder({width / 2 - 0.5, 0, 0.3}, {width / 2 - 0.5, 0.85, 0.3}, 0.3, 0.3, WOOD, 7);
}

void Porthole(Site& site, Vec3 center) {
  site.skin.Disc(center + Vec3(0, 0, 0.03), axis::FORWARD, 0.62, PLASTER, 8);
  site.skin.Disc(center + Vec3(0, 0, 0.07), axis::FORWARD, 0.44, GLASS, 8);
}

void SteppedGable(Site& site, float width, float height, float rise, Color color) {
  constexpr int STEPS = 4;
  // Each step is narrower by a quarter of the full width: 7.4 gives 7.4, 5.55, 3.7 and 1.85. The
  // extra 0.6 in height lifts the gable above the ridge behind it.
  for (int i = 0; i < STEPS; ++i) {
    const Vec3 foot(0, height + (rise + 0.6f) * i / STEPS, -0.2),
        size(width * (STEPS - i) / STEPS, (rise + 0.6f) / STEPS, 0.4);
    site.body.Slab(foot, size, color, face::SIDES);
    site.skin.Slab(foot + Vec3(0, size.y - 0.06, 0), {size.x + 0.16, 0.16, 0.56}, PLASTER, face::ALL);
  }
}

void FrontGarden(Site& site, float width, float depth) {
  site.ground.Patch({0, 0.02, -depth / 2}, {1.8, depth}, SAND);
  for (const float side : BOTH_SIDES) {
    // Each hedge starts 1.3 from the middle, by the post, and ends 0.1 short of the edge, whatever
    // the width: at 14 it is 5.6 long with its middle at 4.1.
    Hedge(site, {side * (width / 4 + 0.6), 0, -0.5}, width / 2 - 1.4f);
    site.props.Slab({side * 1.1, 0, -0.5}, {0.45, 1.3, 0.45}, PLASTER);
    // The width has to be over 7.6, or the lower bound passes the upper one.
    Bush(site, {side * site.random.Between(2.6, width / 2 - 1.2f), 0, -2}, site.random.Between(0.9, 1.3), true);
  }
}

void Villa(Site& site, Vec3 center, Vec2 size, const Scheme& scheme) {
  const float height = 2 * STOREY;
  Walls(site, center, {size.x, height, size.y}, scheme.wall);
  HipRoof(site, center + Vec3(0, height, 0), {size.x + 0.6, 3, size.y + 0.6},
          TERRACOTTA.Shaded(site.random.Between(0.85, 1.05)));
  const std::optional<Color> flowers = MaybeFlowers(site);
  OnEachWall(site, center, size, [&](float width) {
    site.skin.Pane({0, STOREY - 0.15, 0.03}, {width, 0.3}, scheme.accent);
    for (const float x : SpreadEvery(width - 0.6f, 3.3)) {
      Window(site, {x, STOREY + 0.9, 0}, {.size = {1.1, 1.5}, .shutters = scheme.accent, .flowers = flowers});
      // The middle of the ground floor stays free on each side, since the door takes it at the
      // front and this code runs for all walls alike.
      if (std::abs(x) > 1.5f) Window(site, {x, 0.9, 0}, {.size = {1.3, 1.6}});
    }
  });
  const auto porch = site.At(center + Vec3(0, 0, size.y / 2));
  Door(site, {}, {1.3, 2.5}, scheme.accent);
  HipRoof(site, {0, 2.8, 0.6}, {2.8, 0.95, 1.4}, TERRACOTTA);
  for (const float side : BOTH_SIDES) site.skin.Slab({side * 1.4, 0, 1.4}, {0.22, 2.8, 0.22}, PLASTER, face::SIDES);
}

// Low flats with planted balconies all round.
void Flats(Site& site, Vec3 center, Vec2 size, int storeys, const Scheme& scheme) {
  const float height = STOREY * storeys;
  Walls(site, center, {size.x, height, size.y}, scheme.wall);
  site.body.Slab(center + Vec3(0, height, 0), {size.x + 1.6, 0.3, size.y + 1.6}, PLASTER, face::ALL);
  const Color band = scheme.accent.Mixed(PLASTER, 0.3);
  OnEachWall(site, center, size, [&](float width) {
    for (int storey = 0; storey < storeys; ++storey) {
      const float floor = STOREY * storey;
      for (const float x : SpreadEvery(width - 1, 3.2)) {
        site.skin.Pane({x, floor + 0.5, 0.04}, {2.1, 2}, GLASS, GLINT);
        site.trim.Pane({x, floor + 0.5, 0.07}, {0.09, 2}, PLASTER);
      }
      if (storey == 0) continue;
      // The parapet starts 0.15 under the floor and is 1 high, so its top is at 0.85, where the
      // planter sits.
      Ledge(site.skin, {0, floor - 0.15, 0}, {width - 1.2, 1, 0.85}, storey % 2 ? band : PLASTER);
      const Vec3 planter(site.random.Between(-0.3, 0.3) * width, floor + 0.85, 0.7);
      site.trim.Ball(planter, {1.3, 0.45, 0.45}, site.random.Pick(std::array{LEAF, LEAF, ROSE, PINK}), 6, 3);
    }
  });
}

}  // namespace

void Shophouse(Site& site, const Lot& lot) {
  const auto [width, number, isOpen] = lot;
  const Scheme& scheme = Nth(PASTELS, number);
  const int upperStoreys = site.random.Chance(0.3) ? 2 : 1;
  const float height = HeightOf(upperStoreys);
  const Vec3 center(0, 0, -HOUSE_DEPTH / 2);
  ShophouseWalls(site, center, {width, HOUSE_DEPTH}, {0, ARCADE}, height, scheme.wall);
  GableRoof(site, center + Vec3(0, height, 0), {width, site.random.Between(3.6, 4.2), HOUSE_DEPTH},
            TERRACOTTA.Shaded(site.random.Between(0.88, 1.08)), scheme.wall);
  ShophouseFront(site, width, upperStoreys, scheme);
  EndWalls(site, lot, upperStoreys, scheme);
}

void ShophouseCorner(Site& site, const Lot& lot) {
  const Scheme& scheme = Nth(PASTELS, lot.number);
  const int upperStoreys = site.random.Range(1, 3);
  const float height = HeightOf(upperStoreys), half = HOUSE_DEPTH / 2;
  // Two walls face streets, so the shop stands back in both x and z.
  ShophouseWalls(site, {}, Vec2(HOUSE_DEPTH), Vec2(ARCADE), height, scheme.wall);
  HipRoof(site, {0, height, 0}, {HOUSE_DEPTH, 4, HOUSE_DEPTH}, site.random.Chance(0.25) ? JADE : TERRACOTTA);
  CornerEndWalls(site, lot, upperStoreys, scheme);
  // Each of the four bays starts from the same copy, so windows, awnings and doors match on both
  // streets. The source then goes on from where one bay left it.
  const Random sameOnEveryFront = site.random;
  for (const float heading : {0.f, 90.f}) {
    const auto wall = site.At({}, heading);
    for (const float x : Spread(HOUSE_DEPTH, 2)) {
      site.random = sameOnEveryFront;
      const auto bay = site.At({x, 0, half});
      ShophouseFront(site, half, upperStoreys, scheme);
    }
  }
}

void QuayHouse(Site& site, const Lot& lot) {
  const auto [width, number, isOpen] = lot;
  const Scheme& scheme = Nth(SEASIDE, number);
  const int upperStoreys = site.random.Range(1, 3);
  const float height = HeightOf(upperStoreys), rise = width * 0.45f;
  const bool stepped = site.random.Chance(0.5);
  Walls(site, {0, 0, -HOUSE_DEPTH / 2}, {width, height, HOUSE_DEPTH}, scheme.wall);
  {
    // The stepped gable is 0.4 thick and stands at the street, so the roof starts behind it: 0.4
    // shorter, with its middle 0.2 further back, it still ends at the rear wall.
    const float setBack = stepped ? 0.4 : 0;
    // A turn of 90 degrees makes the ridge run toward the street instead of along it. The inner
    // block ends this space before the gable is modelled.
    const auto ridgeToStreet = site.At({0, height, -(HOUSE_DEPTH + setBack) / 2}, 90);
    GableRoof(site, {}, {HOUSE_DEPTH - setBack, rise, width - 1.2}, SLATE.Shaded(site.random.Between(0.9, 1.1)),
              scheme.wall);
  }
  if (stepped) {
    SteppedGable(site, width, height, rise, scheme.wall);
  } else {
    for (const float side : BOTH_SIDES)
      site.skin.Tube({side * width / 2, height + 0.1, 0.05}, {0, height + rise + 0.05, 0.05}, 0.26, 0.26, PLASTER, 4);
  }
  Porthole(site, {0, height + rise * 0.32, 0});
  QuayFront(site, width, upperStoreys, scheme);
  EndWalls(site, lot, upperStoreys, scheme);
}

void QuayCorner(Site& site, const Lot& lot) {
  const Scheme& scheme = Nth(SEASIDE, lot.number);
  const float height = HeightOf(2), half = HOUSE_DEPTH / 2;
  Walls(site, {}, {HOUSE_DEPTH, height, HOUSE_DEPTH}, scheme.wall);
  HipRoof(site, {0, height, 0}, {HOUSE_DEPTH, 2.6, HOUSE_DEPTH}, SLATE, 2.2);
  CornerEndWalls(site, lot, 2, scheme);
  for (const float heading : {0.f, 90.f}) {
    const auto wall = site.At({}, heading);
    // Unlike at the shophouse corner, the random source runs on, so the bays can differ.
    for (const float x : Spread(HOUSE_DEPTH, 2)) {
      const auto bay = site.At({x, 0, half});
      QuayFront(site, half, 2, scheme);
      site.skin.Slab({0, height + 0.3, -0.8}, {1.7, 1.7, 1.8}, scheme.wall);
      Porthole(site, {0, height + 1.2, 0.1});
    }
  }
}

void GardenHouse(Site& site, const Lot& lot) {
  const auto [width, number, isOpen] = lot;
  constexpr float SET_BACK = 4;
  // The house fills the lot from -HOUSE_DEPTH to -SET_BACK, with 1.7 free on either side. It
  // stands alone, so the lot's open ends make no difference.
  const Vec3 center(0, 0, -(HOUSE_DEPTH + SET_BACK) / 2);
  const Vec2 size(width - 3.4, HOUSE_DEPTH - SET_BACK);
  if (number % 3 == 0)
    Flats(site, center, size, site.random.Range(3, 5), Nth(LEAFY, number));
  else
    Villa(site, center, size, Nth(LEAFY, number));
  FrontGarden(site, width, SET_BACK);
}

void GardenCorner(Site& site, const Lot& lot) {
  // Moved away from both streets, which leaves more room behind the two hedges.
  const Vec3 center(-1.2, 0, -1.2);
  if (lot.number % 2 == 0)
    Flats(site, center, {8, 8}, site.random.Range(3, 6), Nth(LEAFY, lot.number));
  else
    Villa(site, center, {8, 8}, Nth(LEAFY, lot.number));
  for (const float heading : {0.f, 90.f}) {
    const auto edge = site.At(DirectionOf(heading) * HOUSE_DEPTH / 2.f, heading);
    Hedge(site, {0, 0, -0.5}, HOUSE_DEPTH - 1.8f);
  }
  Bush(site, {4.6, 0, 4.6}, 1.35, true);
}

void ApartmentBlock(Site& site, Vec2 size, int storeys) {
  constexpr float FLOOR = 2.9;
  const Scheme& scheme = site.random.Pick(PASTELS);
  const Color wall = PLASTER.Mixed(scheme.wall, 0.3), accent = scheme.wall.Mixed(scheme.accent, 0.12);
  const float height = FLOOR * storeys + 1;
  Walls(site, {}, {size.x, height, size.y}, wall);
  site.body.Slab({0, height, 0}, {size.x + 0.8, 0.7, size.y + 0.8}, accent, face::ALL);
  site.body.Slab({size.x * 0.15, height, 0}, {size.x * 0.3, 3.4, size.y * 0.5}, wall);
  OnEachWall(site, {}, size, [&](float width) {
    // Starts at 1, which leaves the ground floor without a band of glass.
    for (int storey = 1; storey < storeys; ++storey)
      site.skin.Pane({0, FLOOR * storey + 1.1, 0.1}, {width - 1.6, 1.35}, GLASS.Mixed(GLINT, 0.6), GLINT);
    // At least two bays, so a narrow wall still gets a pier. A width of 12 gives four bays with
    // piers at -2.6, 0 and 2.6, the middle one deep and in the accent colour.
    const int bays = std::max(2, static_cast<int>(width / 3));
    for (int pier = 1; pier < bays; ++pier) {
      const float x = (width - 1.6f) * (static_cast<float>(pier) / bays - 0.5f);
      if (pier % 2 == 0)
        site.skin.Slab({x, 0, 0.2}, {1.5, height, 0.7}, accent, face::LEFT | face::RIGHT | face::FRONT);
      else
        site.skin.Pane({x, 0, 0.25}, {0.8, height}, wall.Shaded(0.93), wall);
    }
  });
}

void OfficeTower(Site& site, Vec2 size, int storeys) {
  constexpr float FLOOR = 3.4;
  const Color glass = site.random.Pick(std::array{Color::Hex(0x6FB1D6), Color::Hex(0x6CC0C4), Color::Hex(0x86A9DB)});
  const float height = FLOOR * storeys;
  OnEachWall(site, {}, size, [&](float width) {
    site.body.Pane({}, {width, height}, glass, glass.Mixed(WHITE, 0.5));
    // Each band ends level with the top of its storey, so the last one closes the glass under the
    // roof slab.
    for (int storey = 1; storey <= storeys; ++storey)
      site.skin.Pane({0, FLOOR * storey - 0.5, 0.15}, {width, 0.5}, glass.Mixed(WHITE, 0.62));
    for (const float x : Spread(width * 0.75f, 3)) site.skin.Pane({x, 0, 0.25}, {0.3, height}, PLASTER);
    // One post at the same end of each wall gives each corner of the tower exactly one.
    site.skin.Slab({width / 2, 0, 0}, {1, height, 1}, PLASTER, face::SIDES);
  });
  site.body.Slab({0, height, 0}, {size.x + 1, 0.8, size.y + 1}, PLASTER, face::ALL);
  // The top tapers over 6 and the mast adds 7: twelve storeys of 3.4 make 40.8, and the tip is at
  // 53.8.
  site.body.Taper({0, height, 0}, size * 0.7f, {0, height + 6, 0}, size * site.random.Between(0.1, 0.6), glass);
  site.skin.Tube({0, height + 6, 0}, {0, height + 13, 0}, 0.3, 0.1, PLASTER, 4);
}

}  // namespace town

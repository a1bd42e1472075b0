/*
 * Builds one destination on its plot in the city. `BuildLandmark` picks a design by id, enters the
 * plot's space and lays the ground, then runs the design's building and forecourt functions and
 * the street sign before it finishes the site. These functions share a `Plot`, which refers to
 * that one site and carries the emblem's id and two colours. The results of `At` are kept in
 * variables because the coordinates that follow count from that space until the variable goes out
 * of scope.
 */
#include "city/town/landmarks.h"

#include "city/town/parts/furniture.h"
#include "city/town/parts/joinery.h"
#include "city/town/parts/paints.h"
#include "city/town/parts/plants.h"
#include "city/town/sculptures.h"
#include "training/session/category.h"

namespace town {
namespace {

using namespace paint;
using Place = CityPlan::Place;

// A plot's space has the origin at the entrance and z toward the street.
struct Plot {
  Site& site;
  LocationID id;
  Color wall, accent;
};

// Buildings and forecourts take their emblem and main colours from the `Plot`, so one function can
// serve several places: `Store` appears in five rows of the table below.
struct Design {
  void (*building)(const Plot&);
  // Adds what is sold or done there, in front of the building.
  void (*forecourt)(const Plot&);
  Color wall, accent;
};

// From the street to the front of a building.
constexpr float FORECOURT = 4;

// A round board with the place's emblem.
void Roundel(const Plot& plot, Vec3 center, float radius) {
  Site& site = plot.site;
  site.props.Cylinder(center - Vec3(0, 0, 0.14), center + Vec3(0, 0, 0.14), radius, radius, plot.accent, 20);
  // The board over the street is seen from both ends. On a wall the rear picture ends up hidden:
  // in `Store` the board is at z = 0.55, so that picture lies at 0.35, behind the wall face at
  // 0.4.
  for (const float heading : {0.f, 180.f}) {
    const auto side = site.At(center, heading);
    site.Sign(PlacePicture(plot.id), {0, 0, 0.2}, radius * 1.98f);
  }
}

// A mast at the kerb holds the emblem over the road, where it shows from both ends of the street.
void StreetSign(const Plot& plot) {
  constexpr float HEIGHT = 8.4, REACH = 4.4, RADIUS = 1.55;
  // Turned by -90 degrees, x points over the road and z along the street, so the roundel's two
  // faces look up and down the street.
  const auto kerb = plot.site.At({Place::WIDTH / 2 - 0.5, 0, StreetSection::PAVEMENT_WIDTH - 0.6}, -90);
  MeshBuilder& mesh = plot.site.props;
  mesh.Cylinder({}, {0, 1, 0}, 0.28, 0.2, plot.accent);
  mesh.Tube({}, {0, HEIGHT + 0.5, 0}, 0.14, 0.1, plot.accent, 6);
  mesh.Ball({0, HEIGHT + 0.6, 0}, Vec3(0.24), GOLD, 6, 4);
  mesh.Tube({0, HEIGHT, 0}, {REACH, HEIGHT, 0}, 0.09, 0.07, plot.accent);
  mesh.Tube({0, HEIGHT - 1.2, 0}, {1.2, HEIGHT, 0}, 0.06, 0.06, plot.accent, 4);
  // The board's middle is at x = 4.4 - 1.55 = 2.85, so its outer rim is level with the tip of the
  // arm, and its top hangs 0.05 below the arm.
  Roundel(plot, {REACH - RADIUS, HEIGHT - RADIUS - 0.05, 0}, RADIUS);
}

// Puts the giant emblem on a roof. `foot` counts from whichever space is current, so the halls
// that call this before entering their front add `center`, while `Store` and `Mansion` do not.
void Crown(const Plot& plot, Vec3 foot, float scale = 1) {
  const auto top = plot.site.body.At(foot, NO_ROTATION, Vec3(scale));
  Sculpt(plot.site.body, plot.id);
}

void Column(Site& site, Vec3 foot, float height, Color color) {
  site.props.Tube(foot, foot + Vec3(0, height, 0), 0.28, 0.24, color, 8);
  // The upper slab is 0.3 high and starts 0.3 below the top, so the column ends exactly at
  // `height`, where a beam or roof can rest.
  for (const float level : {0.f, height - 0.3f})
    site.trim.Slab(foot + Vec3(0, level, 0), {0.7, 0.3, 0.7}, PLASTER, face::ALL);
}

// `size` is the width and depth of the building. Turning by `side * 90` makes z point out of
// either end wall, so the same window coordinates serve both.
void SideWindows(const Plot& plot, Vec3 center, Vec2 size, float sill) {
  for (const float side : BOTH_SIDES) {
    const auto wall = plot.site.At(center + Vec3(side * size.x / 2, 0, 0), side * 90);
    for (const float x : SpreadEvery(size.y - 1, 3.4))
      Window(plot.site, {x, sill, 0}, {.size = {1.2, 1.8}, .shutters = plot.accent, .arched = true});
  }
}

// One tall storey with wide windows under awnings and a flat roof.
void Store(const Plot& plot) {
  Site& site = plot.site;
  const Vec3 size(18, 5.6, 11), center(0, 0, -FORECOURT - size.z / 2);
  Walls(site, center, size, plot.wall);
  site.body.Slab(center + Vec3(0, size.y, 0), {size.x + 0.7, 0.45, size.z + 0.7}, PLASTER, face::ALL);
  // The extra 0.12 makes the band stand out 0.06 on each side instead of sharing the surface of
  // the walls.
  site.skin.Slab(center + Vec3(0, size.y - 0.8, 0), {size.x + 0.12, 0.5, size.z + 0.12}, plot.accent, face::SIDES);
  SideWindows(plot, center, {size.x, size.z}, 1.2);

  const auto front = site.At({0, 0, -FORECOURT});
  // The entrance tower is 4.8 deep around z = -2, so its face is at 0.4, where the door goes. Its
  // height of 7 and the cap of 0.35 give the crown's 7.35.
  site.body.Slab({0, 0, -2}, {4.6, 7, 4.8}, plot.wall.Mixed(PLASTER, 0.55));
  site.body.Slab({0, 7, -2}, {6.6, 0.35, 5.4}, plot.accent, face::ALL);
  Crown(plot, {0, 7.35, -1.8});
  Door(site, {0, 0, 0.4}, {2.4, 3.4}, plot.accent);
  Roundel(plot, {0, 5.25, 0.55}, 1.4);
  for (const float side : BOTH_SIDES) {
    ShopWindow(site, {side * 5.6, 0.8, 0}, {5.2, 2.5}, plot.accent);
    Awning(site, {side * 5.6, 4.4, 0}, 6, 1.9, plot.accent);
    site.skin.Slab({side * (size.x / 2 - 0.2), 0, -0.1}, {0.6, size.y, 0.5}, PLASTER, face::SIDES);
    PottedPlant(site, {side * 1.9, 0, 0.9});
  }
}

// Open on three sides, under a roof in two tiers.
void MarketHall(const Plot& plot) {
  Site& site = plot.site;
  const Vec3 size(18, 4.4, 11), center(0, 0, -FORECOURT - size.z / 2);
  // Only the rear 4 of the depth of 11 is walled. Seen from the front's space, that wall faces the
  // street at z = -7, hence the place of the door and shop windows.
  Walls(site, center - Vec3(0, 0, 3.5), {size.x, size.y, 4}, plot.wall);
  HipRoof(site, center + Vec3(0, size.y, 0), {size.x + 0.6, 1.7, size.z + 0.6}, plot.accent, 3.2);
  // The upper tier starts at 6, just under the lower roof's top at 4.4 + 1.7 = 6.1, so the two
  // overlap. Its own roof ends at 7.1 + 1.2 = 8.3, where the crown stands.
  Walls(site, center + Vec3(0, 6, 0), {12, 1.1, 5.5}, plot.wall);
  HipRoof(site, center + Vec3(0, 7.1, 0), {12, 1.2, 5.5}, plot.accent, 1.8);
  Crown(plot, center + Vec3(0, 8.3, 0.4), 1.1);

  const auto front = site.At({0, 0, -FORECOURT});
  site.skin.Slab({0, size.y - 0.6, -size.z / 2}, {size.x, 0.6, size.z}, plot.wall, face::SIDES | face::BOTTOM);
  for (const float side : BOTH_SIDES) {
    for (const float x : {2.f, 5.4f, 8.7f}) Column(site, {side * x, 0, -0.3}, size.y - 0.6f, plot.wall);
    Column(site, {side * 8.7, 0, -3.7}, size.y - 0.6f, plot.wall);
    ShopWindow(site, {side * 5, 1, -7}, {5.5, 1.9}, plot.accent);
    Lantern(site.trim, {side * 3.7, 3.3, -0.3}, 0.35, LAMPLIGHT);
  }
  Door(site, {0, 0, -7}, {2.4, 3.2}, plot.accent);
  Roundel(plot, {0, 5.1, 1.05}, 1.45);
}

// Two storeys behind red columns, under roofs with raised corners.
void TeaHouse(const Plot& plot) {
  Site& site = plot.site;
  const Vec3 center(0, 0, -FORECOURT - 5.5);
  const auto roof = [&](float height, Vec2 size, float inset) {
    HipRoof(site, center + Vec3(0, height, 0), {size.x, 1.4, size.y}, JADE, inset);
    // Each wall draws only its end at positive x, which gives every corner one raised tip and one
    // lantern. Drawing both ends would double them.
    OnEachWall(site, center + Vec3(0, height, 0), size, [&](float width) {
      site.skin.Tube({width / 2, 0.2, 0}, {width / 2 + 1.1, 0.9, 1.1}, 0.42, 0, JADE, 4);
      Lantern(site.props, {width / 2 + 0.2, -0.6, 0.2}, 0.45, RED);
    });
  };
  Walls(site, center, {15, 3.8, 8}, plot.wall);
  roof(3.8, {17.5, 11}, 3);
  // The upper storey starts at 5, inside the lower roof that reaches 5.2, and ends at 7.6, where
  // the second roof begins. It is 6 deep against 8 below, so its windows sit at z = -2.5 and the
  // lower ones at -1.5.
  Walls(site, center + Vec3(0, 5, 0), {11.5, 2.6, 6}, plot.wall);
  roof(7.6, {12.5, 7.4}, 2);
  Crown(plot, center + Vec3(0, 9, 0.2));
  SideWindows(plot, center, {15, 8}, 0.9);

  const auto front = site.At({0, 0, -FORECOURT});
  for (const float side : BOTH_SIDES) {
    for (const float x : {1.9f, 5.1f, 8.3f}) Column(site, {side * x, 0, -0.4}, 3.8, plot.accent);
    ShopWindow(site, {side * 4.6, 0.9, -1.5}, {4.2, 2}, plot.accent);
    for (const float x : {2.6f, 4.5f})
      Window(site, {side * x, 5.7, -2.5}, {.size = {0.9, 1.3}, .shutters = plot.accent});
  }
  Door(site, {0, 0, -1.5}, {2.4, 3.2}, plot.accent);
  Roundel(plot, {0, 5.1, 0.7}, 1.35);
}

// Two storeys under a tiled roof, with a portico and a tower.
void Mansion(const Plot& plot) {
  Site& site = plot.site;
  const Vec3 size(18, 6.8, 10), center(0, 0, -FORECOURT - 1 - size.z / 2);
  Walls(site, center, size, plot.wall);
  HipRoof(site, center + Vec3(0, size.y, 0), {size.x, 3.4, size.z}, TERRACOTTA);
  for (const float sill : {0.9f, 4.1f}) SideWindows(plot, center, {size.x, size.z}, sill);

  const auto front = site.At({0, 0, -FORECOURT - 1});
  Ledge(site.skin, {0, 3.5, 0}, {size.x, 0.22, 0.2}, PLASTER);
  for (const float side : BOTH_SIDES) {
    for (const float x : {4.2f, 7.2f}) {
      Window(site, {side * x, 0.9, 0}, {.size = {1.2, 1.7}, .shutters = plot.accent, .arched = true});
      Window(site, {side * x, 4.4, 0}, {.size = {1.2, 1.7}, .shutters = plot.accent, .flowers = ROSE});
    }
    for (const float x : {1.6f, 2.5f}) Column(site, {side * x, 0, 2.3}, 3.6, PLASTER);
  }
  Walls(site, {0, 0, -1.6}, {4.8, 9.4, 4.4}, plot.wall.Mixed(PLASTER, 0.45));
  HipRoof(site, {0, 9.4, -1.6}, {4.8, 1.2, 4.4}, TERRACOTTA, 1.8);
  Crown(plot, {0, 10.2, -1.6}, 0.76);
  Ledge(site.body, {0, 3.6, 0}, {6, 0.5, 2.8}, PLASTER);
  Balcony(site, {0, 4.25, 1.9}, 5.6, plot.accent);
  Door(site, {0, 0, 0.6}, {2.2, 3.2}, plot.accent);
  Roundel(plot, {0, 7.2, 0.75}, 1.7);
}

// Marks the entrance where the building stands farther back. The gate's space ends with this
// function, so callers go on in the plot's own space. The pillar bases leave 3.9 between them,
// enough for the path of 2.6 from `BuildLandmark`.
void Gateway(const Plot& plot) {
  Site& site = plot.site;
  const auto gate = site.At({0, 0, -1});
  for (const float side : BOTH_SIDES) {
    site.props.Slab({side * 2.3, 0, 0}, {0.55, 3.5, 0.55}, PLASTER);
    site.trim.Slab({side * 2.3, 0, 0}, {0.7, 0.8, 0.7}, plot.accent);
  }
  site.props.Slab({0, 3.4, 0}, {6, 0.42, 0.7}, plot.accent, face::ALL);
  Roundel(plot, {0, 4.5, 0.3}, 1.2);
}

// An open square behind a gateway, with a round kiosk in its middle.
void Square(const Plot& plot) {
  Site& site = plot.site;
  Gateway(plot);
  for (const float side : BOTH_SIDES) Plant(site, Tree::Palm, {side * 8.6, 0, -14}, 1.1);
  Hedge(site, {0, 0, -17.3}, Place::WIDTH - 1);

  const auto kiosk = site.At({0, 0, -8.5});
  site.body.Lathe({}, std::array<Vec2, 2>{{{3.4, 0}, {3.4, 5.6}}}, plot.wall);
  site.body.Lathe({}, std::array<Vec2, 5>{{{3.4, 5.5}, {4, 5.6}, {4, 6}, {3, 6.5}, {0, 6.5}}}, plot.accent);
  Crown(plot, {0, 6.5, 0}, 1.15);
  for (int wall = -2; wall <= 2; ++wall) {
    // 3.14 is 3.4 times the cosine of 22.5 degrees: the distance from the middle of an octagon to
    // its flat sides when its corners are at 3.4. A new kiosk radius needs a new value here.
    const auto facet = site.At(DirectionOf(45.f * wall) * 3.14f, 45.f * wall);
    ShopWindow(site, {0, 1, 0}, {2, 1.7}, plot.accent);
    Awning(site, {0, 3.9, 0}, 2.7, 1.3, plot.accent);
  }
}

// A house of glass behind a gateway.
void Conservatory(const Plot& plot) {
  Site& site = plot.site;
  Gateway(plot);
  const Vec3 size(17, 3.6, 7), center(0, 0, -12);
  site.body.Slab(center, size, plot.wall, face::SIDES);
  site.body.Taper(center + Vec3(0, size.y, 0), {size.x, size.z}, center + Vec3(0, 5.6, 0), {size.x - 4, 2},
                  plot.wall.Mixed(WHITE, 0.3));
  OnEachWall(site, center, {size.x, size.z}, [&](float width) {
    for (const float x : SpreadEvery(width, 1.7)) {
      site.skin.Slab({x, 0, 0}, {0.14, size.y, 0.14}, PLASTER, face::SIDES);
      // Arches of random height, in a green mixed with the wall colour, look like plants behind
      // the panes. Each is 1 wide and starts 0.1 past the middle of a bar, so it stays between two
      // bars.
      Arch(site.trim, {x + 0.6, 0.6, 0.03}, {1, site.random.Between(1, 2.4)}, LEAF.Mixed(plot.wall, 0.35));
    }
    for (const float height : {0.f, size.y - 0.3f}) Ledge(site.skin, {0, height, 0}, {width, 0.55, 0.12}, PLASTER);
  });
  const auto dome = site.At({0, 0, -9.5});
  site.body.Lathe({}, std::array<Vec2, 5>{{{3, 0}, {3, 4.6}, {2.5, 5.9}, {1.3, 6.8}, {0, 7}}}, plot.wall);
  for (int rib = 0; rib < 8; ++rib) {
    // Half a step of 45 degrees puts the ribs on the corners between the dome's flat sides. Their
    // ends repeat the first three points of the outline above, so both must change together.
    const Vec3 out = DirectionOf(45.f * rib + 22.5f);
    site.skin.Tube(out * 3.f, out * 3.f + Vec3(0, 4.6, 0), 0.12, 0.12, PLASTER, 4);
    site.skin.Tube(out * 3.f + Vec3(0, 4.6, 0), out * 2.5f + Vec3(0, 5.9, 0), 0.12, 0.12, PLASTER, 4);
  }
  Door(site, {0, 0, 2.8}, {1.7, 3}, plot.accent);
  Crown(plot, {0, 6.6, 0}, 1.1);
}

// Runs `model` at four spots, two on each side of the way in.
void AlongForecourt(const std::function<void(Vec3 spot, bool isOuter)>& model) {
  for (const float side : BOTH_SIDES) {
    model({side * 4.8, 0, -1.9}, false);
    model({side * 8.7, 0, -1.7}, true);
  }
}

void Tables(const Plot& plot) {
  AlongForecourt([&](Vec3 spot, bool isOuter) {
    CafeTable(plot.site, spot, plot.accent);
    if (isOuter) Parasol(plot.site.props, spot, 1.7, 3, plot.accent, PLASTER);
  });
}

void FruitStalls(const Plot& plot) {
  constexpr std::array FRUIT = {RED, ORANGE, YELLOW, LEAF, PURPLE};
  AlongForecourt([&](Vec3 spot, bool isOuter) { Stall(plot.site, spot, isOuter ? plot.accent : ORANGE, FRUIT); });
}

void FishStalls(const Plot& plot) {
  constexpr std::array CATCH = {STEEL, GLINT, PINK, LEAF};
  AlongForecourt([&](Vec3 spot, bool isOuter) { Stall(plot.site, spot, isOuter ? plot.accent : RED, CATCH); });
}

void Clothes(const Plot& plot) {
  AlongForecourt([&](Vec3 spot, bool isOuter) {
    if (isOuter)
      Pushcart(plot.site, spot, plot.accent, GOLD);
    else
      ClothesRail(plot.site, spot);
  });
}

void Carts(const Plot& plot) {
  AlongForecourt([&](Vec3 spot, bool isOuter) {
    if (isOuter)
      CafeTable(plot.site, spot, plot.accent);
    else
      Pushcart(plot.site, spot - Vec3(0, 0, 0.5), plot.wall, plot.accent);
  });
}

void Barbecues(const Plot& plot) {
  AlongForecourt([&](Vec3 spot, bool isOuter) {
    if (isOuter) return Bench(plot.site, spot);
    plot.site.props.Slab(spot, {1.8, 0.85, 1}, TERRACOTTA);
    plot.site.trim.Slab(spot + Vec3(0, 0.85, 0), {1.9, 0.08, 1.1}, IRON);
    // Three cones serve as flames. The middle one has x = 0, so it alone is yellow and reaches the
    // full 1.55; the others lose half their distance from the middle.
    for (const float x : Spread(1.4, 3))
      plot.site.trim.Tube(spot + Vec3(x, 0.9, 0), spot + Vec3(x, 1.55 - std::abs(x) / 2, 0), 0.22, 0,
                          x == 0 ? YELLOW : ORANGE);
  });
}

void Borders(const Plot& plot) {
  AlongForecourt([&](Vec3 spot, bool isOuter) {
    if (isOuter)
      Bush(plot.site, spot, 1.1, true);
    else
      FlowerBed(plot.site, spot + Vec3(0, 0, 0.5), {3.6, 1.3}, plot.site.random.Pick(BLOSSOM));
  });
}

void FlowerFields(const Plot& plot) {
  // The rows go back as far as z = -1.9 - 4.8 = -6.7. That needs a building set well back, such as
  // `Conservatory` with its long glass wall at -8.5; walls that start at -4 would swallow the
  // second row.
  for (const float back : {0.f, 2.4f, 4.8f})
    AlongForecourt([&](Vec3 spot, bool) {
      FlowerBed(plot.site, spot - Vec3(0, 0, back), {3.4, 1.5}, plot.site.random.Pick(BLOSSOM));
    });
}

void PillarBoxes(const Plot& plot) {
  Borders(plot);
  const Vec2 outline[] = {{0.42, 0}, {0.38, 1.3}, {0.48, 1.35}, {0.3, 1.6}, {0, 1.68}};
  for (const float side : BOTH_SIDES) {
    plot.site.props.Lathe({side * 2.1, 0, -0.9}, outline, RED);
    plot.site.trim.Pane({side * 2.1, 1.05, -0.52}, {0.28, 0.08}, IRON);
  }
}

constexpr Design HOME{Mansion, Borders, Color::Hex(0xFBE29A), TEAL};
// By `LocationID`.
constexpr std::array<Design, GAME_LOCATION_COUNT> DESIGNS = {{
    {TeaHouse, Tables, CREAM, RED},
    {MarketHall, FishStalls, PLASTER, BLUE},
    {Store, Clothes, Color::Hex(0xDCC8F0), PURPLE},
    {Square, Clothes, Color::Hex(0xFDE9A8), BLUE},
    {Conservatory, FlowerFields, Color::Hex(0xB4E2DF), GREEN},
    {Store, Borders, Color::Hex(0xF2F7F5), TEAL},
    {Square, FruitStalls, Color::Hex(0xFDF0C2), GREEN},
    {Square, Clothes, Color::Hex(0xFDE3EA), ROSE},
    {MarketHall, Barbecues, Color::Hex(0xF3D3B0), Color::Hex(0xC4502E)},
    {Store, FruitStalls, Color::Hex(0xF6DFA9), GREEN},
    {Store, Tables, Color::Hex(0xFBD0DE), ROSE},
    {TeaHouse, Tables, Color::Hex(0xFFF3C9), NAVY},
    {Store, Tables, Color::Hex(0xFCE8C4), Color::Hex(0xB5672B)},
    {Square, Carts, Color::Hex(0xC6EFD9), PINK},
    {Mansion, PillarBoxes, PLASTER, RED},
    {MarketHall, FruitStalls, CREAM, ORANGE},
    {Square, Carts, Color::Hex(0xBFE4F5), PURPLE},
    {MarketHall, Tables, Color::Hex(0xFDF3D6), JADE},
}};

}  // namespace

void BuildLandmark(Node& parent, const Place& place) {
  // The home base is tested first, so its id is never used as an index. For other ids the rows
  // must follow the order of the enum, and `at` throws for an id past the end.
  const Design& design = place.id == LocationID::TAMSELCENTER ? HOME : DESIGNS.at(static_cast<size_t>(place.id));
  Site site(parent, std::string(LocationName(place.id)), place.front);
  const auto space = site.At(InWorld(place.front, StreetSection::PAVEMENT_HEIGHT), HeadingOf(place.facing));
  site.ground.Patch({0, 0.03, -Place::DEPTH / 2}, {Place::WIDTH, Place::DEPTH}, SAND.Mixed(PLASTER, 0.25));
  // Lies 0.015 above the sand so that the two surfaces don't coincide. It runs from the entrance
  // to z = -8, past the usual front at -4, because a kiosk's face is only reached at about -5.4.
  site.marks.Patch({0, 0.045, -FORECOURT}, {2.6, 2 * FORECOURT}, design.accent.Mixed(SAND, 0.35));

  const Plot plot{site, place.id, design.wall, design.accent};
  design.building(plot);
  design.forecourt(plot);
  StreetSign(plot);
  site.Finish();
}

}  // namespace town

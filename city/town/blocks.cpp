/*
 * Fills one block of the plan. Each side gets pavement, kerb furniture and either houses or a
 * park's flower beds; then the inside gets a park, a grove or a tower. The plan's places steer all
 * of it: IsFree and FreeSpans tell where their plots leave room, and Courtyard cuts the yard back
 * from them. Models are placed in the local space that a named `space` holds until its scope ends.
 */
#include "city/town/blocks.h"

#include "city/town/frontage.h"
#include "city/town/houses.h"
#include "city/town/parts/furniture.h"
#include "city/town/parts/joinery.h"
#include "city/town/parts/paints.h"

namespace town {
namespace {

using namespace paint;
using StreetSection::PAVEMENT_HEIGHT;

// Tall buildings keep their windows as far as they are seen.
constexpr float TOWER_REACH = 2;

// A plot nearer than this to a corner house may leave no room for another in between.
constexpr float LEAST_ROW = 6;

using Span = std::pair<float, float>;

// The area is shrunk a little, so one that merely shares an edge with a plot counts as free.
bool IsFree(const CityPlan& plan, const Box& area) {
  return std::ranges::none_of(plan.places, [&](const auto& place) { return place.plot.Overlaps(area.Grown(-0.01f)); });
}

// What the plots leave of a stretch of a frontage, to the given depth.
std::vector<Span> FreeSpans(const CityPlan& plan, const Frontage& frontage, Span whole, float depth) {
  std::vector<Span> taken, free;
  for (const CityPlan::Place& place : plan.places) {
    // Turning into the frontage's space can swap the corners, so the least and greatest are sorted
    // out again.
    const Vec2 a = frontage.ToLocal(place.plot.min), b = frontage.ToLocal(place.plot.max);
    const Box plot{glm::min(a, b), glm::max(a, b)};
    if (plot.Overlaps({{whole.first, -depth}, {whole.second, 0}})) taken.emplace_back(plot.min.x, plot.max.x);
  }
  std::ranges::sort(taken);
  // Sweeps from left to right. `from` never moves back, so overlapping or nested plots do no harm:
  // with a stretch of -20 to 20 and plots at -25 to -10, -12 to 3 and 5 to 9, this leaves 3 to 5
  // and 9 to 20.
  float from = whole.first;
  for (const auto& [start, end] : taken) {
    if (start > from) free.emplace_back(from, start);
    from = std::max(from, end);
  }
  if (from < whole.second) free.emplace_back(from, whole.second);
  return free;
}

// Each frontage builds the corner at its greatest x and leaves the other to its neighbour.
void BuildHouses(Site& site, const CityPlan& plan, const Frontage& frontage) {
  const float half = frontage.length / 2, rowEnd = half - HOUSE_DEPTH;
  // A span that starts or ends short of the row was cut by a plot, so the house there has no
  // neighbour and shows its end wall.
  for (const auto& [from, to] : FreeSpans(plan, frontage, {-rowEnd, rowEnd}, HOUSE_DEPTH))
    BuildRow(site, frontage, from, to, {from > -rowEnd, to < rowEnd});

  const Vec2 corner(half - HOUSE_DEPTH / 2, -HOUSE_DEPTH / 2);
  if (IsFree(plan, Box::Around(frontage.ToGround(corner), Vec2(HOUSE_DEPTH)))) {
    const auto space = site.At(InWorld(corner));
    // Looks for a plot in a house-sized square next to the corner, first along this street and
    // then to the rear, the order in which CornerEndWalls reads the flags.
    const auto isOpen = [&](Vec2 toward) {
      return !IsFree(
          plan, Box::Around(frontage.ToGround(corner + toward * (HOUSE_DEPTH / 2 + LEAST_ROW)), Vec2(HOUSE_DEPTH)));
    };
    StyleOf(frontage.district).corner(site, {HOUSE_DEPTH, site.random.Next(1000), {isOpen({-1, 0}), isOpen({0, -1})}});
  } else {
    for (const auto& [from, to] : FreeSpans(plan, frontage, {rowEnd, half}, HOUSE_DEPTH))
      PlantGarden(site, frontage, from, to);
  }
}

void BuildParkEdge(Site& site, const CityPlan& plan, const Frontage& frontage) {
  constexpr float GATE = 3, DEPTH = 3;
  const float half = frontage.length / 2 - 1;
  for (const Span& wing : {Span{-half, -GATE}, Span{GATE, half}}) {
    for (const auto& [from, to] : FreeSpans(plan, frontage, wing, DEPTH)) {
      for (const float x : SpreadEvery(to - from, 9)) {
        if (to - from < 5) break;
        const Vec3 foot((from + to) / 2 + x, 0, -1.2);
        FlowerBed(site, foot, {4, 1.3}, site.random.Pick(BLOSSOM));
        Bush(site, foot + Vec3(3.4, 0, -0.6), site.random.Between(0.7, 1.2));
      }
    }
  }
}

// The part of a block's inside that keeps clear of its houses and landmarks.
Box Courtyard(const CityPlan& plan, const CityPlan::Block& block) {
  constexpr float GAP = 2;
  Box yard = block.area.Grown(-HOUSE_DEPTH - GAP);
  for (const CityPlan::Place& place : plan.places) {
    const Box plot = place.plot.Grown(GAP);
    if (!plot.Overlaps(yard)) continue;
    // The yard must stay a box, so a plot costs it the whole strip on the side the plot faces. A
    // yard from 10 to 50 in y, with a grown plot from 40 to 60 that faces north, ends at 40.
    switch (place.facing) {
      case Compass::North: yard.max.y = plot.min.y; break;
      case Compass::East: yard.max.x = plot.min.x; break;
      case Compass::South: yard.min.y = plot.max.y; break;
      case Compass::West: yard.min.x = plot.max.x; break;
    }
  }
  return yard;
}

// Tall trees, which hide the backs of the houses from the landmarks' forecourts.
void PlantGrove(Site& site, const Box& yard) {
  for (const float x : Spread(yard.Size().x + 4, 3))
    for (const float z : SpreadEvery(yard.Size().y, 12))
      DistantTree(site, InWorld(yard.Center() + Vec2(x, z), PAVEMENT_HEIGHT), site.random.Between(1.15, 1.5));
}

void BuildTower(Site& site, District district, const Box& yard) {
  constexpr float NARROWEST = 9;
  const Vec2 room = yard.Size();
  // A yard cut down by plots can be too narrow, or even have a negative size; it then gets no
  // tower.
  if (std::min(room.x, room.y) < NARROWEST) return;
  const auto space = site.At(InWorld(yard.Center(), PAVEMENT_HEIGHT));
  // The slab lies along the longer side: a yard of 40 by 20 gets 34 by 12, one of 25 by 20 gets 25
  // by 12.
  const Vec2 slab = glm::min(room, room.x > room.y ? Vec2(34, 12) : Vec2(12, 34));
  switch (district) {
    case District::OldTown: return ApartmentBlock(site, slab, site.random.Range(7, 11));
    case District::Harbour: return OfficeTower(site, glm::min(room, Vec2(16)), site.random.Range(10, 17));
    case District::Gardens: return ApartmentBlock(site, slab, site.random.Range(11, 17));
  }
}

void Fountain(Site& site) {
  // The profiles give radius and height. The basin's ends inside at 0.3, under the water at 0.42,
  // whose disc is a little wider than the inner wall so that no gap shows.
  const Vec2 basin[] = {{4.2, 0}, {4.3, 0.6}, {3.8, 0.6}, {3.8, 0.3}};
  const Vec2 stem[] = {{0.8, 0}, {0.4, 1.5}, {2, 2.1}, {0.3, 2.1}, {0.25, 3.1}, {1, 3.5}, {0, 3.5}};
  const Vec2 spray[] = {{2.5, 0.4}, {2.3, 1.5},  {1.9, 2.15}, {1.35, 2.2}, {1.2, 3.2},
                        {0.9, 3.6}, {0.15, 3.7}, {0.3, 4.7},  {0, 5}};
  site.body.Lathe({}, basin, PLASTER, 12);
  site.body.Lathe({}, stem, PLASTER);
  site.skin.Lathe({}, spray, WATER.Mixed(WHITE, 0.62), 10);
  site.skin.Disc({0, 0.42, 0}, axis::UP, 3.9, WATER, 12);
}

void Bandstand(Site& site) {
  site.body.Cylinder({}, {0, 0.5, 0}, 4.2, 4.2, STONE);
  for (int i = 0; i < 8; ++i) {
    const Vec3 foot = DirectionOf(45.f * i + 22.5f) * 3.7f;
    site.body.Tube(foot, foot + Vec3(0, 3.9, 0), 0.16, 0.16, PLASTER, 4);
  }
  const Vec2 roof[] = {{0, 3.9}, {4.9, 3.8}, {2, 5.2}, {1.2, 6.4}, {0.15, 7}, {0, 8.2}};
  site.body.Lathe({}, roof, JADE);
}

void Pond(Site& site, float radius) {
  site.ground.Disc({0, 0.03, 0}, axis::UP, radius + 0.8f, SAND, 14);
  site.ground.Disc({0, 0.06, 0}, axis::UP, radius, WATER, 14);
  // Steps of 137 degrees do not repeat a direction within nine leaves.
  for (int i = 0; i < 9; ++i)
    site.marks.Disc(DirectionOf(137.f * i) * radius * site.random.Between(0.3, 0.85) + Vec3(0, 0.08, 0), axis::UP, 0.55,
                    LEAF, 6);
}

// Two paths cross at a fountain; a long park also has a pond and a bandstand. Trees stand wherever room is left.
void BuildPark(Site& site, const CityPlan& plan, const Box& area) {
  constexpr float PATH = 3.4, FEATURE = 9, LONG_PARK = 90;
  const Vec2 center = area.Center(), size = area.Size();
  // Where no tree may stand. The features add their room to it, so they have to come before the
  // trees.
  std::vector<Box> kept{Box::Around(center, {size.x, PATH}), Box::Around(center, {PATH, size.y})};
  for (const Box& path : kept) site.ground.Patch(InWorld(path.Center(), PAVEMENT_HEIGHT + 0.01f), path.Size(), SAND);

  const auto feature = [&](Vec2 where, const Action& model) {
    const Box room = Box::Around(where, Vec2(2 * FEATURE));
    // Only the inner part has to be free, so a plot may take a bit of the margin. A feature that
    // finds no room leaves its place to the trees.
    if (!IsFree(plan, room.Grown(-FEATURE / 2))) return;
    kept.push_back(room);
    const auto space = site.At(InWorld(where, PAVEMENT_HEIGHT));
    model();
  };
  feature(center, [&] {
    site.ground.Disc({0, 0.02, 0}, axis::UP, FEATURE - 1, SAND, 14);
    Fountain(site);
  });
  if (std::max(size.x, size.y) > LONG_PARK) {
    feature(area.At({0.25, 0.72}), [&] { Pond(site, FEATURE); });
    feature(area.At({0.76, 0.3}), [&] { Bandstand(site); });
  }

  constexpr std::array KINDS = {Tree::Shade, Tree::Shade, Tree::Trumpet, Tree::Flame, Tree::Palm, Tree::Golden};
  // The grid is 6 smaller than the park, which keeps trees inside it after a shift of up to 3.
  for (const float x : SpreadEvery(size.x - 6, 12)) {
    for (const float z : SpreadEvery(size.y - 6, 12)) {
      const Vec2 foot = center + Vec2{x + site.random.Between(-3, 3), z + site.random.Between(-3, 3)};
      const Box room = Box::Around(foot, Vec2(3));
      if (!IsFree(plan, room.Grown(2)) || std::ranges::any_of(kept, [&](const Box& box) { return box.Overlaps(room); }))
        continue;
      const Tree kind = site.random.Pick(KINDS);
      Plant(site, kind, InWorld(foot, PAVEMENT_HEIGHT), site.random.Between(1, 1.45));
    }
  }
}

}  // namespace

// The four sides go first, each in a site of its own, then the inside in another. A block with a
// landmark on it goes without a tower with a chance of 0.55.
void BuildBlock(Node& parent, const CityPlan& plan, const CityPlan::Block& block) {
  for (const Compass side : COMPASS) {
    const Frontage frontage = Frontage::Of(block, side);
    const float half = frontage.length / 2;
    Site site(parent, "Frontage", frontage.middle);
    const auto space = frontage.Enter(site);
    LayPavement(site, frontage, -half, half);
    LayPavementCorner(site, frontage);
    FurnishKerb(site, plan, frontage, -half, half);
    (block.isPark ? BuildParkEdge : BuildHouses)(site, plan, frontage);
    site.Finish();
  }

  Site inside(parent, block.isPark ? "Park" : "Courtyard", block.area.Center(), block.isPark ? 1 : TOWER_REACH);
  inside.ground.Patch(InWorld(block.area.Center(), PAVEMENT_HEIGHT), block.area.Size(),
                      block.isPark ? GRASS : StyleOf(block.district).yard);
  // Many of the landmarks are to stand against the sky.
  const bool staysLow = !IsFree(plan, block.area) && inside.random.Chance(0.55);
  if (block.isPark)
    BuildPark(inside, plan, block.area);
  else if (staysLow)
    PlantGrove(inside, Courtyard(plan, block));
  else
    BuildTower(inside, block.district, Courtyard(plan, block));
  inside.Finish();
}

}  // namespace town

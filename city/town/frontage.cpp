/*
 * Lays out one side of a block along its building line. A Frontage carries the line's middle,
 * direction and length, and turns points between the ground and its own space, where x runs along
 * the street and z toward it. The pavement, kerb and row functions work in that space, so Enter
 * has to come first. What differs between districts is read from one table through StyleOf.
 */
#include "city/town/frontage.h"

#include "city/town/houses.h"
#include "city/town/parts/furniture.h"
#include "city/town/parts/paints.h"

namespace town {
namespace {

using namespace paint;
using namespace StreetSection;

constexpr float KERB_STONE = 0.28;
constexpr Color KERB_COLOR = Color::Hex(0xF1EDE4);
// From the building line to the trees and lamps. People walk between the two.
constexpr float KERB_ROW = PAVEMENT_WIDTH - 0.8f;
// No tree stands this close to the entrance of a place, on either side of the street.
constexpr float OPEN_VIEW = 21;

// By `District`.
const std::array<DistrictStyle, 3> STYLES = {{
    {Color::Hex(0xE6C3A5),
     Color::Hex(0xD9AE8E),
     Color::Hex(0x2A5A4C),
     LanternPost,
     {Tree::Flame, Tree::Shade, Tree::Golden},
     24,
     0.88,
     Shophouse,
     ShophouseCorner,
     5.9},
    {Color::Hex(0xEBE0C8),
     Color::Hex(0xDDD0B6),
     NAVY,
     GlobePost,
     {Tree::Palm, Tree::Palm, Tree::Palm},
     14,
     1,
     QuayHouse,
     QuayCorner,
     7.4},
    {Color::Hex(0xDAD9CF),
     GRASS,
     Color::Hex(0x7C8996),
     ArmPost,
     {Tree::Shade, Tree::Trumpet, Tree::Shade},
     16,
     1.1,
     GardenHouse,
     GardenCorner,
     14},
}};

void KerbPiece(Site& site, Vec3 from, Vec3 to, Vec3 innerFrom, Vec3 innerTo) {
  const Vec3 down(0, -PAVEMENT_HEIGHT, 0);
  site.ground.Quad(innerFrom, from, to, innerTo, KERB_COLOR);
  site.ground.Quad(from + down, to + down, to, from, KERB_COLOR.Shaded(0.85));
}

void KerbExtra(Site& site, District district, float x) {
  const Vec3 foot(x, 0, KERB_ROW);
  // Outside the Gardens the chances come to 45% for a bed and 27.5% each for a bench and a bush.
  if (district == District::Gardens || site.random.Chance(0.45))
    FlowerBed(site, foot, {3, 0.85}, site.random.Pick(BLOSSOM));
  else if (site.random.Chance(0.5))
    Bench(site, foot);
  else
    Bush(site, foot, 0.55, true);
}

}  // namespace

// The rows of the table must keep the order of the enumerators, and a new district needs a row.
const DistrictStyle& StyleOf(District district) { return STYLES[static_cast<int>(district)]; }

// Measures to the nearest point of each block, which is 0 inside it: for a block from 0 to 100
// both ways, (120, 50) clamps to (100, 50) and is 20 away. The plan must have at least one block.
District DistrictAt(const CityPlan& plan, Vec2 point) {
  return std::ranges::min_element(plan.blocks, {},
                                  [&](const CityPlan::Block& block) {
                                    return glm::distance(glm::clamp(point, block.area.min, block.area.max), point);
                                  })
      ->district;
}

bool IsNearPlace(const CityPlan& plan, Vec2 point, float distance) {
  return std::ranges::any_of(plan.places,
                             [&](const auto& place) { return glm::distance(place.front, point) < distance; });
}

// `out` points along one axis only, so the products pick the matching side: a block of 80 by 50
// gives a length of 80 on its north side and puts the middle 25 out from the center.
Frontage Frontage::Of(const CityPlan::Block& block, Compass side) {
  const Vec2 out = DirectionOf(side), size = block.area.Size();
  return {block.area.Center() + out * size / 2.f, side, std::abs(glm::dot(RightOf(out), size)), block.district};
}

Site::Space Frontage::Enter(Site& site) const { return site.At(InWorld(middle, PAVEMENT_HEIGHT), HeadingOf(facing)); }

Vec2 Frontage::ToGround(Vec2 local) const {
  return middle + RightOf(DirectionOf(facing)) * local.x + DirectionOf(facing) * local.y;
}

// Both axes are unit vectors at right angles, so two dot products undo ToGround.
Vec2 Frontage::ToLocal(Vec2 ground) const {
  return {glm::dot(ground - middle, RightOf(DirectionOf(facing))), glm::dot(ground - middle, DirectionOf(facing))};
}

void LayPavement(Site& site, const Frontage& frontage, float from, float to) {
  const Color paving = StyleOf(frontage.district).paving;
  const float paved = PAVEMENT_WIDTH - KERB_STONE, middle = (from + to) / 2;
  site.ground.Patch({middle, 0, paved / 2}, {to - from, paved}, paving);
  KerbPiece(site, {from, 0, PAVEMENT_WIDTH}, {to, 0, PAVEMENT_WIDTH}, {from, 0, paved}, {to, 0, paved});
  // Every other flagstone is a shade darker, which also lets a rider feel the speed.
  constexpr float FLAG = 1.15;
  // Each step covers two flags in x and shades one in each of the two rows, half a step apart,
  // which gives a checkerboard.
  for (const float x : SpreadEvery(to - from, 2 * FLAG)) {
    for (int row = 0; row < 2; ++row)
      site.marks.Patch({middle + x + (row - 0.5f) * FLAG, 0.012, 0.2 + FLAG * (row + 0.5f)}, Vec2(FLAG),
                       paving.Shaded(site.random.Between(0.92, 0.97)));
  }
}

void LayPavementCorner(Site& site, const Frontage& frontage) {
  constexpr int STEPS = 6;
  const auto corner = site.At({frontage.length / 2, 0, 0});
  // A fan of six slices of 15 degrees fills the quarter circle between this pavement and the
  // neighbour's.
  for (int i = 0; i < STEPS; ++i) {
    const Vec3 a = DirectionOf(90.f * i / STEPS), b = DirectionOf(90.f * (i + 1) / STEPS);
    const float paved = PAVEMENT_WIDTH - KERB_STONE;
    site.ground.Triangle({}, a * paved, b * paved, StyleOf(frontage.district).paving);
    KerbPiece(site, a * PAVEMENT_WIDTH, b * PAVEMENT_WIDTH, a * paved, b * paved);
  }
}

void FurnishKerb(Site& site, const CityPlan& plan, const Frontage& frontage, float from, float to) {
  const DistrictStyle& style = StyleOf(frontage.district);
  const std::vector<float> bays = SpreadEvery(to - from - 4, style.treeSpacing);
  // The true length of a bay, since a whole number of them has to fill the stretch.
  const float bay = (to - from - 4) / bays.size();
  const auto isOpen = [&](float x, float distance) {
    return IsNearPlace(plan, frontage.ToGround({x, KERB_ROW}), distance);
  };
  for (const float offset : bays) {
    // In a bay of 20 the tree stands in the middle, the lamp at +8.4 and the extra at -5.6, so
    // they keep clear of each other and of those in the next bay.
    const float x = (from + to) / 2 + offset;
    if (!isOpen(x, OPEN_VIEW)) {
      Plant(site, site.random.Pick(style.trees), {x, 0, KERB_ROW}, style.treeScale);
      site.marks.Patch({x, 0.02, KERB_ROW}, {1.3, 0.95}, GRASS.Shaded(0.9));
    }
    if (const float lampX = x + bay * 0.42f; !isOpen(lampX, 15))
      style.lamp(site, {lampX, 0, KERB_ROW + 0.15}, style.lampColor);
    const float extraX = x - bay * 0.28f;
    if (isOpen(extraX, 8)) continue;
    if (!isOpen(extraX, OPEN_VIEW) && site.random.Chance(0.07))
      Shelter(site, {extraX, 0, KERB_ROW}, ORANGE);
    else
      KerbExtra(site, frontage.district, extraX);
  }
}

void PlantGarden(Site& site, const Frontage& frontage, float from, float to) {
  const float width = to - from;
  if (width < 2) return;
  const auto space = site.At({(from + to) / 2, 0, 0});
  site.ground.Patch({0, 0.02, -HOUSE_DEPTH / 2}, {width, HOUSE_DEPTH}, GRASS);
  Hedge(site, {0, 0, -0.6}, width - 0.4f);
  // In a narrow gap the bush shrinks with the width, and a cypress takes the place of the
  // district's own trees.
  for (const float x : SpreadEvery(width, 6)) {
    Bush(site, {x, 0, -2.4}, std::min(1.2f, width * 0.4f), true);
    Plant(site, width < 4.5f ? Tree::Cypress : site.random.Pick(StyleOf(frontage.district).trees),
          {x, 0, site.random.Between(-10, -7)});
  }
}

void BuildRow(Site& site, const Frontage& frontage, float from, float to, std::array<bool, 2> isOpen) {
  const DistrictStyle& style = StyleOf(frontage.district);
  // Under 1.6 house widths a single house would be stretched too far, so the gap becomes a garden:
  // for the shophouses' 5.9 that is under 9.44.
  if (to - from < style.houseWidth * 1.6f) return PlantGarden(site, frontage, from, to);
  const std::vector<float> middles = SpreadEvery(to - from, style.houseWidth);
  int number = site.random.Next(1000);
  for (const float x : middles) {
    const auto plot = site.At({(from + to) / 2 + x, 0, 0});
    // The number picks a house's colours. These steps are smaller than the shortest colour list,
    // so neighbours within a row do not share a scheme.
    number += site.random.Range(1, 3);
    style.house(
        site,
        {(to - from) / middles.size(), number, {isOpen[0] && x == middles.front(), isOpen[1] && x == middles.back()}});
  }
}

}  // namespace town

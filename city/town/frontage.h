// One side of a street: a stretch of the building line with its pavement in front and its row of houses behind, in the
// manner of its district.
#pragma once

#include "city/plan/city_plan.h"
#include "city/town/houses.h"
#include "city/town/parts/plants.h"

namespace town {

struct DistrictStyle {
  Color paving, yard, lampColor;
  void (*lamp)(Site&, Vec3 foot, Color);
  std::array<Tree, 3> trees;
  float treeSpacing, treeScale;
  void (*house)(Site&, const Lot&);
  void (*corner)(Site&, const Lot&);
  float houseWidth;
};

const DistrictStyle& StyleOf(District district);
// The district of the nearest block.
District DistrictAt(const CityPlan& plan, Vec2 point);
// Whether the entrance of a destination or of the home base lies within that distance.
bool IsNearPlace(const CityPlan& plan, Vec2 point, float distance);

// Its space has the origin on the pavement at the middle of the building line, and z toward the street.
struct Frontage {
  static Frontage Of(const CityPlan::Block& block, Compass side);

  Site::Space Enter(Site& site) const;
  // Where a point (x, z) of its space lies on the ground, and the reverse.
  Vec2 ToGround(Vec2 local) const;
  Vec2 ToLocal(Vec2 ground) const;

  Vec2 middle;
  Compass facing;
  float length;
  District district;
};

// All of these model in the frontage's space, between two values of x.
void LayPavement(Site& site, const Frontage& frontage, float from, float to);
// Trees, lamps and seats along the kerb. They leave the view of the landmarks open.
void FurnishKerb(Site& site, const CityPlan& plan, const Frontage& frontage, float from, float to);
// Houses, or a garden where there is no room for them. `isOpen` tells at which ends the row has no neighbour.
void BuildRow(Site& site, const Frontage& frontage, float from, float to, std::array<bool, 2> isOpen);
// A green as deep as a house.
void PlantGarden(Site& site, const Frontage& frontage, float from, float to);

// The pavement round the corner at the frontage's greatest x.
void LayPavementCorner(Site& site, const Frontage& frontage);

}  // namespace town

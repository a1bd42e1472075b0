// The buildings that line the streets and those that rise behind them. A house has the middle of its front at the
// origin, looks along z and reaches back `HOUSE_DEPTH`.
#pragma once

#include "city/town/parts/site.h"

namespace town {

inline constexpr float HOUSE_DEPTH = 12;

struct Lot {
  float width;
  // Counts the houses of a row, so that neighbours differ in colour.
  int number;
  // Whether the first and the second of its side walls have no neighbour to hide them.
  std::array<bool, 2> isOpen;
};

void Shophouse(Site& site, const Lot& lot);
void QuayHouse(Site& site, const Lot& lot);
void GardenHouse(Site& site, const Lot& lot);

// These fill a square of `HOUSE_DEPTH` around the origin, with streets toward z and toward x.
void ShophouseCorner(Site& site, const Lot& lot);
void QuayCorner(Site& site, const Lot& lot);
void GardenCorner(Site& site, const Lot& lot);

// These stand on a footprint around the origin.
void ApartmentBlock(Site& site, Vec2 size, int storeys);
void OfficeTower(Site& site, Vec2 size, int storeys);

}  // namespace town

// The buildings that line the streets and those that rise behind them. A house has the middle of its front at the
// origin, looks along z and reaches back `HOUSE_DEPTH`.
#pragma once

#include "city/town/site.h"

namespace town {

inline constexpr float HOUSE_DEPTH = 12;

// `number` counts the houses of a row, so that neighbours differ in colour.
void Shophouse(Site& site, float width, int number);
void QuayHouse(Site& site, float width, int number);
void GardenHouse(Site& site, float width, int number);

// These fill a square of `HOUSE_DEPTH` around the origin, with streets toward z and toward x.
void ShophouseCorner(Site& site, int number);
void QuayCorner(Site& site, int number);
void GardenCorner(Site& site, int number);

// These stand on a footprint around the origin.
void ApartmentBlock(Site& site, Vec2 size, int storeys);
void OfficeTower(Site& site, Vec2 size, int storeys);

}  // namespace town

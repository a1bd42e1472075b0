// Trees, bushes and flowers. Each stands with its foot at the given point of the site's present space.
#pragma once

#include "city/town/parts/site.h"

namespace town {

enum class Tree { Shade, Flame, Trumpet, Golden, Palm, Cypress };

// At scale 1 a crown clears a rider's head and view.
void Plant(Site& site, Tree tree, Vec3 foot, float scale = 1);
// A plain tree for woods that are only seen from afar.
void DistantTree(Site& site, Vec3 foot, float scale);
void Bush(Site& site, Vec3 foot, float radius, bool inBloom = false);
// Runs along x.
void Hedge(Site& site, Vec3 foot, float length);
void FlowerBed(Site& site, Vec3 center, Vec2 size, Color blossom);
void PottedPlant(Site& site, Vec3 foot);

}  // namespace town

// What stands and hangs about the streets. Each piece is given by its foot and looks along z of the present space.
#pragma once

#include "city/town/parts/site.h"

namespace town {

void LanternPost(Site& site, Vec3 foot, Color color);
void GlobePost(Site& site, Vec3 foot, Color color);
// Its arm reaches out along z.
void ArmPost(Site& site, Vec3 foot, Color color);
void Bench(Site& site, Vec3 foot);
void Shelter(Site& site, Vec3 foot, Color color);
// Runs along x.
void Railing(Site& site, Vec3 foot, float length, Color color);

// Striped; `top` is the middle of the edge that is fixed to the wall.
void Awning(Site& site, Vec3 top, float width, float reach, Color color);
void Parasol(MeshBuilder& mesh, Vec3 foot, float radius, float height, Color color, Color stripe);
// With stools around it.
void CafeTable(Site& site, Vec3 foot, Color color);
void Lantern(MeshBuilder& mesh, Vec3 center, float radius, Color color);
// A counter with heaps of goods in those colours, under an awning.
void Stall(Site& site, Vec3 foot, Color color, std::span<const Color> goods);
void Pushcart(Site& site, Vec3 foot, Color color, Color stripe);
void ClothesRail(Site& site, Vec3 foot);

enum class Garland { Lanterns, Pennants };
// Hung between two poles that stand `span` apart along x.
void HangGarland(Site& site, Garland garland, Vec3 middle, float span);

}  // namespace town

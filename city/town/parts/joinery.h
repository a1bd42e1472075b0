// Windows, doors, balconies and roofs: the parts that all buildings are made of. What sits on a wall is given by the
// middle of its lower edge and looks along z.
#pragma once

#include "city/town/parts/site.h"

namespace town {

struct WindowStyle {
  Vec2 size{0.9, 1.7};
  std::optional<Color> shutters;
  bool arched = false;
  // The colour of the flowers in a box under it.
  std::optional<Color> flowers;
};

void Window(Site& site, Vec3 foot, const WindowStyle& style);
// A pane with a round head; `size` includes the head.
void Arch(MeshBuilder& mesh, Vec3 foot, Vec2 size, Color color);
void Door(Site& site, Vec3 foot, Vec2 size, Color color);
// With goods on shelves.
void ShopWindow(Site& site, Vec3 foot, Vec2 size, Color frame);
void Balcony(Site& site, Vec3 foot, float width, Color color);
// A band that juts out of a wall.
void Ledge(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color);
// Four walls that darken toward the ground. Standing on it, they also hide what is behind them.
void Walls(Site& site, Vec3 foot, Vec3 size, Color color);

// Roofs are given by the middle of their underside. This one has its ridge along x and gables in the wall's colour.
void GableRoof(Site& site, Vec3 foot, Vec3 size, Color tiles, Color gable);
// Slopes on all four sides, up to a ridge or, with an `inset` less than half its depth, to a flat top.
void HipRoof(Site& site, Vec3 foot, Vec3 size, Color tiles, float inset = UNBOUNDED);

// Runs `model` once for each wall of a box around the origin, in that wall's space and with its width.
void OnEachWall(Site& site, Vec3 center, Vec2 size, const std::function<void(float width)>& model);

}  // namespace town

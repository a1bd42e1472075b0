/*
 * Builds one large model per place from simple shapes: `Sculpt` picks the place's function, which
 * adds its parts at fixed coordinates to the caller's mesh. Heights count up from y = 0, and
 * whatever has a front turns it towards positive z. A space got from `mesh.At` moves and turns
 * what is added while its variable lives, so those variables need names although nothing reads
 * them. Details overlap or stand slightly proud of what they lie on, because two surfaces in the
 * same plane would flicker.
 */
#include "city/town/sculptures.h"

#include "city/town/parts/furniture.h"
#include "city/town/parts/paints.h"

namespace town {
namespace {

using namespace paint;

constexpr int ROUND = 12;
constexpr Color CRUST = Color::Hex(0xD48D35), CHOCOLATE = Color::Hex(0x8A5433);

// Each point of the outline is a distance from the upright axis and a height above `base`.
// Outlines run from the foot to the top. One that ends at distance 0 is closed there; one that
// stops short of the axis leaves an opening that another shape has to cover or hide.
void Spin(MeshBuilder& mesh, Vec3 base, Color color, std::initializer_list<Vec2> outline) {
  mesh.Lathe(base, outline, color, ROUND);
}

// A convex front view, its points (x, y), made that thick.
void CutOut(MeshBuilder& mesh, float thickness, Color color, std::initializer_list<Vec2> outline) {
  // The quarter turn makes the extrusion run along z, and it lasts until the function returns.
  // Half of the thickness goes to each side, so 0.4 reaches from z = -0.2 to 0.2 of the caller's
  // space.
  const auto sideOn = mesh.At({}, Turn(90));
  mesh.Extrude(outline, -thickness / 2, thickness / 2, color);
}

void Globe(MeshBuilder& mesh, Vec3 center, Vec3 radii, Color color) { mesh.Ball(center, radii, color, 10, 6); }

void Stand(MeshBuilder& mesh, float height) { mesh.Tube({}, {0, height, 0}, 0.25, 0.2, STEEL, 6); }

// The puffs shrink as they rise and swing aside: radii 0.55, 0.45 and 0.35 at heights 0, 0.7 and
// 1.4, the middle one shifted by 0.5.
void Steam(MeshBuilder& mesh, Vec3 from) {
  for (int i = 0; i < 3; ++i) mesh.Ball(from + Vec3(i % 2 ? 0.4 : -0.1, 0.7 * i, 0), Vec3(0.55 - 0.1 * i), WHITE, 6, 4);
}

void SteamedBun(MeshBuilder& mesh) {
  Spin(mesh, {}, STRAW, {{0, 0}, {3, 0}, {3.1, 2}, {2.8, 2}, {0, 1.8}});
  // The basket widens only from 3 to 3.1, so hoops that reach 3.2 stand out from it at both
  // heights.
  for (const float height : {0.15f, 1.35f})
    Spin(mesh, {0, height, 0}, WOOD, {{3, 0}, {3.2, 0}, {3.2, 0.35}, {3, 0.35}});
  Spin(mesh, {0, 1.8, 0}, WHITE, {{2.2, 0}, {2.6, 0.9}, {2.3, 2}, {1.3, 3}, {0.4, 3.5}, {0, 3.6}});
  Globe(mesh, {0, 5.5, 0}, Vec3(0.45), RED);
}

void Fish(MeshBuilder& mesh) {
  Stand(mesh, 2);
  const auto leaping = mesh.At({0, 3.3, 0}, Turn(0, 0, 14));
  Globe(mesh, {0.6, 0.05, 0}, {3.2, 1.8, 1.2}, BLUE);
  // The pale belly is smaller than the body but sits lower. Its underside is at -0.45 - 1.45 =
  // -1.9, below the body's -1.75, while its top at 1 stays hidden inside.
  Globe(mesh, {0.7, -0.45, 0}, {2.8, 1.45, 1.16}, Color::Hex(0xCBE4F7));
  CutOut(mesh, 0.35, NAVY, {{-2, 0}, {-4.2, 1.8}, {-4.2, -1.8}});
  CutOut(mesh, 0.3, NAVY, {{1.6, 1.4}, {0.3, 2.9}, {-1, 2.9}, {-0.9, 1.2}});
  for (const float side : BOTH_SIDES) {
    mesh.Ball({2.4, 0.45, side * 0.78}, Vec3(0.42), WHITE);
    // The pupil reaches 1.06 + 0.22 = 1.28 sideways and the white only 0.78 + 0.42 = 1.2, so the
    // pupil shows through.
    mesh.Ball({2.48, 0.45, side * 1.06}, Vec3(0.22), IRON, 6, 4);
  }
}

void SewingMachine(MeshBuilder& mesh) {
  mesh.Slab({}, {7, 0.7, 3}, WOOD);
  mesh.Taper({-1.9, 0.7, 0}, {2, 1.8}, {-1.9, 3.8, 0}, {1.5, 1.4}, IRON);
  mesh.Cylinder({-2.7, 4.1, 0}, {2.2, 4.1, 0}, 0.9, 0.8, IRON);
  mesh.Slab({2.1, 2.5, 0}, {1.3, 2.5, 1.6}, IRON, face::ALL);
  // The needle narrows downwards and ends at 0.8, inside the cloth, whose top is at 0.7 + 0.3 = 1.
  mesh.Tube({2.1, 0.8, 0}, {2.1, 2.5, 0}, 0.08, 0.14, STEEL);
  mesh.Cylinder({-3.3, 4, 0}, {-2.8, 4, 0}, 1.25, 1.25, STEEL, ROUND);
  mesh.Cuboid({0, 4.1, 0}, {3, 0.22, 1.7}, GOLD);
  mesh.Cylinder({-1.9, 2.3, -0.9}, {-1.9, 2.3, 0.9}, 0.4, 0.4, GOLD);
  mesh.Cylinder({-1.2, 4.8, 0}, {-1.2, 6.2, 0}, 0.5, 0.5, RED);
  mesh.Cylinder({-1.2, 6.2, 0}, {-1.2, 6.4, 0}, 0.7, 0.7, STRAW);
  mesh.Slab({1.8, 0.7, 0}, {2.8, 0.3, 3.2}, PINK);
}

void Shirt(MeshBuilder& mesh) {
  Stand(mesh, 1.2);
  // The chest ends at 1 + 4.2 = 5.2, where the outline of the shoulders and the inner edge of the
  // sleeves carry on, so these heights have to change together.
  mesh.Slab({0, 1, 0}, {3.8, 4.2, 1.5}, BLUE, face::ALL);
  CutOut(mesh, 1.5, BLUE, {{-1.9, 5.2}, {1.9, 5.2}, {1.9, 5.8}, {0.9, 6.2}, {-0.9, 6.2}, {-1.9, 5.8}});
  for (const float side : BOTH_SIDES)
    CutOut(mesh, 1.3, BLUE, {{side * 1.9, 5.8}, {side * 3.7, 4.6}, {side * 2.9, 3.4}, {side * 1.9, 4}});
  // The stripes are 0.06 wider and deeper than the chest, which puts them 0.03 in front of it on
  // each side.
  for (const float height : {1.8f, 3.f}) mesh.Slab({0, height, 0}, {3.86, 0.6, 1.56}, WHITE, face::SIDES);
  CutOut(mesh, 1.6, WHITE, {{-0.9, 6.25}, {0.9, 6.25}, {0.45, 5.6}, {-0.45, 5.6}});
  const auto tag = mesh.At({-2.1, 1.9, 0.9}, Turn(0, 0, -20));
  CutOut(mesh, 0.15, GOLD, {{0, 1.1}, {0.6, 0.6}, {0.6, -0.8}, {-0.6, -0.8}, {-0.6, 0.6}});
}

void Flower(MeshBuilder& mesh) {
  mesh.Tube({}, {0, 5, -0.3}, 0.28, 0.2, GREEN, 6);
  for (const float side : BOTH_SIDES) {
    const auto leaf = mesh.At({side * 1.3, 1.5, 0}, Turn(0, 0, side * 32));
    mesh.Ball({}, {1.5, 0.6, 0.45}, LEAF);
  }
  // A negative pitch looks upwards, so the blossom leans back a little.
  const auto head = mesh.At({0, 5.2, 0}, Turn(0, -10));
  // Petals 60 degrees apart and 1.6 from the middle are also 1.6 from each other. With a radius of
  // 1.05 they overlap and leave no gaps.
  for (int i = 0; i < 6; ++i)
    Globe(mesh, Turn(0, 0, 60.f * i) * Vec3(0, 1.6, 0), {1.05, 1.05, 0.6}, ROSE.Mixed(PINK, 0.4));
  Globe(mesh, {}, {1, 1, 0.9}, YELLOW);
}

void Refrigerator(MeshBuilder& mesh) {
  const Color enamel = Color::Hex(0x74C9CC);
  mesh.Slab({}, {3.4, 6.5, 2.4}, TEAL);
  // The lower door ends at 0.3 + 3.8 = 4.1 and the upper one starts at 4.25, so the darker case
  // shows between them as a seam. The upper door ends at 6.35, where the rounded top begins.
  mesh.Slab({0, 0.3, 0.1}, {3.6, 3.8, 2.7}, enamel, face::ALL);
  mesh.Slab({0, 4.25, 0.1}, {3.6, 2.1, 2.7}, enamel, face::ALL);
  mesh.Taper({0, 6.35, 0.1}, {3.6, 2.7}, {0, 6.75, 0.1}, {3, 2.1}, enamel);
  for (const float height : {2.6f, 4.6f}) mesh.Slab({1.2, height, 1.55}, {0.25, 1.2, 0.3}, WHITE, face::ALL);
  mesh.Pane({-0.5, 1.6, 1.48}, {1.1, 1.3}, WHITE);
  mesh.Ball({-0.5, 2.85, 1.5}, Vec3(0.22), RED, 6, 3);
  mesh.Ball({-0.6, 5.4, 1.5}, Vec3(0.3), GOLD, 6, 3);
}

void Pineapple(MeshBuilder& mesh) {
  const Vec3 center(-1.7, 2.4, -0.3);
  Globe(mesh, center, {1.9, 2.5, 1.9}, GOLD);
  // Turning by the golden angle of 137.5 degrees keeps the spikes from lining up in columns, while
  // the pitch takes them from 50 degrees above the middle to 50 below. Their roots lie 0.2 inside
  // the fruit, so that no gap opens under them.
  for (int i = 0; i < 26; ++i) {
    const Vec3 outward = Turn(137.5f * i, -50 + 4.f * i) * axis::FORWARD, root = center + outward * Vec3(1.7, 2.3, 1.7);
    mesh.Tube(root, root + outward * 0.45f, 0.42, 0, ORANGE, 4);
  }
  const Vec3 crown = center + Vec3(0, 2.2, 0);
  mesh.Tube(crown, crown + Vec3(0, 3, 0), 0.6, 0, GREEN, 4);
  for (int i = 0; i < 6; ++i)
    mesh.Tube(crown, crown + DirectionOf(60.f * i) * 1.5f + Vec3(0, 1.9, 0), 0.5, 0, GREEN, 4);

  const auto slice = mesh.At({1.7, 2.7, 1}, Turn(0, 0, 15));
  // Rind, pith and flesh are half discs, each smaller but thicker than the one before: 1, 1.12 and
  // 1.2. The factors 0.87 and 0.5 stand for the cosine and sine of 30 degrees, which spaces the
  // points of the arc evenly. `top` raises the straight edge by 0, 0.03 and 0.05, so that the
  // inner layers show from above too.
  for (const auto& [radius, color] : {std::pair{2.6f, GREEN}, {2.3f, CREAM}, {2.1f, Color::Hex(0xF0555A)}}) {
    const float side = radius * 0.87f, low = radius / 2, top = (2.6f - radius) / 10;
    CutOut(mesh, 1 + top * 4, color,
           {{-radius, top}, {-side, -low}, {-low, -side}, {0, -radius}, {low, -side}, {side, -low}, {radius, top}});
  }
  // The seeds sit at -60, -30, 0, 30 and 60 degrees. Each is 1.15 long to either side and the
  // flesh only 0.6, so a single ball shows on both faces.
  for (const float angle : Spread(150, 5))
    mesh.Ball(Turn(0, 0, angle) * Vec3(0, -1.3, 0), {0.2, 0.22, 1.15}, IRON, 4, 3);
}

void Dress(MeshBuilder& mesh) {
  Stand(mesh, 1.2);
  Spin(mesh, {}, ROSE, {{0, 1}, {2.7, 0.9}, {1.8, 2.8}, {0.85, 4.2}, {1.2, 5.3}, {1.1, 5.7}, {0, 5.7}});
  Spin(mesh, {}, GOLD, {{0.9, 3.95}, {1.1, 3.95}, {1.05, 4.45}, {0.8, 4.45}});
  // The dots alternate between two rows, which closes evenly because 14 is even. Their distance
  // from the axis follows the slope of the skirt: at height 1.6 it is 2.24 where the skirt is
  // about 2.37 wide, so a dot of radius 0.24 is half sunk. A new skirt outline needs a new formula
  // here.
  for (int i = 0; i < 14; ++i) {
    const float height = i % 2 ? 1.6 : 2.6;
    mesh.Ball(DirectionOf(360.f * i / 14) * (3.0f - height * 0.475f) + Vec3(0, height, 0), Vec3(0.24), WHITE, 5, 3);
  }
  for (const float side : BOTH_SIDES) {
    mesh.Slab({side * 0.75, 5.6, 0}, {0.35, 0.9, 0.5}, ROSE);
    mesh.Tube({side * 1.7, 6.1, 0}, {0, 6.8, 0}, 0.1, 0.1, WOOD);
  }
  mesh.Tube({0, 6.8, 0}, {0, 7.5, 0}, 0.1, 0.1, WOOD);
}

void Grill(MeshBuilder& mesh) {
  for (int i = 0; i < 3; ++i) mesh.Tube(DirectionOf(120.f * i + 60) * 2.f, {0, 2.6, 0}, 0.16, 0.16, STEEL);
  Spin(mesh, {}, IRON, {{0, 1.5}, {1.6, 1.8}, {2.6, 2.7}, {2.9, 3.6}});
  Spin(mesh, {}, STEEL, {{2.9, 3.6}, {3.2, 3.6}, {3.2, 3.85}, {0, 3.85}});
  for (const float side : BOTH_SIDES) {
    Globe(mesh, {side * 1.2, 4.2, 1.7}, {1.15, 0.42, 0.42}, Color::Hex(0xC04A26));
    Spin(mesh, {side * 1.3, 3.8, -0.4}, RED, {{0.5, 0}, {0.9, 0.8}, {0.5, 1.7}, {0, 2.6}});
  }
  // The flames start at 3.8, just under the top of the grate at 3.85, so their open undersides
  // stay hidden.
  Spin(mesh, {0, 3.8, -0.4}, ORANGE, {{0.8, 0}, {1.3, 1.1}, {0.7, 2.5}, {0, 3.9}});
  Spin(mesh, {0, 3.8, 0.6}, YELLOW, {{0.4, 0}, {0.75, 0.8}, {0.4, 1.6}, {0, 2.3}});
}

void Groceries(MeshBuilder& mesh) {
  const Color sacking = Color::Hex(0xE2BE80);
  Spin(mesh, {1.7, 0, -0.2}, sacking, {{1.7, 0}, {2, 1.2}, {1.8, 3.2}, {1, 4.2}, {1.6, 5.1}, {0, 4.8}});
  Spin(mesh, {1.7, 4, -0.2}, WOOD, {{1, 0}, {1.25, 0.1}, {1.25, 0.35}, {1, 0.45}});
  mesh.Cylinder({1.7, 2.1, 0}, {1.7, 2.1, 1.8}, 0.8, 0.8, PLASTER, 10);
  Spin(mesh, {-1.9, 0, -0.6}, GREEN, {{1.15, 0}, {1.15, 3.8}, {0.45, 5}, {0.42, 6.4}});
  mesh.Cylinder({-1.9, 6.4, -0.6}, {-1.9, 6.9, -0.6}, 0.52, 0.52, GOLD);
  mesh.Cylinder({-0.9, 0, 1.4}, {-0.9, 2.5, 1.4}, 1.15, 1.15, STEEL, ROUND);
  // The label is 0.05 wider than the tin and stops short of both ends, which leaves steel rims.
  // The round badge lies at 1.4 + 1.2 + 0.02 = 2.62, just in front of it.
  mesh.Tube({-0.9, 0.3, 1.4}, {-0.9, 2.2, 1.4}, 1.2, 1.2, RED, ROUND);
  mesh.Disc({-0.9, 1.25, 2.62}, axis::FORWARD, 0.5, PLASTER);
}

void Cake(MeshBuilder& mesh) {
  Spin(mesh, {}, MINT, {{1.2, 0}, {0.8, 0.6}, {3.6, 0.8}, {3.6, 1.05}, {0, 1.05}});
  Spin(mesh, {}, CHOCOLATE, {{2.9, 1}, {2.9, 3.6}});
  Spin(mesh, {}, CREAM, {{2.96, 1.8}, {2.96, 2.25}});
  Spin(mesh, {}, PINK, {{2.9, 3.1}, {3.1, 3.2}, {3.1, 4}, {2.7, 4.3}, {0, 4.3}});
  // Steps of 30 degrees close the circle only because `ROUND` is 12.
  for (int i = 0; i < ROUND; ++i) mesh.Ball(DirectionOf(30.f * i) * 2.7f + Vec3(0, 3.2, 0), Vec3(0.55), PINK, 6, 4);
  for (int i = 0; i < 6; ++i) mesh.Ball(DirectionOf(60.f * i + 30) * 2.2f + Vec3(0, 4.65, 0), Vec3(0.45), RED, 6, 4);
  mesh.Cylinder({0, 4.3, 0}, {0, 6.3, 0}, 0.28, 0.28, BLUE);
  Spin(mesh, {0, 6.3, 0}, GOLD, {{0, 0}, {0.4, 0.45}, {0, 1.3}});
}

void EggOnToast(MeshBuilder& mesh) {
  Stand(mesh, 1.5);
  const auto upright = mesh.At({0, 3.9, 0}, Turn(0, -8));
  mesh.Cylinder({0, 0, -0.5}, {0, 0, 0}, 2.8, 3.3, BLUE, 16);
  mesh.Disc({0, 0, 0.04}, axis::FORWARD, 2.75, Color::Hex(0xCBE0F5), 16);
  {
    // The braces end the toast's space, so that the egg below is placed on the plate without the
    // toast's shift and tilt.
    const auto toast = mesh.At({-1, 0.5, 0.2}, Turn(0, 0, 12));
    CutOut(mesh, 0.4, CRUST, {{-1.1, -1.3}, {1.1, -1.3}, {1.3, 0.9}, {0.7, 1.4}, {-0.7, 1.4}, {-1.3, 0.9}});
    CutOut(mesh, 0.5, CREAM, {{-0.85, -1.05}, {0.85, -1.05}, {1, 0.75}, {0.55, 1.15}, {-0.55, 1.15}, {-1, 0.75}});
  }
  Globe(mesh, {0.9, -0.4, 0.4}, {1.65, 1.75, 0.4}, WHITE);
  Globe(mesh, {0.9, -0.4, 0.7}, {0.75, 0.75, 0.55}, GOLD);
}

void Bread(MeshBuilder& mesh) {
  Globe(mesh, {0.3, 1.5, 0.5}, {3.3, 2.3, 2}, CRUST);
  // The cuts lie at -1.4, 0 and 1.4 along the loaf, and the outer ones about 0.2 lower, to follow
  // its curved top.
  for (const float x : Spread(4.2, 3)) {
    const auto cut = mesh.At({x + 0.3, 2.55 - std::abs(x) * 0.14, 1.35}, Turn(0, -42, -15));
    mesh.Ball({}, {0.3, 1.25, 0.75}, CREAM, 6, 4);
  }
  const auto baguette = mesh.At({-1.7, 3.8, -1.2}, Turn(0, 0, 24));
  Spin(mesh, {}, STRAW, {{0, -3.8}, {0.9, -3}, {0.9, 2.7}, {0.6, 3.4}, {0, 3.7}});
  for (const float y : {0.4f, 1.4f, 2.4f}) mesh.Ball({0, y, 0.55}, {0.6, 0.2, 0.45}, PLASTER, 6, 3);
}

void IceCream(MeshBuilder& mesh) {
  Spin(mesh, {}, STRAW.Mixed(CRUST, 0.4), {{0.9, 0}, {0.3, 0.3}, {1.7, 3.9}, {0, 3.9}});
  // The cone widens by 1.4 over a height of 3.6, or about 0.39 per unit, and the rings widen with
  // it. At height 1.2 the cone measures 0.65 and the ring starts at 0.71.
  for (const float height : {1.2f, 2.1f, 3.f})
    Spin(mesh, {0, height, 0}, CRUST, {{0.24 + height * 0.39, 0}, {0.3 + height * 0.39, 0.15}});
  Globe(mesh, {0.95, 4.6, 0.1}, Vec3(1.4), MINT);
  Globe(mesh, {-0.95, 4.6, 0}, Vec3(1.4), CHOCOLATE);
  Globe(mesh, {0, 6.1, 0}, Vec3(1.45), PINK);
  mesh.Ball({0, 7.8, 0}, Vec3(0.45), RED);
}

void Envelope(MeshBuilder& mesh) {
  Stand(mesh, 1.6);
  const auto tilted = mesh.At({0, 3.4, 0}, Turn(0, 0, -9));
  mesh.Cuboid({}, {6.4, 4.2, 0.7}, WHITE);
  // The count runs on from one edge to the next, so the colours keep alternating: nine stripes end
  // on red and the five that follow begin on blue.
  int stripe = 0;
  for (const float side : BOTH_SIDES) {
    for (const float x : Spread(6.6, 9)) mesh.Cuboid({x, side * 2, 0}, {0.74, 0.4, 0.8}, stripe++ % 2 ? BLUE : RED);
    for (const float y : Spread(3.6, 5)) mesh.Cuboid({side * 3.1, y, 0}, {0.4, 0.72, 0.8}, stripe++ % 2 ? BLUE : RED);
    mesh.Tube({side * 2.9, 1.75, 0.35}, {0, -0.4, 0.35}, 0.09, 0.09, STEEL, 4);
  }
  mesh.Cylinder({0, -0.4, -0.5}, {0, -0.4, 0.5}, 0.62, 0.62, RED, 10);
}

void Scales(MeshBuilder& mesh) {
  mesh.Taper({}, {4.2, 2.6}, {0, 3.2, 0}, {3, 2.2}, JADE);
  mesh.Cylinder({0, 1.6, -1.35}, {0, 1.6, 1.35}, 1.2, 1.2, WHITE, ROUND);
  mesh.Tube({0, 1.6, 1.38}, {-0.55, 2.4, 1.38}, 0.14, 0.05, RED, 4);
  Spin(mesh, {0, 3.2, 0}, STEEL, {{0.4, 0}, {0.4, 0.5}, {2, 0.7}, {3.1, 1.6}, {0, 1.4}});
  Globe(mesh, {1.2, 5.6, 0.3}, Vec3(1.2), ORANGE);
  Globe(mesh, {-1.1, 5.7, 0.2}, Vec3(1.35), RED);
  mesh.Tube({-1.1, 6.9, 0.2}, {-1.9, 7.8, 0.2}, 0.4, 0, GREEN, 4);
}

void IceCreamCart(MeshBuilder& mesh) {
  mesh.Slab({0, 0.8, 0}, {4.6, 2.4, 2.2}, Color::Hex(0x62BCE0), face::ALL);
  for (const float side : BOTH_SIDES) {
    mesh.Cylinder({side * 1.4, 0.8, -1.3}, {side * 1.4, 0.8, 1.3}, 0.82, 0.82, IRON, 10);
    // The hubs are 0.05 longer than the wheels at each end, or they would vanish inside them.
    mesh.Cylinder({side * 1.4, 0.8, -1.35}, {side * 1.4, 0.8, 1.35}, 0.3, 0.3, WHITE);
  }
  mesh.Tube({-2.3, 2.8, 0}, {-3.5, 3.5, 0}, 0.14, 0.14, STEEL);
  mesh.Tube({0, 2.3, 1.05}, {0, 1.2, 1.1}, 0.42, 0, STRAW, 6);
  mesh.Ball({0, 2.5, 1.05}, Vec3(0.48), WHITE);
  Parasol(mesh, {0, 3.2, 0}, 3.5, 4.2, ROSE, YELLOW);
}

void CoffeeCup(MeshBuilder& mesh) {
  Spin(mesh, {}, JADE, {{1.5, 0}, {3.4, 0.6}, {3.4, 0.8}, {0, 0.5}});
  Spin(mesh, {}, WHITE, {{1.3, 0.5}, {2.1, 1.4}, {2.5, 3}, {2.55, 4.1}});
  Spin(mesh, {}, JADE, {{2.55, 4.1}, {2.66, 4.15}, {2.66, 4.5}, {2.3, 4.5}});
  Spin(mesh, {}, CHOCOLATE, {{2.35, 4.45}, {0, 4.45}});
  for (const float side : BOTH_SIDES) mesh.Ball({side * 0.6, 2.4, 2.1}, {0.6, 0.32, 0.3}, JADE, 6, 3);
  mesh.Ball({0, 3, 2.3}, Vec3(0.3), RED, 6, 3);
  Steam(mesh, {0.8, 5.2, 0});
  Steam(mesh, {-0.9, 5.5, 0});
  const auto handle = mesh.At({-2.7, 2.7, 0}, Turn(90));
  mesh.Ring({}, 1, 0.55, JADE, 10);
}

void Star(MeshBuilder& mesh) {
  Stand(mesh, 2);
  // Two crosses at right angles give spikes to the front and the back as well as to the sides, so
  // the star can be read from every street. The upright spikes reach 3.8 + 2.9 = 6.7.
  for (const float heading : {0.f, 90.f}) {
    const auto crosswise = mesh.At({0, 3.8, 0}, Turn(heading));
    for (int i = 0; i < 4; ++i) mesh.Tube({}, Turn(0, 0, 90.f * i) * Vec3(0, i % 2 ? 2.2 : 2.9, 0), 0.95, 0, GOLD, 4);
  }
}

// By `LocationID`.
constexpr std::array<void (*)(MeshBuilder&), GAME_LOCATION_COUNT> SCULPTORS = {
    SteamedBun, Fish,     SewingMachine, Shirt,     Flower,       Refrigerator,  //
    Pineapple,  Dress,    Grill,         Groceries, Cake,         EggOnToast,    //
    Bread,      IceCream, Envelope,      Scales,    IceCreamCart, CoffeeCup};

}  // namespace

// `TAMSELCENTER` is handled before the table is read. Any other value serves as an index, so the
// order of the table has to match the enumeration, and `at` throws for a value beyond its end.
void Sculpt(MeshBuilder& mesh, LocationID place) {
  (place == LocationID::TAMSELCENTER ? Star : SCULPTORS.at(static_cast<size_t>(place)))(mesh);
}

}  // namespace town

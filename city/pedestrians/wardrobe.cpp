/*
 * Models 72 outfits, 36 for each figure, when a Wardrobe is constructed. Choose turns a figure and
 * a number into a Look, and the mesh functions read that Look without drawing anything at random
 * themselves, so the near and far meshes of an outfit agree in their colours. AddClothes serves
 * both trunks, with fewer sides for the distance. Trunks are modelled standing on the origin, and
 * limbs hang from their own.
 */
#include "city/pedestrians/wardrobe.h"

#include "engine/core/random.h"
#include "engine/spatial/mesh_builder.h"

namespace {

// Six skins and eleven tops share no factor, so a pair returns only after 66 numbers and no two of
// a figure's 36 looks have both the same.
constexpr uint32_t SKINS[] = {0xF7D2B8, 0xF2BE96, 0xE3AE82, 0xCB9264, 0xA86B45, 0x86522F};
constexpr uint32_t HAIR_COLORS[] = {0x2B2A2E, 0x2B2A2E, 0x4A3228, 0x7A4A2B, 0xB9BDC2, 0xE4E4E0};
constexpr uint32_t TOPS[] = {0xD9432F, 0xF28C38, 0xF6C445, 0x3E9E5E, 0x14848F, 0x3F8FD0,
                             0x8A62BF, 0xEE6F97, 0xFFFBF3, 0x9AD0EC, 0x2C5A96};
constexpr uint32_t BOTTOMS[] = {0x35618F, 0x3B4664, 0xD8C7A3, 0x8A6A4A, 0x4B5868, 0x5E8A6A, 0x9E3B52};
constexpr Color DARK = Color::Hex(0x2B3440), STRAW = Color::Hex(0xEBCB8B), LIPS = Color::Hex(0xA8483E);
constexpr Vec3 HEAD{0, 1.57f, 0.01f};

enum class Hair { Short, Bald, Cap, SunHat, Bun, Long, Headscarf };
enum class Legwear { Trousers, Shorts, Skirt };

struct Look {
  // `extra` colours the headscarf, the cap and the bag.
  Color skin, hairColor, top, bottom, extra;
  Hair hair;
  Legwear legwear;
  bool longSleeves, hasBag;
};

Look Choose(Figure figure, int number) {
  // Each pair has its own seed, 0 to 35 for women and 36 to 71 for men, which makes a look
  // repeatable. It also ties looks to the order of the draws: one more or one fewer changes what
  // is drawn after it.
  Random random(static_cast<int>(figure) * Wardrobe::OUTFITS + number);
  using enum Hair;
  using enum Legwear;
  const bool isWoman = figure == Figure::Woman;
  const auto pick = [&](const auto& colors) { return Color::Hex(random.Pick(colors)); };
  // Skins and tops go round in turn, so that none is rare.
  Look look{Color::Hex(SKINS[number % std::size(SKINS)]), pick(HAIR_COLORS), Color::Hex(TOPS[number % std::size(TOPS)]),
            pick(BOTTOMS), pick(TOPS)};
  // A repeated entry is a weight: Long has two chances in five, Short three.
  look.hair = random.Pick(isWoman ? std::array{Bun, Long, Long, Headscarf, SunHat}
                                  : std::array{Short, Short, Short, Bald, Cap});
  look.legwear = random.Pick(isWoman ? std::array{Skirt, Skirt, Trousers} : std::array{Trousers, Trousers, Shorts});
  look.longSleeves = look.hair == Headscarf || random.Chance(0.25f);
  look.hasBag = random.Chance(0.35f);
  // Overrides the draw above, and must come before the dress is decided, which is for skirts only.
  if (look.hair == Headscarf) look.legwear = Trousers;
  // A skirt in the colour of the top makes a dress.
  if (look.legwear == Skirt && random.Chance(0.5f)) look.bottom = look.top;
  return look;
}

void AddHair(MeshBuilder& mesh, const Look& look) {
  // Positions below are measured from the centre of the head, so y 0.04 is 1.61 m above the
  // ground.
  const auto atHead = mesh.At(HEAD);
  const Color color = look.hair == Hair::Headscarf ? look.extra : look.hairColor;
  // A low band of hair: wider than the head (0.152 against 0.14) but only 0.08 high against 0.155,
  // so the crown stays bare.
  if (look.hair == Hair::Bald) return mesh.Ball({0, 0, -0.04f}, {0.152f, 0.08f, 0.13f}, color, 7, 3);
  mesh.Ball({0, 0.04f, -0.03f}, {0.158f, 0.148f, 0.155f}, color, 7, 4);
  switch (look.hair) {
    case Hair::Bun: return mesh.Ball({0, 0.13f, -0.16f}, Vec3(0.075f), color, 5, 3);
    case Hair::Long:
    case Hair::Headscarf:
      return mesh.Taper({0, -0.24f, -0.08f}, {0.33f, 0.15f}, {0, 0.04f, -0.06f}, {0.29f, 0.2f}, color);
    case Hair::Cap:
      mesh.Cylinder({0, 0.08f, -0.01f}, {0, 0.2f, -0.01f}, 0.172f, 0.12f, look.extra, 7);
      return mesh.Cuboid({0, 0.09f, 0.18f}, {0.2f, 0.02f, 0.16f}, look.extra);
    case Hair::SunHat:
      mesh.Cylinder({0, 0.08f, 0}, {0, 0.13f, 0}, 0.3f, 0.15f, STRAW);
      return mesh.Cylinder({0, 0.12f, 0}, {0, 0.23f, 0}, 0.155f, 0.12f, STRAW);
    // The ball of hair above is all that Short needs. Bald has returned already and is listed to
    // complete the switch.
    case Hair::Short:
    case Hair::Bald: return;
  }
}

void AddClothes(MeshBuilder& mesh, const Look& look, int sides) {
  const auto oval = mesh.At({}, NO_ROTATION, {1, 1, 0.68f});
  // Each point is a radius and a height. Chest and hips overlap from 0.9 to 0.92, which leaves no
  // gap at the waist.
  const Vec2 chest[] = {{0.2f, 0.9f}, {0.185f, 1.05f}, {0.225f, 1.33f}, {0.06f, 1.42f}};
  const Vec2 hips[] = {{0, 0.74f}, {0.2f, 0.76f}, {0.195f, 0.92f}}, skirt[] = {{0.33f, 0.44f}, {0.2f, 0.92f}, {0, 1}};
  mesh.Lathe({}, chest, look.top, sides);
  if (look.legwear != Legwear::Skirt) return mesh.Lathe({}, hips, look.bottom, sides);
  const auto roomForAStride = mesh.At({}, NO_ROTATION, {0.92f, 1, 1.25f});
  mesh.Lathe({}, skirt, look.bottom, sides);
}

SharedMesh Trunk(const Look& look) {
  MeshBuilder mesh;
  AddClothes(mesh, look, 8);
  mesh.Tube({0, 1.38f, 0}, HEAD, 0.055f, 0.055f, look.skin, 4);
  mesh.Ball(HEAD, {0.14f, 0.155f, 0.14f}, look.skin, 8, 5);
  AddHair(mesh, look);
  // This far from the middle the head's surface lies at about z 0.131, so the eyes sit on it and
  // not inside.
  for (const float x : {-0.048f, 0.048f}) mesh.Pane(HEAD + Vec3(x, -0.01f, 0.131f), {0.026f, 0.034f}, DARK);
  mesh.Triangle(HEAD + Vec3(0.036f, -0.055f, 0.128f), HEAD + Vec3(-0.036f, -0.055f, 0.128f),
                HEAD + Vec3(0, -0.085f, 0.12f), LIPS);
  if (look.hasBag) {
    mesh.Slab({0, 0.98f, -0.2f}, {0.27f, 0.34f, 0.14f}, look.extra);
    for (const float x : {-0.1f, 0.1f})
      mesh.Tube({x, 1.05f, 0.125f}, {x, 1.36f, 0.135f}, 0.018f, 0.018f, look.extra, 3);
  }
  return mesh.Build();
}

SharedMesh Arm(const Look& look) {
  MeshBuilder mesh;
  const Vec3 elbow(0, -0.27f, 0), wrist(0, -0.5f, 0.06f);
  mesh.Lathe({}, std::array<Vec2, 4>{{{0, elbow.y}, {0.056f, elbow.y}, {0.064f, -0.02f}, {0, 0.04f}}}, look.top, 5);
  mesh.Tube(elbow, wrist, 0.047f, 0.038f, look.longSleeves ? look.top : look.skin);
  mesh.Ball(wrist - Vec3(0, 0.03f, 0), {0.045f, 0.06f, 0.05f}, look.skin, 4, 3);
  return mesh.Build();
}

SharedMesh Leg(const Look& look, bool isFar) {
  MeshBuilder mesh;
  // Heights count down from the hip at 0.84, so an ankle at -0.78 is 6 cm above the ground.
  const Vec3 knee(0, -0.38f, 0.015f), ankle(0, 0.06f - Outfit::HIP.y, 0);
  const Color thigh = look.legwear == Legwear::Skirt ? look.skin : look.bottom;
  const Color shin = look.legwear == Legwear::Trousers ? look.bottom : look.skin;
  const float girth = look.legwear == Legwear::Skirt ? 0.75f : 1;
  if (isFar) {
    mesh.Tube({}, {0, -Outfit::HIP.y, 0}, 0.12f * girth, 0.075f, shin, 3);
  } else {
    mesh.Tube({}, knee, 0.1f * girth, 0.082f * girth, thigh);
    // Starts 3 cm above the knee, within the thigh, so that no gap opens at the bend.
    mesh.Tube(knee + Vec3(0, 0.03f, 0), ankle, look.legwear == Legwear::Trousers ? 0.08f : 0.058f, 0.052f, shin);
    mesh.Taper({0, -Outfit::HIP.y, 0.04f}, {0.11f, 0.25f}, ankle + Vec3(0, 0.03f, 0.01f), {0.1f, 0.13f}, DARK);
  }
  return mesh.Build();
}

SharedMesh FarTrunk(const Look& look) {
  MeshBuilder mesh;
  AddClothes(mesh, look, 4);
  mesh.Ball(HEAD, Vec3(0.17f), look.skin, 4, 3);
  mesh.Ball(HEAD + Vec3(0, 0.05f, -0.04f), Vec3(0.18f), look.hair == Hair::Headscarf ? look.extra : look.hairColor, 4,
            3);
  for (const float side : {-1.f, 1.f})
    mesh.Tube(Outfit::SHOULDER * Vec3(side * 0.85f, 1, 1), {side * 0.27f, 0.8f, 0}, 0.07f, 0.05f, look.top, 3);
  return mesh.Build();
}

}  // namespace

Wardrobe::Wardrobe() {
  for (const Figure figure : {Figure::Woman, Figure::Man}) {
    for (int number = 0; number < OUTFITS; ++number) {
      const Look look = Choose(figure, number);
      // In the order of Outfit's fields. All five have the same type, so a swap would still
      // compile.
      outfits[static_cast<int>(figure)][number] = {Trunk(look), Arm(look), Leg(look, false), FarTrunk(look),
                                                   Leg(look, true)};
    }
  }
}

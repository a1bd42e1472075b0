/*
 * Builds the meshes of bicycle and rider from simple solids and assembles them into one rig for
 * each entry of `LOOKS`. The bicycle's meshes are made once and used by every cyclist, while torso
 * and limbs are made anew in each look's colours. Each mesh is modelled about the point where its
 * part is attached or turns, so the rig can pose it by setting a local position and rotation. The
 * shared dimensions of the `cyclist` namespace keep the meshes in step with `CyclistRig`, which
 * places hands and feet by the same points.
 */
#include "city/bicycle/cyclist_model.h"

#include "engine/spatial/mesh_builder.h"
#include "engine/spatial/mesh_renderer.h"

namespace {

using namespace cyclist;

constexpr Color FRAME = Color::Hex(0x11899A), STEEL = Color::Hex(0xC9CFD6), RUBBER = Color::Hex(0x2B3440);
constexpr Color CREAM = Color::Hex(0xFFFBF3), LEATHER = Color::Hex(0x7A4A2B), WICKER = Color::Hex(0xD9A95B);
constexpr Color REFLECTOR = Color::Hex(0xE5392B), LEAF = Color::Hex(0x4E9E52);
constexpr std::array FLOWERS = {Color::Hex(0xEE5D7A), Color::Hex(0xF6B93B), CREAM};
constexpr float SHADOW_RANGE = 60;

enum class Hair { Short, Bun, Fringe, Headscarf, Cap, Curls, Bob };

struct Look {
  uint32_t shirt, collar, trousers, skin, hairColor;
  Hair hair;
};

// The position in this table is the avatar index by which `BicycleAnimator` picks a cyclist, so
// reordering the rows changes what users see. The first row is also its fallback.
constexpr Look LOOKS[] = {
    {0xE4682F, 0xFFFBF3, 0xD8C7A3, 0xF2BE96, 0xE4E4E0, Hair::Short},
    {0xC9486B, 0xFFFBF3, 0x4B5868, 0xF5C9A6, 0xC4C7CC, Hair::Bun},
    {0x3D74B0, 0xBBD8F0, 0xCBB893, 0xA86B45, 0xEDEDEA, Hair::Fringe},
    {0x7A5CAB, 0x1F6F72, 0x3B4664, 0xD29A6C, 0x2E8B8B, Hair::Headscarf},
    {0x2E8B57, 0x2E8B57, 0x8A6A4A, 0xF7D2B8, 0xB9BDC2, Hair::Cap},
    {0xF2B134, 0xF2B134, 0x35618F, 0x8C5636, 0xD9D9D6, Hair::Curls},
    {0x0B6570, 0x8CC5BD, 0xD8C7A3, 0xD9A273, 0x33363D, Hair::Short},
    {0xD9432F, 0xFFFBF3, 0x3B4664, 0xF0C19A, 0x6B4636, Hair::Bob},
};

void Rod(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color) {
  mesh.Cylinder(from, to, radius, radius, color, 6);
}

// A mudguard over a wheel, between two angles measured forward from straight up.
void Mudguard(MeshBuilder& mesh, Vec3 hub, float from, float to) {
  constexpr int PLATES = 7;
  // From -100 to 50 degrees, each of the 7 plates spans about 21.4 degrees, and the first is
  // centred at -89.3.
  const float step = (to - from) / PLATES, radius = WHEEL_RADIUS + 0.035f;
  for (int plate = 0; plate < PLATES; ++plate) {
    auto space = mesh.At(hub, Turn(0, from + step * (plate + 0.5f)));
    // The length is the plate's share of the arc plus 5 percent, so that neighbours overlap and
    // leave no gap at the bend.
    mesh.Cuboid({0, radius, 0}, {0.085f, 0.012f, radius * glm::radians(step) * 1.05f}, CREAM);
  }
}

SharedMesh WheelMesh() {
  MeshBuilder mesh;
  // The two radii add up to `WHEEL_RADIUS`, so the tyre's outer edge lies exactly there.
  mesh.Ring({}, WHEEL_RADIUS - 0.028f, 0.028f, RUBBER, 18, 5);
  mesh.Ring({}, WHEEL_RADIUS - 0.06f, 0.014f, STEEL, 18, 3);
  Rod(mesh, {-0.06f, 0, 0}, {0.06f, 0, 0}, 0.03f, STEEL);
  // Half a circle is enough, since each tube runs through the hub to both sides: 6 tubes make 12
  // spokes.
  for (float angle = 0; angle < 180; angle += 30) {
    const Vec3 spoke = Turn(0, angle) * axis::UP * (WHEEL_RADIUS - 0.06f);
    mesh.Tube(-spoke, spoke, 0.005f, 0.005f, STEEL, 3);
  }
  mesh.Cuboid({0, 0.19f, 0}, {0.02f, 0.035f, 0.09f}, FLOWERS[1]);
  return mesh.Build();
}

SharedMesh FrameMesh() {
  MeshBuilder mesh;
  // The fork in `SteeringMesh` starts at the same 0.3 of the way from headset to front hub. Change
  // both together, or the fork parts from the frame.
  const Vec3 seatClamp = glm::mix(CRANK_AXLE, SADDLE, 0.75f), headFoot = glm::mix(HEADSET, FRONT_HUB, 0.3f);
  const Vec3 rack = REAR_HUB + Vec3(0, 0.42f, -0.06f);
  Rod(mesh, CRANK_AXLE, seatClamp, 0.022f, FRAME);
  Rod(mesh, seatClamp, SADDLE, 0.014f, STEEL);
  Rod(mesh, CRANK_AXLE, headFoot, 0.026f, FRAME);
  Rod(mesh, glm::mix(CRANK_AXLE, SADDLE, 0.4f), HEADSET, 0.02f, FRAME);
  Rod(mesh, headFoot, HEADSET, 0.028f, FRAME);
  for (float side : {-1.f, 1.f}) {
    // Just outside the wheel's axle, which reaches 0.06 to each side.
    const Vec3 dropout = REAR_HUB + axis::RIGHT * (0.065f * side);
    Rod(mesh, dropout, CRANK_AXLE, 0.013f, FRAME);
    Rod(mesh, dropout, seatClamp, 0.012f, FRAME);
    Rod(mesh, dropout, rack + Vec3(0.07f * side, 0, -0.12f), 0.007f, STEEL);
    Rod(mesh, rack + Vec3(0.07f * side, 0, -0.2f), rack + Vec3(0.07f * side, 0, 0.3f), 0.009f, STEEL);
  }
  for (float z : {-0.2f, -0.05f, 0.1f}) Rod(mesh, rack + Vec3(-0.07f, 0, z), rack + Vec3(0.07f, 0, z), 0.008f, STEEL);
  mesh.Cuboid(rack + Vec3(0, -0.03f, -0.22f), {0.11f, 0.055f, 0.025f}, REFLECTOR);
  // Centred at 0.08 to the side, between the chainring, which ends at 0.07, and the crank arm,
  // which begins at 0.09.
  mesh.Cuboid(glm::mix(CRANK_AXLE, REAR_HUB, 0.45f) + Vec3(0.08f, 0.05f, 0), {0.015f, 0.07f, 0.5f}, CREAM);
  mesh.Ball(SADDLE, {0.12f, 0.04f, 0.15f}, LEATHER, 8, 3);
  Mudguard(mesh, REAR_HUB, -100, 50);
  return mesh.Build();
}

// The fork, the handlebar and the basket, about the headset.
SharedMesh SteeringMesh() {
  MeshBuilder mesh;
  // `AddCyclist` puts this part at `HEADSET`, so the hub is taken relative to it.
  const Vec3 hub = FRONT_HUB - HEADSET, stem{0, GRIP.y - 0.03f, -0.02f}, basket{0, -0.1f, 0.24f};
  Rod(mesh, {}, stem, 0.016f, STEEL);
  for (float side : {-1.f, 1.f}) {
    // `PoseSide` mirrors `GRIP` in the same way to place the hands, so they meet the handlebar on
    // both sides.
    const Vec3 grip = GRIP * Vec3(side, 1, 1), bend{0.2f * side, GRIP.y, 0.02f};
    Rod(mesh, hub * 0.3f + axis::RIGHT * (0.04f * side), hub + axis::RIGHT * (0.06f * side), 0.014f, FRAME);
    Rod(mesh, stem, bend, 0.013f, STEEL);
    Rod(mesh, bend, grip, 0.013f, STEEL);
    // A factor above 1 extends past the end: the leather runs from halfway along this stretch to
    // 35 percent beyond the grip.
    Rod(mesh, glm::mix(bend, grip, 0.5f), glm::mix(bend, grip, 1.35f), 0.021f, LEATHER);
  }
  mesh.Ball({-0.14f, GRIP.y + 0.025f, 0.01f}, Vec3(0.03f), FLOWERS[1], 6, 3);
  Mudguard(mesh, hub, -85, 40);
  mesh.Taper(basket, {0.28f, 0.2f}, basket + axis::UP * 0.22f, {0.38f, 0.28f}, WICKER);
  mesh.Ball(basket + axis::UP * 0.22f, {0.17f, 0.08f, 0.12f}, LEAF, 6, 3);
  for (int flower = 0; flower < 5; ++flower) {
    // The five heads stand at x from -0.14 to 0.14 in steps of 0.07. The odd ones are 0.03 higher
    // and further forward, which breaks up the row.
    const Vec3 head = basket + Vec3(0.07f * (flower - 2), 0.31f + 0.03f * (flower % 2), flower % 2 ? 0.05f : -0.03f);
    mesh.Ball(head, Vec3(0.04f), FLOWERS[flower % FLOWERS.size()], 5, 3);
  }
  return mesh.Build();
}

SharedMesh CrankMesh() {
  MeshBuilder mesh;
  mesh.Cylinder({0.06f, 0, 0}, {0.07f, 0, 0}, 0.09f, 0.09f, STEEL, 10);
  // Multiplying the whole vector by `side` flips the height too, so the two arms point opposite
  // ways. `PoseSide` finds the pedals by the same rule.
  for (float side : {-1.f, 1.f}) Rod(mesh, {0.09f * side, 0, 0}, Vec3(0.1f, CRANK_LENGTH, 0) * side, 0.013f, STEEL);
  return mesh.Build();
}

// A shoe on its pedal.
SharedMesh FootMesh() {
  // The origin is the pedal's middle. The rig moves this part but does not rotate it, so the shoe
  // keeps its angle to the frame while the crank goes round.
  MeshBuilder mesh;
  mesh.Cuboid({}, {0.11f, 0.022f, 0.08f}, RUBBER);
  mesh.Cuboid({0, 0.022f, -0.02f}, {0.1f, 0.022f, 0.26f}, STEEL);
  mesh.Taper({0, 0.033f, -0.02f}, {0.1f, 0.26f}, {0, 0.1f, -0.07f}, {0.08f, 0.13f}, CREAM);
  return mesh.Build();
}

// About the middle of the head.
void AddHair(MeshBuilder& mesh, const Look& look) {
  const Color hair = Color::Hex(look.hairColor);
  // The front reaches z = 0.103, short of the head's 0.122, so the face stays clear.
  const auto crop = [&] { mesh.Ball({0, 0.035f, -0.025f}, {0.128f, 0.125f, 0.128f}, hair, 10, 6); };
  // Its top is at 0.07, well below the head's 0.135, so the crown stays bare.
  const auto fringe = [&] { mesh.Ball({0, -0.005f, -0.04f}, {0.13f, 0.075f, 0.108f}, hair, 10, 4); };
  switch (look.hair) {
    case Hair::Short: crop(); break;
    case Hair::Fringe: fringe(); break;
    case Hair::Bun:
      crop();
      mesh.Ball({0, 0.15f, -0.09f}, Vec3(0.07f), hair.Shaded(0.93f));
      Rod(mesh, {-0.12f, 0.2f, -0.1f}, {0.12f, 0.14f, -0.1f}, 0.008f, Color::Hex(0xB93E12));
      break;
    case Hair::Headscarf:
      mesh.Ball({0, 0.01f, -0.03f}, {0.145f, 0.16f, 0.14f}, hair, 10, 6);
      mesh.Cylinder({0, -0.27f, -0.06f}, {0, -0.04f, -0.03f}, 0.2f, 0.115f, hair, 10);
      break;
    case Hair::Cap:
      fringe();
      // A beard in the hair's colour: it reaches z = 0.13, just past the face at 0.122.
      mesh.Ball({0, -0.085f, 0.045f}, {0.095f, 0.075f, 0.085f}, hair);
      mesh.Ball({0, 0.09f, 0}, {0.14f, 0.07f, 0.15f}, Color::Hex(0x8A6A4A), 10, 4);
      mesh.Cuboid({0, 0.06f, 0.15f}, {0.17f, 0.015f, 0.1f}, Color::Hex(0x6B4E33));
      break;
    case Hair::Curls:
      crop();
      // Six angles, from 70 to 290, with two balls at each make 12 curls and leave the 140 degrees
      // around 0 open.
      for (float angle = 70; angle <= 290; angle += 44)
        for (auto [out, up] : {std::pair{0.115f, -0.01f}, {0.085f, 0.1f}})
          mesh.Ball(DirectionOf(angle) * out + axis::UP * up, Vec3(0.068f), hair, 6, 4);
      break;
    case Hair::Bob:
      crop();
      mesh.Cylinder({0, -0.12f, -0.045f}, {0, 0.05f, -0.03f}, 0.142f, 0.128f, hair, 10);
      break;
  }
}

// From the hips up, about the saddle.
SharedMesh TorsoMesh(const Look& look) {
  const Color shirt = Color::Hex(look.shirt), skin = Color::Hex(look.skin);
  // Neck and head are measured from `SHOULDER`, the point from which the rig also hangs the arms,
  // so moving it keeps the upper body together.
  const Vec3 neck{0, SHOULDER.y + 0.06f, SHOULDER.z + 0.015f}, head = neck + Vec3(0, 0.17f, 0.03f);
  MeshBuilder mesh;
  mesh.Ball({0, 0.1f, -0.01f}, {0.19f, 0.12f, 0.15f}, Color::Hex(look.trousers), 10, 5);
  {
    // Leans the back 20 degrees and flattens it to 72 percent of its depth. The block ends this
    // space before the neck, which is given in the torso's own coordinates.
    auto back = mesh.At({0, 0.11f, -0.005f}, Turn(0, 20), {1, 1, 0.72f});
    // Pairs of radius and height. The first and last radius are 0, which closes the shape at both
    // ends.
    const std::array<Vec2, 6> outline = {Vec2{0, 0},     {0.2f, 0},      {0.185f, 0.18f},
                                         {0.21f, 0.38f}, {0.18f, 0.47f}, {0, 0.52f}};
    mesh.Lathe({}, outline, shirt, 10);
  }
  mesh.Cylinder(neck - axis::UP * 0.02f, neck + axis::UP * 0.03f, 0.09f, 0.07f, Color::Hex(look.collar));
  Rod(mesh, neck, head, 0.052f, skin);

  // Must live until `AddHair` returns, because the hair is also placed about the middle of the
  // head.
  auto onHead = mesh.At(head);
  mesh.Ball({}, {0.118f, 0.135f, 0.122f}, skin, 10, 6);
  mesh.Ball({0, -0.015f, 0.12f}, Vec3(0.022f), skin.Shaded(0.94f), 5, 3);
  for (float side : {-1.f, 1.f}) {
    mesh.Ball({0.12f * side, -0.015f, 0.01f}, {0.02f, 0.032f, 0.022f}, skin, 5, 3);
    mesh.Ball({0.045f * side, 0.015f, 0.108f}, Vec3(0.013f), RUBBER, 5, 3);
  }
  AddHair(mesh, look);
  return mesh.Build();
}

// A bone along z, rounded at its joint.
SharedMesh BoneMesh(float length, float radius, float endRadius, Color color, float endBall = 0) {
  MeshBuilder mesh;
  // Slightly thicker than the bone, so that it covers the gap that opens when the joint bends.
  mesh.Ball({}, Vec3(radius * 1.04f), color, 7, 4);
  mesh.Cylinder({}, axis::FORWARD * length, radius, endRadius, color, 7);
  if (endBall > 0) mesh.Ball(axis::FORWARD * length, Vec3(endBall), color, 6, 4);
  return mesh.Build();
}

// The initialisers build the meshes, so creating one of these does all the work. One set serves
// all eight cyclists.
struct BicycleMeshes {
  SharedMesh wheel = WheelMesh(), frame = FrameMesh(), steering = SteeringMesh(), crank = CrankMesh(),
             foot = FootMesh();
};

Transform& AddPart(Transform& parent, const char* name, SharedMesh mesh, Vec3 position = {}) {
  return AddMesh(parent.node(), name, std::move(mesh), position, {.shadowRange = SHADOW_RANGE});
}

// Everything hangs under `lean`, so tilting that one part tilts bicycle and rider together. The
// front wheel hangs under the steering instead and turns with it, which is why its position is
// relative to `HEADSET`. The avatar starts hidden, and `BicycleAnimator` shows the chosen one.
CyclistRig& AddCyclist(Node& parent, const BicycleMeshes& bicycle, const Look& look) {
  Node& avatar = AddSpatial(parent, "Cyclist").node();
  avatar.SetActive(false);
  Transform& lean = AddMesh(avatar, "Frame", bicycle.frame, {}, {.shadowRange = SHADOW_RANGE});
  Transform& steering = AddPart(lean, "Steering", bicycle.steering, HEADSET);

  const Color trousers = Color::Hex(look.trousers);
  const SharedMesh thigh = BoneMesh(THIGH, 0.092f, 0.066f, trousers), shin = BoneMesh(SHIN, 0.066f, 0.048f, trousers);
  const SharedMesh sleeve = BoneMesh(UPPER_ARM, 0.066f, 0.052f, Color::Hex(look.shirt));
  const SharedMesh forearm = BoneMesh(FOREARM, 0.044f, 0.032f, Color::Hex(look.skin), 0.046f);
  // Each call adds five new parts. Both sides are built alike, and it is `PoseSide` that mirrors
  // them by its sign.
  const auto side = [&] {
    return CyclistRig::Side{{&AddPart(lean, "Thigh", thigh), &AddPart(lean, "Shin", shin)},
                            {&AddPart(lean, "UpperArm", sleeve), &AddPart(lean, "Forearm", forearm)},
                            &AddPart(lean, "Foot", bicycle.foot)};
  };
  return avatar.Add<CyclistRig>(CyclistRig::Parts{
      .lean = lean,
      .steering = steering,
      .frontWheel = AddPart(steering, "FrontWheel", bicycle.wheel, FRONT_HUB - HEADSET),
      .rearWheel = AddPart(lean, "RearWheel", bicycle.wheel, REAR_HUB),
      .crank = AddPart(lean, "Crank", bicycle.crank, CRANK_AXLE),
      .torso = AddPart(lean, "Torso", TorsoMesh(look), SADDLE),
      .sides = {side(), side()},
  });
}

}  // namespace

std::vector<CyclistRig*> AddCyclists(Node& parent) {
  const BicycleMeshes bicycle;
  std::vector<CyclistRig*> cyclists;
  for (const Look& look : LOOKS) cyclists.push_back(&AddCyclist(parent, bicycle, look));
  return cyclists;
}

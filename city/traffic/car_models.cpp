/*
 * Builds each vehicle from simple solids, with x across, y up from the road and z toward the nose.
 * A maker such as Saloon fills one MeshBuilder with the body; BeginCar or BeginHeavy starts the
 * job and sets the name, wheel, hubs and speed, and Finished turns the builder into the body mesh.
 * Wheels and the steering wheel are meshes of their own, modelled round their own centres, so that
 * they can turn apart from the body.
 */
#include "city/traffic/car_models.h"

#include "engine/spatial/mesh_builder.h"

namespace {

constexpr Color GLASS = Color::Hex(0x4F7187), TYRE = Color::Hex(0x272D36), TRIM = Color::Hex(0x49525E);
constexpr Color CHROME = Color::Hex(0xD5DAE0), CREAM = Color::Hex(0xFFF6E2), AMBER = Color::Hex(0xF6B93B);
constexpr Color HEADLAMP = Color::Hex(0xFFF7C9), TAIL_LAMP = Color::Hex(0xD8281C), WOOD = Color::Hex(0xB9854E);
// Radii. A hub's height is set to the radius, so the tyre just touches the road at y = 0.
constexpr float CAR_WHEEL = 0.33f, BIG_WHEEL = 0.45f;
// Of the underside, above the road.
constexpr float SILL = 0.24f;

// The outer measures of a body, to its waist.
struct Shell {
  float halfWidth, front, back, waist;
};

// The wheel lies along x and has the same cap and three studs at both ends, so one mesh serves
// either side of a car.
SharedMesh WheelMesh(float radius, float width) {
  MeshBuilder mesh;
  const Vec3 half = axis::RIGHT * (width / 2);
  mesh.Cylinder(-half, half, radius, radius, TYRE, 12);
  // The factors lift the discs off the tyre's end. At a width of 0.22 the tyre ends at 0.11, the
  // cap sits at about 0.114 and the studs at 0.121.
  for (float side : {-1.f, 1.f}) {
    mesh.Disc(half * (1.04f * side), axis::RIGHT * side, radius * 0.6f, CHROME, 8);
    for (float angle = 0; angle < 360; angle += 120)
      mesh.Disc(half * (1.1f * side) + Turn(0, angle) * axis::UP * (radius * 0.33f), axis::RIGHT * side, radius * 0.14f,
                TRIM, 4);
  }
  return mesh.Build();
}

void AddLampsAndBumpers(MeshBuilder& mesh, const Shell& shell, float lampHeight) {
  for (auto [z, lamp] : {std::pair{shell.front, HEADLAMP}, {shell.back, TAIL_LAMP}}) {
    mesh.Cuboid({0, SILL + 0.13f, z}, {2 * shell.halfWidth + 0.02f, 0.18f, 0.16f}, TRIM);
    mesh.Cuboid({0, SILL + 0.15f, z}, {0.42f, 0.12f, 0.18f}, CREAM);
    for (float side : {-1.f, 1.f})
      mesh.Cuboid({(shell.halfWidth - 0.24f) * side, lampHeight, z}, {0.34f, 0.15f, 0.06f}, lamp);
  }
  mesh.Cuboid({0, lampHeight - 0.02f, shell.front}, {shell.halfWidth * 0.8f, 0.14f, 0.04f}, TRIM);
}

// A hub's height doubles as the wheel's radius here, so the hubs must be at that height. A hub at
// 0.33 gets an arch with a radius of about 0.41.
void AddWheelArches(MeshBuilder& mesh, const Shell& shell, const std::vector<Vec3>& hubs) {
  for (Vec3 hub : hubs) {
    for (float side : {-1.f, 1.f}) {
      std::vector<Vec3> arch;
      // Six points from -100 to 100 degrees about the top, so the arch ends a little below the
      // hub. Multiplying the angle by the side reverses the order of the points on the left, which
      // keeps both arches facing outward.
      for (float angle = -100; angle <= 100; angle += 40)
        arch.push_back(Vec3((shell.halfWidth + 0.006f) * side, hub.y, hub.z) +
                       Turn(0, angle * side) * axis::UP * (hub.y * 1.24f));
      mesh.Polygon(arch, TYRE);
    }
  }
}

void AddMirrors(MeshBuilder& mesh, Vec3 right, Color color) {
  for (float side : {-1.f, 1.f}) mesh.Cuboid(right * Vec3(side, 1, 1), {0.16f, 0.12f, 0.07f}, color);
}

// A car up to its waist, with a bonnet that falls toward the nose.
CarModel BeginCar(MeshBuilder& mesh, std::string name, const Shell& shell, Color paint) {
  const float nose = shell.waist - 0.18f, tail = shell.waist - 0.08f;
  // The outline as z and height, from the rear underside up, over and down to the front underside.
  // The bonnet takes the last 1.0 before the nose.
  const std::array<Vec2, 6> side = {
      Vec2{shell.back, SILL},           {shell.back, tail},  {shell.back + 0.3f, shell.waist},
      {shell.front - 1.f, shell.waist}, {shell.front, nose}, {shell.front, SILL}};
  mesh.Extrude(side, -shell.halfWidth, shell.halfWidth, paint);
  // Half the track. A wheel 0.22 wide, centred 0.08 inside the flank, stands out by 0.03, past the
  // arch at 0.006.
  const float track = shell.halfWidth - 0.08f;
  CarModel model{.name = std::move(name),
                 .wheel = WheelMesh(CAR_WHEEL, 0.22f),
                 .hubs = {{track, CAR_WHEEL, shell.front - 0.72f}, {track, CAR_WHEEL, shell.back + 0.78f}},
                 .cruisingSpeed = 26};
  AddWheelArches(mesh, shell, model.hubs);
  AddLampsAndBumpers(mesh, shell, nose - 0.11f);
  AddMirrors(mesh, {shell.halfWidth + 0.04f, shell.waist + 0.08f, shell.front - 1.3f}, paint);
  return model;
}

// Glass all round under a painted roof. `foot` and `top` hold the z of the back and of the front.
void AddCabin(MeshBuilder& mesh, const Shell& shell, Vec2 foot, Vec2 top, float roof, Color paint) {
  const float footHalf = shell.halfWidth - 0.04f, topHalf = shell.halfWidth - 0.17f;
  mesh.Taper({0, shell.waist, (foot.x + foot.y) / 2}, {2 * footHalf, foot.y - foot.x}, {0, roof, (top.x + top.y) / 2},
             {2 * topHalf, top.y - top.x}, GLASS, face::SIDES);
  mesh.Block({-topHalf - 0.03f, roof - 0.02f, top.x - 0.04f}, {topHalf + 0.03f, roof + 0.06f, top.y + 0.04f}, paint);
  // Three posts a side: at the back, a little behind the middle, and at the front. A foot from
  // -1.45 to 1.05 puts the middle one at -0.25.
  for (float side : {-1.f, 1.f})
    for (float along : {0.f, 0.48f, 1.f})
      mesh.Tube({footHalf * side, shell.waist, glm::mix(foot.x, foot.y, along)},
                {topHalf * side, roof, glm::mix(top.x, top.y, along)}, 0.055f, 0.05f, paint, 4);
}

// Must come last: what is added to the builder afterwards is not in the body.
CarModel Finished(CarModel model, MeshBuilder& mesh) {
  model.body = mesh.Build();
  return model;
}

CarModel Saloon(Color paint, bool isTaxi = false) {
  constexpr Shell SHELL{0.86f, 2.1f, -2.15f, 0.94f};
  constexpr float ROOF = 1.44f;
  MeshBuilder mesh;
  CarModel model = BeginCar(mesh, isTaxi ? "Taxi" : "Saloon", SHELL, paint);
  AddCabin(mesh, SHELL, {-1.45f, 1.05f}, {-0.95f, 0.45f}, ROOF, isTaxi ? CREAM : paint);
  if (isTaxi) {
    mesh.Taper({0, ROOF + 0.06f, -0.1f}, {0.62f, 0.26f}, {0, ROOF + 0.26f, -0.1f}, {0.5f, 0.14f}, AMBER);
    // The checks alternate between two rows, at 0.7 and 0.79, and run from -0.8 to 0.72 along the
    // car. Each goes right through the body and shows by 0.01 on both flanks.
    for (int check = 0; check < 9; ++check)
      mesh.Cuboid({0, 0.7f + 0.09f * (check % 2), -0.8f + 0.19f * check}, {2 * SHELL.halfWidth + 0.02f, 0.09f, 0.19f},
                  TYRE);
  }
  return Finished(std::move(model), mesh);
}

CarModel Hatchback(Color paint) {
  constexpr Shell SHELL{0.82f, 1.85f, -1.85f, 0.95f};
  MeshBuilder mesh;
  CarModel model = BeginCar(mesh, "Hatchback", SHELL, paint);
  AddCabin(mesh, SHELL, {-1.6f, 0.85f}, {-1.32f, 0.3f}, 1.5f, paint);
  return Finished(std::move(model), mesh);
}

CarModel OpenCar(Color paint) {
  constexpr Shell SHELL{0.84f, 2.f, -2.f, 0.9f};
  constexpr Vec3 DRIVER{0.38f, 0.9f, -0.3f};
  MeshBuilder mesh;
  CarModel model = BeginCar(mesh, "OpenCar", SHELL, paint);
  // The body is not hollowed out: a dark sheet just above the waist passes for the interior.
  mesh.Block({-0.72f, SHELL.waist, -0.9f}, {0.72f, SHELL.waist + 0.01f, 0.7f}, TRIM, face::TOP);
  mesh.Taper({0, SHELL.waist, 0.8f}, {1.56f, 0.06f}, {0, 1.32f, 0.55f}, {1.4f, 0.04f}, GLASS.Mixed(WHITE, 0.45f));
  for (float side : {-1.f, 1.f}) mesh.Cuboid({DRIVER.x * side, 1.f, -0.56f}, {0.52f, 0.42f, 0.14f}, CREAM);
  mesh.Ball(DRIVER + axis::UP * 0.08f, {0.24f, 0.26f, 0.16f}, Color::Hex(0x3D74B0));
  mesh.Ball(DRIVER + axis::UP * 0.45f, Vec3(0.125f), Color::Hex(0xD9A273));
  mesh.Cylinder(DRIVER + axis::UP * 0.52f, DRIVER + axis::UP * 0.66f, 0.24f, 0.07f, Color::Hex(0xEBD39A));

  MeshBuilder wheel;
  wheel.Cuboid({}, {0.34f, 0.04f, 0.03f}, CHROME);
  auto facingDriver = wheel.At({}, Turn(90));
  wheel.Ring({}, 0.17f, 0.02f, TYRE, 10, 3);
  model.steeringWheel = wheel.Build();
  model.steeringWheelPosition = DRIVER + Vec3(0, 0.14f, 0.5f);
  return Finished(std::move(model), mesh);
}

// A car steers its origin along the path, so a long vehicle has it near the front and lets its tail cut the corner.
CarModel BeginHeavy(MeshBuilder& mesh, std::string name, const Shell& shell) {
  const float track = shell.halfWidth - 0.11f;
  // The rear axles are measured from the tail and the front one from the nose. The bus, from -5.1
  // to 2.3, has them at 1.35, -3.0 and -4.05, so its origin lies much nearer the front axle.
  CarModel model{.name = std::move(name),
                 .wheel = WheelMesh(BIG_WHEEL, 0.3f),
                 .hubs = {{track, BIG_WHEEL, shell.front - 0.95f},
                          {track, BIG_WHEEL, shell.back + 2.1f},
                          {track, BIG_WHEEL, shell.back + 1.05f}},
                 .cruisingSpeed = 21};
  // Arches are left to the caller, since the lorry wants them on its front axle only.
  AddLampsAndBumpers(mesh, shell, 0.75f);
  AddMirrors(mesh, {shell.halfWidth + 0.02f, 1.9f, shell.front - 0.1f}, TRIM);
  return model;
}

CarModel Bus(Color paint) {
  constexpr Shell SHELL{1.1f, 2.3f, -5.1f, 1.4f};
  constexpr float EAVES = 2.35f, ROOF = 2.75f;
  constexpr int WINDOWS = 6;
  const float half = SHELL.halfWidth;
  MeshBuilder mesh;
  CarModel model = BeginHeavy(mesh, "Bus", SHELL);
  mesh.Block({-half, SILL, SHELL.back}, {half, SHELL.waist - 0.14f, SHELL.front}, paint);
  mesh.Block({-half, SHELL.waist - 0.14f, SHELL.back}, {half, SHELL.waist, SHELL.front}, CREAM);
  mesh.Block({0.03f - half, SHELL.waist, SHELL.back + 0.03f}, {half - 0.03f, EAVES, SHELL.front - 0.03f}, GLASS,
             face::SIDES);
  // Seven posts frame six windows. Their outer faces are flush with the flanks, while the glass
  // lies 0.03 further in.
  for (int post = 0; post <= WINDOWS; ++post) {
    const float z = glm::mix(SHELL.back + 0.08f, SHELL.front - 0.08f, static_cast<float>(post) / WINDOWS);
    for (float side : {-1.f, 1.f})
      mesh.Cuboid({(half - 0.06f) * side, (SHELL.waist + EAVES) / 2, z}, {0.12f, EAVES - SHELL.waist, 0.16f}, CREAM);
  }
  const float middle = (SHELL.front + SHELL.back) / 2, length = SHELL.front - SHELL.back;
  mesh.Taper({0, EAVES, middle}, {2 * half, length}, {0, ROOF, middle}, {2 * half - 0.3f, length - 0.3f}, CREAM);
  mesh.Cuboid({0, ROOF + 0.08f, middle}, {1.2f, 0.16f, 2.f}, CHROME);
  for (float z : {SHELL.front - 0.06f, SHELL.back + 0.06f})
    mesh.Cuboid({0, EAVES + 0.18f, z}, {1.1f, 0.22f, 0.12f}, AMBER);
  AddWheelArches(mesh, SHELL, model.hubs);
  return Finished(std::move(model), mesh);
}

CarModel Lorry(Color paint) {
  constexpr Shell SHELL{1.05f, 2.3f, -4.2f, 1.45f};
  constexpr float CAB_BACK = 0.55f, BED = 1.f, RAIL = 1.6f;
  constexpr std::array FRUIT = {Color::Hex(0xF28C28), Color::Hex(0x6BAA3C), Color::Hex(0xF3CE3E)};
  const float half = SHELL.halfWidth;
  MeshBuilder mesh;
  CarModel model = BeginHeavy(mesh, "Lorry", SHELL);
  mesh.Block({-half, SILL, CAB_BACK}, {half, SHELL.waist, SHELL.front}, paint);
  AddCabin(mesh, SHELL, {CAB_BACK + 0.05f, SHELL.front - 0.05f}, {CAB_BACK + 0.1f, SHELL.front - 0.35f}, 2.25f, paint);
  // The rear wheels are under the bed, beside a chassis set in by 0.3, so only the front ones get
  // arches. The bed at 1.0 clears the rear tyres, whose tops are at 0.9.
  AddWheelArches(mesh, SHELL, {model.hubs.front()});
  mesh.Block({0.3f - half, SILL + 0.1f, SHELL.back}, {half - 0.3f, BED, CAB_BACK}, TRIM);
  mesh.Block({-half, BED, SHELL.back}, {half, RAIL, CAB_BACK - 0.1f}, WOOD);
  mesh.Block({-half - 0.02f, BED + 0.24f, SHELL.back - 0.02f}, {half + 0.02f, BED + 0.36f, CAB_BACK - 0.08f}, paint);
  // Two crates to a row, in four rows. Crate 5 is in row 2 on the right, at z -1.35, and takes the
  // third fruit.
  for (int crate = 0; crate < 8; ++crate) {
    const int row = crate / 2;
    const Vec3 place{crate % 2 ? 0.5f : -0.5f, RAIL + 0.15f, SHELL.back + 0.65f + 1.1f * row};
    mesh.Cuboid(place, {0.88f, 0.3f, 0.95f}, WOOD.Mixed(CREAM, 0.4f));
    // The ball's centre is on the crate's top, so only its upper half shows, as a heap.
    mesh.Ball(place + axis::UP * 0.15f, {0.4f, 0.22f, 0.44f}, FRUIT[crate % FRUIT.size()], 6, 3);
  }
  return Finished(std::move(model), mesh);
}

}  // namespace

std::vector<CarModel> MakeCarModels() {
  return {
      Saloon(Color::Hex(0xF6C433), true), Hatchback(Color::Hex(0xE0563F)), Saloon(Color::Hex(0xF3F0E8)),
      Bus(Color::Hex(0x3E9B5F)),          Hatchback(Color::Hex(0x7CC7B8)), Saloon(Color::Hex(0x3A86C8), true),
      Saloon(Color::Hex(0x9A3B52)),       OpenCar(Color::Hex(0xEE8F9C)),   Hatchback(Color::Hex(0xF2A541)),
      Lorry(Color::Hex(0x3D74B0)),        Saloon(Color::Hex(0x55708F)),    Hatchback(Color::Hex(0xA995D6)),
  };
}

/*
 * Models the sky as one mesh around the origin: a dome of colour bands, two rings of clouds and
 * two ranges of hills. Everything is placed by heading and elevation in degrees through `Toward`,
 * which puts each corner at the same distance. The parts therefore go in from back to front, and
 * the node that shows them also carries the light.
 */
#include "city/town/sky.h"

#include "city/town/parts/site.h"
#include "engine/spatial/camera.h"
#include "engine/spatial/mesh_renderer.h"

namespace town {
namespace {

// Any distance would do: the sky moves with the camera.
constexpr float RADIUS = 100;
constexpr uint64_t WEATHER = 12;

struct Band {
  float elevation;
  Color color;
};
// Elevations have to rise from the horizon at 0 to the zenith at 90, as `Dome` joins each band to
// the one before it.
const std::array BANDS = {Band{0, AIR.haze}, Band{5, Color::Hex(0xC9E8F5)}, Band{16, Color::Hex(0x9AD3F3)},
                          Band{38, Color::Hex(0x68B6EC)}, Band{90, Color::Hex(0x519FE0)}};

Vec3 Toward(float heading, float elevation) { return Turn(heading, -elevation) * axis::FORWARD * RADIUS; }

void Dome(MeshBuilder& mesh) {
  constexpr float STEP = 15;
  for (float heading = 0; heading < 360; heading += STEP) {
    for (size_t i = 1; i < BANDS.size(); ++i) {
      const Band &low = BANDS[i - 1], &high = BANDS[i];
      // In the topmost band both upper corners meet at the zenith, so the quad narrows to a
      // triangle.
      mesh.Quad(Toward(heading + STEP, low.elevation), Toward(heading, low.elevation), Toward(heading, high.elevation),
                Toward(heading + STEP, high.elevation), low.color, high.color);
    }
  }
}

// A row of round puffs on a flat base, drawn in shade and then again, a little higher, in white.
void Cloud(MeshBuilder& mesh, Random& random, float heading, float elevation) {
  constexpr int ARC = 12;
  const float size = random.Between(0.7, 1.2) * (1.6f + elevation * 0.11f);
  const Color lit = WHITE.Mixed(AIR.haze, std::max(0.f, 0.5f - elevation / 24)),
              shaded = lit.Mixed(BANDS[2].color, 0.22);
  const int count = random.Range(3, 6);
  // Each a heading and a radius.
  std::vector<Vec2> puffs;
  // Neighbours end up 1.1 * `size` apart whatever the count, since `along` steps by 2 / `count`.
  // The radii are drawn once, before the two passes, so that shade and white match.
  for (const float along : Spread(2, count))
    puffs.emplace_back(heading + along * size * count * 0.55f,
                       size * (1.3f - std::abs(along) * 0.9f) * random.Between(0.85, 1.15));
  for (const auto& [lift, color] : {std::pair{0.f, shaded}, {size * 0.2f, lit}}) {
    for (const Vec2& puff : puffs) {
      std::vector<Vec3> rim;
      for (int i = 0; i <= ARC; ++i) {
        const float angle = glm::radians(180.f * i / ARC);
        rim.push_back(Toward(puff.x + std::cos(angle) * puff.y * 1.15f, elevation + lift + std::sin(angle) * puff.y));
      }
      mesh.Polygon(rim, color);
    }
  }
}

// Hills stand inland, to the north and the west, and sink into the haze at their feet.
void Hills(MeshBuilder& mesh, float height, float phase, Color color) {
  constexpr float FROM = -150, TO = 70, STEP = 2.5;
  const auto crest = [&](float heading) {
    // Rounding can take the sine just below 0 at the ends, where the root would give no number.
    // The waves below add up to between 0.36 and 1, so no crest exceeds `height`.
    const float fade = std::sqrt(std::max(0.f, std::sin(glm::radians(180 * (heading - FROM) / (TO - FROM)))));
    return height * fade *
           (0.68f + 0.22f * std::sin(heading * 0.11f + phase) + 0.1f * std::sin(heading * 0.29f - phase));
  };
  for (float heading = FROM; heading < TO; heading += STEP)
    mesh.Quad(Toward(heading + STEP, 0), Toward(heading, 0), Toward(heading, crest(heading)),
              Toward(heading + STEP, crest(heading + STEP)), AIR.haze, color);
}

}  // namespace

void BuildSky(Node& parent) {
  MeshBuilder mesh;
  // A fixed seed gives the same clouds on every run; another draw in the first ring would change
  // the second ring too.
  Random random(WEATHER);
  Dome(mesh);
  for (const float heading : Spread(360, 13))
    Cloud(mesh, random, heading + random.Between(-8, 8), random.Between(5, 10));
  for (const float heading : Spread(360, 10))
    Cloud(mesh, random, heading + random.Between(-8, 8), random.Between(14, 26));
  Hills(mesh, 7.5, 0, Color::Hex(0xABD0DC));
  Hills(mesh, 4.6, 2, Color::Hex(0x9FCBC0));
  AddMesh(parent, "Sky", mesh.Build(), {}, {.surface = Surface::Sky}).node().Add<Environment>(AIR);
}

}  // namespace town

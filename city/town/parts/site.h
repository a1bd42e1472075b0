// A piece of the town while it is being modelled. Its shapes are merged into a few meshes by how far away they still
// matter, and its shadows are worked out from them once.
#pragma once

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/spatial/mesh_builder.h"

namespace town {

inline const Atmosphere AIR;

class Site {
 public:
  struct [[nodiscard]] Space {
    MeshBuilder::Space body, skin, props, trim, ground, marks;
  };

  // `where` seeds the site's chance, so that a change to one site leaves the others as they are. `reach` stretches the
  // distances at which its parts are dropped.
  Site(Node& parent, std::string name, Vec2 where, float reach = 1);

  // Moves all the builders into one space, as `MeshBuilder::At` does for one.
  Space At(Vec3 position, float heading = 0, float scale = 1);
  // A picture that looks along z of the present space.
  void Sign(const std::string& picture, Vec3 center, float size);
  // Notes a solid box, square to the streets, so that cameras can leave out what is behind it.
  void Occlude(Vec3 foot, Vec3 size);
  // Turns what was modelled into meshes under the site's node.
  void Finish();

  // Walls and roofs: seen from any distance; they cast shadows.
  MeshBuilder body;
  // What lies flat on them, such as windows.
  MeshBuilder skin;
  // Trees, lamps, awnings: they cast shadows too.
  MeshBuilder props;
  // Small things that only a passer-by sees.
  MeshBuilder trim;
  // What shadows fall on, and the paint and the tiles on it.
  MeshBuilder ground, marks;
  Random random;

 private:
  Node& node;
  float reach;
  std::vector<Bounds> occluders;
};

// The middles of `count` equal parts of a length that is centred on 0.
std::vector<float> Spread(float length, int count);
// The same for as many parts as come nearest to `step` long, at least one.
std::vector<float> SpreadEvery(float length, float step);

inline constexpr std::array BOTH_SIDES = {-1.f, 1.f};

}  // namespace town

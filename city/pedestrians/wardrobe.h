// The meshes of the townspeople. An outfit is a whole look (skin, hair, clothes and what is carried) on a figure of
// standard height, shared by all who wear it.
#pragma once

#include "platform/display/mesh.h"

enum class Figure { Woman, Man };

struct Outfit {
  // Where the limbs hang from on the right side. A figure stands on the origin and looks along z.
  static constexpr Vec3 SHOULDER{0.225f, 1.32f, 0}, HIP{0.095f, 0.84f, 0};

  // The limbs hang down from their origins.
  SharedMesh trunk, arm, leg;
  // For the distance. This trunk has the arms on it.
  SharedMesh farTrunk, farLeg;
};

class Wardrobe {
 public:
  static constexpr int OUTFITS = 36;

  // Models them all, so that none has to be in mid-ride.
  Wardrobe();

  // The same number always gives the same look.
  const Outfit& Get(Figure figure, int number) const { return outfits[static_cast<int>(figure)].at(number); }

 private:
  std::array<std::array<Outfit, OUTFITS>, 2> outfits;
};

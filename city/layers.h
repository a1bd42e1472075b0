// The kinds of collider in the city.
#pragma once

#include "engine/physics/collider.h"

namespace layer {

inline constexpr PhysicsLayer DEFAULT = 0, INTERACTABLE = 1, CARS = 2, NPC = 3;

}  // namespace layer

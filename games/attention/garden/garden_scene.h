// The scene of the garden game at one of its three places: the flower garden, the cake shop or the sundae stand.
#pragma once

#include "data/records/location_id.h"
#include "engine/core/node.h"
#include "games/attention/garden/garden_levels.h"

// With the shipped tables, or else the message that says what is wrong with them.
void BuildGardenScene(Node& root, LocationID location);

namespace FlowerGarden {

void BuildScene(Node& root, LocationID location, Tables tables);

}  // namespace FlowerGarden

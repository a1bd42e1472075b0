// The scene of the garden game at one of its three places: the flower garden, the cake shop or the sundae stand.
#pragma once

#include "data/records/location_id.h"
#include "engine/core/node.h"

void BuildGardenScene(Node& root, LocationID location);

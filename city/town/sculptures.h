// The giant model that crowns each place, after its emblem, so that a rider knows the place from far down the street.
#pragma once

#include "data/records/location_id.h"
#include "engine/spatial/mesh_builder.h"

namespace town {

// It stands on the origin, looks along z, and is some 7 m high and no wider.
void Sculpt(MeshBuilder& mesh, LocationID place);

}  // namespace town

// The home base and the eighteen destinations. Each has a building of its own kind and colours, a giant model of its
// emblem on top, its sign over the entrance and another over the street.
#pragma once

#include "city/plan/city_plan.h"
#include "engine/core/node.h"

namespace town {

void BuildLandmark(Node& parent, const CityPlan::Place& place);

}  // namespace town

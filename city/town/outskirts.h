// What lies beyond the ring road: more shophouses beside the old town, the sea beside the harbour, woods beside the
// gardens.
#pragma once

#include "city/plan/city_plan.h"
#include "engine/core/node.h"

namespace town {

void BuildOutskirts(Node& parent, const CityPlan& plan);

}  // namespace town

// The road with its paint, and what hangs across it.
#pragma once

#include "city/plan/city_plan.h"
#include "engine/core/node.h"

namespace town {

void BuildStreets(Node& parent, const CityPlan& plan);

}  // namespace town

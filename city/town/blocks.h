// A block of the plan: houses round its edge and a tall building in its middle, or a park. The plots of the landmarks
// are left free.
#pragma once

#include "city/plan/city_plan.h"
#include "engine/core/node.h"

namespace town {

void BuildBlock(Node& parent, const CityPlan& plan, const CityPlan::Block& block);

}  // namespace town

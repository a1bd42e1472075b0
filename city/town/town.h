// The looks of the city. All of it is modelled in code from the plan, and comes out the same every time.
#pragma once

#include "city/plan/city_plan.h"
#include "engine/core/node.h"

// Adds a node with everything that stands still: streets, buildings, landmarks, plants, sea, sky and sunlight.
Node& BuildTown(Node& parent, const CityPlan& plan);

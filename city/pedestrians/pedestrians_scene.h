// Peoples the city's pavements: an area around every junction where the way can fork, reaching half-way to the next.
#pragma once

#include "city/pedestrians/area_manager.h"
#include "city/plan/city_plan.h"

// Fills the scene's pools with people who stand and people who walk.
void AddPedestrianPools(Node& inScene, const PauseEvents& ride, const std::shared_ptr<Wardrobe>& wardrobe);

// The pools, the plots with their areas, and the regulars who always stand in front of the landmarks.
AreaManager& AddPedestrians(Node& parent, const CityPlan& plan, const Transform& player,
                            AreaManager::LookAhead lookAhead, const PauseEvents& ride);

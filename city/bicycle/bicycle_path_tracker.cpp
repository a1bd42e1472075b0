/*
 * Turns the stored location id into that location's path, or null when no such location is found.
 */
#include "city/bicycle/bicycle_path_tracker.h"

#include "city/ride/city_navigation_manager.h"
#include "city/ride/interactable_location.h"

void BicyclePathTracker::OnCreate() {
  // The first tracker created keeps the role.
  if (!instance) instance = this;
}

void BicyclePathTracker::TrackPathOfLocationEntered() {
  const InteractableLocation* location = CityNavigationManager::instance->FindLocation(LocationEntered);
  BicyclePathOfLocationEntered = location ? location->GetLocationPath() : nullptr;
}

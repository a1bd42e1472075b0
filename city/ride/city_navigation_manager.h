// The city scene's switchboard: its panels and locations, the lane that is ridden, the demo's stop, and the look along
// the road ahead.
#pragma once

#include "city/bicycle/bicycle_path.h"

class CyclistStatusUI;
class DirectionControllerUI;
class ExpandedMap;
class HUDMenu;
class InteractableLocation;
class LocationPromptUI;
class Minimap;
class TaskListUI;

class CityNavigationManager final : public Component {
 public:
  // The share of full speed that a held finger rides at.
  static constexpr float CT_TAP_SPEED = 0.6f;
  // Metres after which the demo's ride stops.
  static constexpr float DEMO_DISTANCE = 150;

  static inline Handle<CityNavigationManager> instance;

  // The current task's location, or the home base when there is no task.
  static LocationID DestinationID();

  // Null when the scene has no such location.
  InteractableLocation* FindLocation(LocationID id) const;
  InteractableLocation* FindLocationOrHome(LocationID id) const;
  // A segment just beyond the next junction; null when the destination comes first, or there is none.
  BicyclePath* GetBicyclePathAfterNextIntersection() const;

  // Takes everything of the ride off the screen.
  void HideRidePanels();
  void Demo_ShowDestinationSelectImmediate();

  const Lane lane = PreferredLane();
  Event<> e_OnBicyclePassIntersection;

  // The scene's builder sets all that follows.
  PerLane<Node*> bicyclePaths{};
  std::vector<InteractableLocation*> locations;
  DirectionControllerUI* directionControllerUI = nullptr;
  LocationPromptUI* locationPromptUI = nullptr;
  Minimap* minimap = nullptr;
  ExpandedMap* expandedMap = nullptr;
  TaskListUI* taskListUI = nullptr;
  CyclistStatusUI* cyclistStatusUI = nullptr;
  HUDMenu* hudMenu = nullptr;
  Node *demoDestinationSelectUI = nullptr, *alertUI = nullptr;

 private:
  void OnCreate() override;
  void Start() override;

  Routine StopDemoAfterItsDistance();
};

/*
 * Links the city ride to the session: it tells the current destination, finds locations, looks
 * ahead past the next junction and stops a demo at its distance. The destination is read from the
 * session's current task at each call, so no copy has to be kept up to date.
 */
#include "city/ride/city_navigation_manager.h"

#include "city/bicycle/bicycle.h"
#include "city/bicycle/bicycle_path_tracker.h"
#include "city/hud/cyclist_status_ui.h"
#include "city/hud/direction_controller_ui.h"
#include "city/hud/hud_menu.h"
#include "city/maps/expanded_map.h"
#include "city/maps/minimap.h"
#include "city/ride/interactable_location.h"
#include "city/ride/physical_training_activity.h"
#include "foundation/startup/application_manager.h"
#include "training/session/session_manager.h"

namespace {

constexpr Seconds LANE_SETUP_TIME = 1, DEMO_CHECK_INTERVAL = 1;
constexpr int MAX_LOOK_AHEAD = 101, SEGMENTS_PAST_JUNCTION = 2;

}  // namespace

void CityNavigationManager::OnCreate() {
  instance = this;
  bicyclePaths.Of(lane)->SetActive(true);
  const SessionManager& session = *SessionManager::instance;
  // The place of the previous task is where the rider sets out from. On the first task there is
  // none, and the tracker is left alone.
  if (const int index = session.GetCurrentTaskIndex(); index > 0)
    BicyclePathTracker::instance->LocationEntered = session.GetUserTaskList()[index - 1]->GetLocationID();
  if (ApplicationManager::instance->isDemo) StartRoutine(StopDemoAfterItsDistance());
}

void CityNavigationManager::Start() {
  After(LANE_SETUP_TIME, [this] { bicyclePaths.Of(lane)->SetActive(false); });
}

LocationID CityNavigationManager::DestinationID() {
  const Task* task = SessionManager::instance->GetCurrentTask();
  return task ? task->GetLocationID() : LocationID::TAMSELCENTER;
}

InteractableLocation* CityNavigationManager::FindLocation(LocationID id) const {
  const auto found = std::ranges::find(locations, id, &InteractableLocation::GetLocationID);
  return found == locations.end() ? nullptr : *found;
}

// Still null when home is not in the list either.
InteractableLocation* CityNavigationManager::FindLocationOrHome(LocationID id) const {
  InteractableLocation* location = FindLocation(id);
  return location ? location : FindLocation(LocationID::TAMSELCENTER);
}

BicyclePath* CityNavigationManager::GetBicyclePathAfterNextIntersection() const {
  const Bicycle& bicycle = PhysicalTrainingActivity::instance->BicycleObj();
  const BicyclePath* destination = bicycle.DestinationPath();
  if (!destination) {
    Log::Info("NO destination yet");
    return nullptr;
  }
  BicyclePath* path = bicycle.curPath;
  // Follows the only way on until the paths divide or the destination comes up. The limit keeps a
  // closed loop from holding the frame for ever.
  for (int step = 0; step < MAX_LOOK_AHEAD && path && path != destination; ++step) {
    if (path->Connector.IsConnectedToMultiplePaths()) break;
    path = path->Connector.GetPath(0);
  }
  // With the destination before the next junction there is no turn to look past.
  if (!path || path == destination) return nullptr;
  path = path->Connector.GetAnyCorrectPath(DestinationID());
  // Two further than the path that leaves the junction, or null if the way ends sooner.
  for (int step = 0; step < SEGMENTS_PAST_JUNCTION && path; ++step) path = path->Connector.GetPath(0);
  return path;
}

void CityNavigationManager::HideRidePanels() {
  // The list names its type because the panels are pointers to different classes.
  for (Component* panel : std::initializer_list<Component*>{directionControllerUI, cyclistStatusUI, minimap, hudMenu})
    panel->node().SetActive(false);
  alertUI->SetActive(false);
  ExpandedMap::CloseGoal();
}

Routine CityNavigationManager::StopDemoAfterItsDistance() {
  // The routine starts in OnCreate, when the activity may not exist yet.
  co_await Until([] { return static_cast<bool>(PhysicalTrainingActivity::instance); });
  // Checked once a second, so a demo can run past its distance by about a second's ride.
  for (; !PhysicalTrainingActivity::instance->HasEnded(); co_await Wait(DEMO_CHECK_INTERVAL))
    if (PhysicalTrainingActivity::instance->GetDistanceCoveredInMeters() >= DEMO_DISTANCE)
      Demo_ShowDestinationSelectImmediate();
}

void CityNavigationManager::Demo_ShowDestinationSelectImmediate() {
  HideRidePanels();
  demoDestinationSelectUI->SetActive(true);
  PhysicalTrainingActivity::instance->BicycleObj().CanMove = false;
  PhysicalTrainingActivity::instance->EndActivity();
}

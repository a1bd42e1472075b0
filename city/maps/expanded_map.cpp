/*
 * Places the rider and the destination on the city map and controls what its closing sets off.
 * Showing the map holds the bicycle and refreshes the rider's icon; the landmark is placed once,
 * in Start. Close releases the bicycle, and the first time it also starts the chain of goal
 * message, start prompt, destination toast and minimap countdown.
 */
#include "city/maps/expanded_map.h"

#include "city/bicycle/bicycle.h"
#include "city/hud/hud_menu.h"
#include "city/hud/task_list_ui.h"
#include "city/maps/minimap.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/interactable_location.h"
#include "city/ride/physical_training_activity.h"
#include "foundation/popups/popup_manager.h"
#include "training/session/session_manager.h"

namespace {

constexpr const char *GOAL_HEADER = "Goal", *GOAL_BODY = "Cycle to reach the destination.";

}  // namespace

void ExpandedMap::OnEnable() {
  bicycle.CanMove = false;
  UpdatePlayerPositionOnMap();
}

void ExpandedMap::Start() {
  Log::Error("UpdateMAp");
  const Task* task = SessionManager::instance->GetCurrentTask();
  const auto* location = task ? CityNavigationManager::instance->FindLocation(task->GetLocationID()) : nullptr;
  ui.landmarkIcon.SetActive(location != nullptr);
  if (!location) return Log::Error("UpdateMap Error : {}", "the city has no location for the current task");
  ui.landmarkIcon.rect.position = ConvertWorldToMapPos(location->setup.expandedMapReferencePoint.Position());
}

void ExpandedMap::UpdatePlayerPositionOnMap() {
  ui.focusTargetIcon.rect.position = ConvertWorldToMapPos(bicycle.transform().Position());
  ui.focusTargetIcon.rect.rotation = -bicycle.transform().Heading();
}

void ExpandedMap::Close() {
  const PhysicalTrainingActivity& activity = *PhysicalTrainingActivity::instance;
  if (activity.Paused()) return;
  node().SetActive(false);
  // Once the activity has ended the map still closes, but the bicycle stays held and no prompt
  // follows.
  if (activity.HasEnded()) return;
  bicycle.CanMove = true;
  // Reads the old value and sets the flag in one step, so the lines below run at most once, and
  // not at all if TaskListUI has set the flag beforehand.
  if (std::exchange(HasClosedOnce, true)) return;

  const CityNavigationManager& city = *CityNavigationManager::instance;
  PopupManager::instance->Show_OkPopup({.header = GOAL_HEADER, .body = GOAL_BODY});
  city.hudMenu->ShowStartCyclingPrompt([&city] { city.taskListUI->DisplayDestinationContext(); });
  city.minimap->StartDisableCountdown();
}

void ExpandedMap::CloseGoal() {
  // The message is found by its body text, so this must stay the same constant that Close shows.
  if (PopupManager::instance) PopupManager::instance->Withdraw_OkPopup(GOAL_BODY);
}

/*
 * Runs the panel that opens a ride. Start chooses between hiding the panel, skipping it through
 * ClickOK, and presenting it; the presentation is a routine that holds the bicycle, waits for
 * loading to end, and moves from the place just played to the next. ClickOK is the common way out:
 * it frees the bicycle and brings up both maps, and the expanded map then takes the bicycle over.
 */
#include "city/hud/task_list_ui.h"

#include "city/bicycle/bicycle.h"
#include "city/hud/hud_menu.h"
#include "city/maps/expanded_map.h"
#include "city/maps/minimap.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/physical_training_activity.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "training/session/session_manager.h"

namespace {

constexpr Seconds FADE_TIME = 0.4f, CHECK_MARK_TIME = 0.45f, DIM_TIME = 0.7f;
constexpr float DIMMED = 0.7f;

}  // namespace

void TaskListUI::Start() {
  const ApplicationManager& app = *ApplicationManager::instance;
  const CityNavigationManager& city = *CityNavigationManager::instance;
  // The order of the tests matters: an activity that has ended hides the panel even in explore
  // mode, and explore mode is settled before the session is asked for a task.
  if (PhysicalTrainingActivity::instance->HasEnded()) {
    node().SetActive(false);
  } else if (app.CityExploreMode) {
    node().SetActive(false);
    // Marking the map as closed once makes its first real closing skip the goal message, the
    // destination toast and the minimap's countdown.
    city.expandedMap->HasClosedOnce = true;
    city.hudMenu->ShowStartCyclingPrompt({});
  } else if (app.isDemo || !SessionManager::instance->GetCurrentTask()) {
    ClickOK();
  } else {
    PopulateTaskList();
    ShowTaskList();
  }
}

void TaskListUI::PopulateTaskList() {
  ui.okButton.SetActive(false);
  const SessionManager& session = *SessionManager::instance;
  // Shows the task before the current one, as that is the place to tick off: index 3 shows task 2.
  // At index 0 nothing has been played, so the clamp shows task 0, the first destination.
  ShowPlace(session.GetUserTaskList()[std::max(session.GetCurrentTaskIndex() - 1, 0)]->GetLocationID());
}

void TaskListUI::ShowPlace(LocationID location) {
  ui.currentDestinationImg.picture = PlacePicture(location);
  if (curBanner) curBanner->SetActive(false);
  curBanner = ui.bannerSprite[static_cast<size_t>(location)];
  curBanner->SetActive(true);
}

void TaskListUI::ShowTaskList() {
  node().SetActive(true);
  RestartRoutine(presenting, Present());
}

Routine TaskListUI::Present() {
  CityNavigationManager::instance->minimap->node().SetActive(false);
  bicycle.CanMove = false;
  ui.okButton.SetActive(false);
  ui.checkMark.alpha = 0;
  // The scene wakes behind the loading overlay, where the tick would go unseen.
  co_await Until([] { return !SceneLoader::instance->IsLoading; });
  co_await Over(FADE_TIME, [this](float t) { ui.canvasGroup.alpha = t; });
  co_await Wait(FADE_TIME);
  // At index 0 the panel already shows the destination, so there is nothing to tick off.
  if (SessionManager::instance->GetCurrentTaskIndex() > 0) co_await MoveOnToNextPlace();
  ui.okButton.SetActive(true);
}

Routine TaskListUI::MoveOnToNextPlace() {
  const auto setAlpha = [this](float alpha) { ui.destinationGroup.alpha = ui.bannerImg.alpha = alpha; };
  co_await Over(FADE_TIME, [this](float t) { ui.checkMark.alpha = t; });
  co_await Wait(CHECK_MARK_TIME);
  co_await Over(FADE_TIME, [this](float t) { ui.checkMark.alpha = 1 - t; });
  // Picture and banner dim together: halfway, at t = 0.5, both stand at 0.85.
  co_await Over(DIM_TIME, [&](float t) { setAlpha(glm::mix(1.f, DIMMED, t)); });
  co_await Wait(FADE_TIME);
  curBanner->SetActive(false);
  co_await NextFrame();
  ShowPlace(CityNavigationManager::DestinationID());
  // Here t is itself the opacity, so the new place fades in from 0, not from the dimmed 0.7.
  co_await Over(FADE_TIME, setAlpha);
}

void TaskListUI::ClickOK() {
  const CityNavigationManager& city = *CityNavigationManager::instance;
  // The bicycle is freed before the expanded map is activated, because the map's OnEnable holds it
  // again. In the other order the rider could move beneath the open map.
  bicycle.CanMove = true;
  node().SetActive(false);
  city.minimap->node().SetActive(true);
  city.expandedMap->node().SetActive(true);
}

void TaskListUI::DisplayDestinationContext() {
  CityNavigationManager::instance->hudMenu->ShowDestination(
      Localized(fmt::format("Destination_{}", LocationName(CityNavigationManager::DestinationID()))));
}

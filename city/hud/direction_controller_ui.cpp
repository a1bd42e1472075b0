/*
 * Steers the bicycle through a few of its fields. Each frame `Update` turns a held finger into a
 * target speed, unless the sensor is in use, when it leaves the speed alone. At a junction
 * `ChooseDirection` either settles `nextPath` at once or clears it and offers the menu, and both
 * ways end in `SelectDirection`.
 */
#include "city/hud/direction_controller_ui.h"

#include "city/bicycle/bicycle.h"
#include "city/hud/task_list_ui.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/physical_training_activity.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "foundation/startup/application_manager.h"

namespace {

constexpr Seconds RING_GROW_TIME = 0.2f, RING_FADE_TIME = 2;
constexpr float RING_START_SCALE = 0.6f;

}  // namespace

void DirectionControllerUI::OnCreate() {
  CloseDirectionMenu();
  const bool hasSensor = ApplicationManager::instance->controlBikeViaSensor;
  ui.moveBicycleScreenTapper.SetActive(!hasSensor);
  ui.mageneOptionsUI.SetActive(hasSensor);
}

// A hold passes through three states: released, which resets everything and stops the bicycle;
// filling, which leaves the speed at the 0 set on release; and complete, which rides. With frames
// of 0.05 s the ring fills for about 15 frames before the bicycle moves.
void DirectionControllerUI::Update() {
  if (ApplicationManager::instance->controlBikeViaSensor) return;
  Node& ring = ui.tapHoldProgressUI.node();
  if (!TapHoldingScreen) {
    tapHoldUIFading.Stop();
    ring.SetActive(false);
    tapHoldDuration = 0;
    bicycle.TargetSpeedPercentage = 0;
  } else if (tapHoldDuration < TAPHOLD_DURATION_REQUIREMENT) {
    FillRing();
  } else {
    // Starts the fade once per hold: while it runs the first test fails, and when it ends it has
    // switched the ring off, so the second does.
    if (!tapHoldUIFading && ring.IsActiveSelf()) tapHoldUIFading = StartRoutine(FadeRing());
    bicycle.TargetSpeedPercentage = CityNavigationManager::CT_TAP_SPEED;
  }
}

// Held for 0.3 s of the 0.75 s needed, the dial is 0.4 full. The last frame may overshoot, hence
// the cap at 1. The ring follows the finger in each of these frames, but its entrance plays only
// in the first.
void DirectionControllerUI::FillRing() {
  Node& ring = ui.tapHoldProgressUI.node();
  tapHoldDuration += Time::Delta();
  ui.tapHoldDial.fillAmount = std::min(tapHoldDuration / TAPHOLD_DURATION_REQUIREMENT, 1.f);
  ring.SetWorldPosition(Input::PointerPosition());
  if (ring.IsActiveSelf()) return;
  ring.SetActive(true);
  // An earlier fade may have left this at or near 0.
  ui.tapHoldProgressUI.alpha = 1;
  ring.rect.scale = Vec2(RING_START_SCALE);
  Tween::Scale(ring, Vec2(1), RING_GROW_TIME).SetEase(TweenEase::OutCubic);
}

Routine DirectionControllerUI::FadeRing() {
  co_await Over(RING_FADE_TIME, [this](float t) { ui.tapHoldProgressUI.alpha = 1 - t; });
  ui.tapHoldProgressUI.node().SetActive(false);
}

void DirectionControllerUI::ChooseDirection() {
  bicycle.DestinationPath() ? AutoChooseCorrectDirection() : OpenDirectionMenu();
}

// Takes the first direction, in index order, that leads to the destination; if none does,
// `nextPath` is left as it was. The event is raised only where there was a real choice of paths.
void DirectionControllerUI::AutoChooseCorrectDirection() {
  const BicyclePathConnector& junction = bicycle.curPath->Connector;
  for (int direction = 0; direction < PATH_DIRECTION_COUNT; ++direction) {
    if (!junction.CheckIfPathTowardsLocation(direction, CityNavigationManager::DestinationID())) continue;
    if (junction.IsConnectedToMultiplePaths()) CityNavigationManager::instance->e_OnBicyclePassIntersection.Raise();
    return SelectDirection(direction);
  }
}

// Serves both the buttons and the automatic choice, so the activity's counts include both.
void DirectionControllerUI::SelectDirection(int dirIndex) {
  const BicyclePathConnector& junction = bicycle.curPath->Connector;
  bicycle.nextPath = junction.GetPath(dirIndex);
  PhysicalTrainingActivity& activity = *PhysicalTrainingActivity::instance;
  ++activity.DirectionsSelected;
  if (junction.CheckIfPathTowardsLocation(dirIndex, CityNavigationManager::DestinationID()))
    ++activity.CorrectDirectionsSelected;
  CloseDirectionMenu();
}

void DirectionControllerUI::OpenDirectionMenu() {
  // With a single way on there is nothing to ask, and `nextPath` is kept.
  if (!bicycle.curPath->Connector.IsConnectedToMultiplePaths()) return CloseDirectionMenu();
  bicycle.nextPath = nullptr;
  RestartRoutine(offering, OfferDirections());
}

Routine DirectionControllerUI::OfferDirections() {
  // The menu waits until the task list is out of the way.
  co_await Until([] { return !CityNavigationManager::instance->taskListUI->node().IsActiveSelf(); });
  ui.directionMenu.interactable = true;
  ui.directionMenu.node().SetActive(true);
  bicycle.isOnIntersection = showCorrectChoices;
  const BicyclePathConnector& junction = bicycle.curPath->Connector;
  for (int direction = 0; direction < PATH_DIRECTION_COUNT; ++direction) {
    Node& button = ui.buttons[direction]->node();
    button.SetActive(junction.GetPathAvailability()[direction]);
    if (!showCorrectChoices) continue;
    const bool isCorrect = junction.CheckIfPathTowardsLocation(direction, CityNavigationManager::DestinationID());
    button.Get<Image>()->color = isCorrect ? ui.correctColor : ui.wrongColor;
  }
}

void DirectionControllerUI::CloseDirectionMenu() {
  // Without this, an offer still waiting for the task list to close would open the menu
  // afterwards.
  offering.Stop();
  ui.directionMenu.interactable = false;
  ui.directionMenu.node().SetActive(false);
  bicycle.isOnIntersection = false;
}

void DirectionControllerUI::ButtonInteraction(bool buttonActive) {
  for (Button* button : ui.buttons) button->interactable = buttonActive;
}

/*
 * Keeps the clock and the pause state of the ride. The pause button, a lost device and the signal
 * watchdog all end in `Pause`, and both ways back end in `Resume`. These two go through
 * `SetPaused`, so the menu, the ride and the minimap change together before the event is raised.
 */
#include "city/hud/hud_menu.h"

#include "city/ride/physical_training_activity.h"
#include "devices/managers/mgs_manager.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/label.h"
#include "foundation/popups/toast_prompt.h"
#include "foundation/startup/application_manager.h"
#include "training/session/session_manager.h"

namespace {

constexpr Seconds DESTINATION_TOAST_TIME = 10, START_TOAST_TIME = 5;

}  // namespace

// The cast drops the fraction: 3725.9 becomes 3725, which is 1 hour, 2 minutes and 5 seconds.
std::string SessionClockText(Seconds elapsed) {
  const int seconds = static_cast<int>(elapsed);
  return fmt::format("{:02}: {:02}: {:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void HUDMenu::OnEnable() {
  for (Event<>* loss : DeviceLossEvents()) loss->Add(*this, &HUDMenu::Pause);
  const ApplicationManager& app = *ApplicationManager::instance;
  for (Node* button : ui.exitDemoButton) button->SetActive(app.isDemo);
  ui.skipCyclingButton.SetActive(app.isDemo);
  // An explorer has no account, and so no hub to return to.
  for (Node* button : ui.returnToTamselCenterButton) button->SetActive(!app.isDemo && !app.CityExploreMode);
}

// Undoes what `OnEnable` added, so enabling again does not leave two handlers on an event.
void HUDMenu::OnDisable() {
  for (Event<>* loss : DeviceLossEvents()) loss->Remove(*this);
}

void HUDMenu::Start() {
  HideDestination();
  const ApplicationManager& app = *ApplicationManager::instance;
  // The loss events tell only of later losses, so a device already missing at the start is checked
  // for here.
  if (app.controlBikeViaSensor && !MGS_Manager::instance->IsConnected()) Pause();
  if (IsHeadbandMissing()) Pause();
}

void HUDMenu::SetPaused(bool paused) {
  ui.pauseMenu.SetActive(paused);
  PhysicalTrainingActivity::instance->SetPaused(paused);
  // The minimap is made transparent but stays active, so it must also be told to let touches
  // through.
  ui.minimapObj.alpha = paused ? 0 : 1;
  ui.minimapObj.blocksPointer = !paused;
}

void HUDMenu::Pause() {
  SetPaused(true);
  e_OnPause.Raise();
}

void HUDMenu::Resume() {
  // `Resume` also answers the watchdog's popup, so it closes that too.
  ui.watchdog.ClosePopup();
  SetPaused(false);
  e_OnResume.Raise();
}

void HUDMenu::Update() {
  ui.timeElapsedUI.text = SessionClockText(SessionManager::instance->TimeElapsed);
  if (ui.watchdog.Watch(!PhysicalTrainingActivity::instance->Paused())) Pause();
}

void HUDMenu::ShowDestination(const std::string& destinationInstruction) {
  if (!destinationInstruction.empty()) ui.destinationUI.label.text = destinationInstruction;
  ui.destinationUI.Show(DESTINATION_TOAST_TIME);
}

void HUDMenu::HideDestination() { ui.destinationUI.node().SetActive(false); }

void HUDMenu::ShowStartCyclingPrompt(Action onEndAction) {
  // Riding by touch, the hint in the corner says already how to start.
  if (!ApplicationManager::instance->controlBikeViaSensor) {
    // No toast will run the callback in this case, so it has to be called here or whatever follows
    // it would not happen.
    if (onEndAction) onEndAction();
    return;
  }
  ui.startCyclingPedal.Show(START_TOAST_TIME, std::move(onEndAction));
}

void HUDMenu::ExitDemoSetActive(bool active) {
  // Only the first button, the one in the pause menu, is switched.
  if (ApplicationManager::instance->isDemo) ui.exitDemoButton.front()->SetActive(active);
}

/*
 * Drives a game's menus. Starting, pausing, resuming and returning to the menu ask the activity
 * for a new state, and change their panel only if it agrees. Each frame Update first settles a
 * pause owed for a lost device, then polls the signal watchdog, then holds or releases the
 * banner's tween. The methods that end a pause or leave the game set the time scale back to 1
 * first.
 */
#include "training/activity/panels/in_activity_menu.h"

#include "devices/managers/qhx_manager.h"
#include "engine/ui/input.h"
#include "foundation/kit/motion.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "training/activity/brain_training_activity.h"
#include "training/session/session_manager.h"

namespace {

using State = BrainTrainingActivity::State;

BrainTrainingActivity& Game() { return *BrainTrainingActivity::instance; }

}  // namespace

void BrainTraining_InActivityMenu::OnCreate() {
  HideRound();
  // Kept while the menu is switched off, and dropped with it.
  for (Event<>* event : DeviceLossEvents()) event->Add(*this, &BrainTraining_InActivityMenu::ForcePause);
}

void BrainTraining_InActivityMenu::OnEnable() {
  // Without a session only the debug button is switched on, and the ways out stay as they are.
  if (!SessionManager::instance) return ui.debugButton.SetActive(true);
  const bool demo = ApplicationManager::instance->isDemo;
  for (Node* button : ui.exitModuleButton) button->SetActive(demo);
  for (Node* button : ui.returnToTamselCenterButton) button->SetActive(!demo);
  ui.debugButton.SetActive(!demo && SessionManager::instance->isDebugPlay);
}

void BrainTraining_InActivityMenu::Update() {
  TakeOwedPause();
  // Asked after the owed pause, so a game that was just paused no longer counts as in play.
  if (ui.watchdog.Watch(Game().IsPlayState())) Pause();
  if (const Handle<Tween>& tween = bannerMessage.tweenController.tweenObject)
    Game().IsPauseState() ? tween->Pause() : tween->Resume();
}

void BrainTraining_InActivityMenu::ForcePause() {
  if (Game().IsPlayState()) return Pause();
  // A loss at the menu, say, is remembered. During a pause nothing is owed, and an older debt is
  // dropped as well.
  pauseOwed = !Game().IsPauseState();
}

// A device that is back by the time play begins owes no pause.
void BrainTraining_InActivityMenu::TakeOwedPause() {
  // The debt waits through all other states. The first play or pause clears it, and a pause that
  // is already there settles it without another.
  if (!pauseOwed || !(Game().IsPlayState() || Game().IsPauseState())) return;
  pauseOwed = false;
  if (Game().IsPlayState() && IsAnyDeviceMissing()) Pause();
}

void BrainTraining_InActivityMenu::CloseAdjustPopup() {
  ui.watchdog.ClosePopup();
  Resume();
}

void BrainTraining_InActivityMenu::HidePausePanels() const {
  ui.watchdog.ClosePopup();
  ui.pauseMenu.SetActive(false);
  ShowInstructions(false);
}

void BrainTraining_InActivityMenu::StartMinigame() {
  if (Game().ChangeState(State::Start)) ui.startMenu.SetActive(false);
}

void BrainTraining_InActivityMenu::Pause() {
  if (!Game().ChangeState(State::Pause)) return;
  // Only once the pause is granted, so a refused one leaves a press under way alone.
  Input::CancelPointer();
  ui.pauseMenu.SetActive(true);
}

void BrainTraining_InActivityMenu::Resume() {
  // Set before the state is asked for, so time runs normally even if the move is refused.
  SetTimeScaleToNormal();
  // Without its headband the game pauses again at once, and must keep its menu.
  if (Game().ChangeState(State::Play)) ui.pauseMenu.SetActive(Game().IsPauseState());
}

void BrainTraining_InActivityMenu::ReturnToMenu() {
  SetTimeScaleToNormal();
  if (Game().ChangeState(State::Menu)) ui.pauseMenu.SetActive(false);
}

void BrainTraining_InActivityMenu::Restart() {
  SetTimeScaleToNormal();
  StartRoutine(RestartAtEndOfFrame());
}

Routine BrainTraining_InActivityMenu::RestartAtEndOfFrame() {
  // Lets the frame that took the click finish before its scene is replaced.
  co_await EndOfFrame();
  if (const Handle<SceneLoader>& loader = SceneLoader::instance) {
    loader->LoadScene(loader->CurrentActiveScene, loader->CurrentActiveScene, true);
  } else if (Game().ChangeState(State::Start)) {
    ui.pauseMenu.SetActive(false);
  }
}

void BrainTraining_InActivityMenu::Quit() {
  SetTimeScaleToNormal();
  // Keeps further taps off this menu while the scene changes.
  node().GetOrAdd<OpacityGroup>().interactable = false;
  Game().RemoveDependencies();
}

void BrainTraining_InActivityMenu::ToggleEEGButton() const {
  // Works on the opacity, so the strip's node stays active while it can't be seen.
  float& alpha = attentionBarReader.node().GetOrAdd<OpacityGroup>().alpha;
  alpha = alpha == 1 ? 0 : 1;
}

void BrainTraining_InActivityMenu::ShowBannerMessage(std::string_view message, std::string_view subMessage,
                                                     const std::string& iconSprite, Action actionAfterShowFinish,
                                                     Seconds showDuration) {
  TweenController& transition = bannerMessage.tweenController;
  transition.ResetActions();
  bannerMessage.SetMessage(message, subMessage, iconSprite);
  bannerMessage.node().SetActive(true);
  // The banner is switched off before the action runs, so an action that shows the next banner
  // does not have it hidden again.
  const auto finish = [this, action = std::move(actionAfterShowFinish)] {
    bannerMessage.node().SetActive(false);
    if (action) action();
  };
  // Two steps in a chain: the end of showing starts the hiding, which is given the duration, and
  // the end of that calls finish.
  transition.OnShow(nullptr, 0,
                    [&transition, showDuration, finish] { transition.OnHide(nullptr, showDuration, finish); });
}

void BrainTraining_InActivityMenu::HideBannerMessage() const {
  bannerMessage.tweenController.ResetActions();
  bannerMessage.node().SetActive(false);
}

void BrainTraining_InActivityMenu::DisplayScore(int score) const {
  const std::string text = std::to_string(score);
  // The exchange stores the new text and yields the old one, so only a change pulses: 0 to 10
  // does, 10 to 10 does not, and neither does a fall back to 0.
  if (std::exchange(ui.scoreUI.text, text) != text && score > 0) kit::Pulse(ui.scoreUI.node());
}

void BrainTraining_InActivityMenu::DisplayRound(int currentRound, int maxRound) const {
  ui.roundPanel.SetActive(true);
  ui.roundUI.text = fmt::format("{}/{}", currentRound, maxRound);
}

void BrainTraining_InActivityMenu::DisplayAttention() const {
  float attention = attentionBarReader.currentAttention;
  // The strip's own value counts while it is reading. Otherwise the figure comes from the band, or
  // is 0 when none is connected.
  if (!attentionBarReader.isReading || attentionBarReader.paused) {
    const ApplicationManager& app = *ApplicationManager::instance;
    if (app.isDemo && !app.useVudozIder) return;
    const Handle<QHX_Manager>& band = QHX_Manager::instance;
    // A reading through loose electrodes is no reading: the figure holds, as the bars do.
    if (band && band->IsConnected() && !band->IsValid()) return;
    attention = band && band->IsConnected() ? band->GetAttention() : 0;
  }
  // Cut off, not rounded: 0.759 shows as 75.
  ui.attentionUI.text = std::to_string(static_cast<int>(attention * 100));
}

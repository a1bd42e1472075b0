/*
 * Switches the hub between its menu, the connection panel and the story panel, and leaves for the
 * city after a question. Start picks between the closing dialogue and the menu; later, Proceed
 * opens the story, whose end calls back through `instance` to GoToCity or ShowMenu. The paths that
 * can run without a story test dialogueUI first.
 */
#include "training/hub/tamsel_center_menu.h"

#include "engine/core/engine.h"
#include "foundation/behaviours/triggers.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "training/hub/hub_pages.h"
#include "training/hub/story/dialogue_manager.h"
#include "training/hub/story/dialogue_ui.h"
#include "training/session/session_manager.h"

namespace {

void RideOutFrom(SCENE hub) {
  // The session is started before the load, so that the new scene finds it in place.
  SessionManager::instance->StartNewSession();
  SceneLoader::instance->LoadScene(SCENE::TamselLand, hub, true);
}

void Ask(const std::string& question, Action yes, Action no) {
  PopupManager::instance->Show_TwoButtonPopup(
      {.body = question, .button1Action = std::move(yes), .button2Action = std::move(no)});
}

}  // namespace

void TamselCenterMenu::OnCreate() { instance = this; }

void TamselCenterMenu::Start() {
  // Hidden first, so that the menu does not show behind a closing dialogue; DialogueUI brings it
  // back when that ends.
  ui.menuObj->SetActive(false);
  if (ui.dialogueUI && SessionManager::instance->HasNewRecordings()) {
    StartRoutine(TellClosingDialogue());
  } else {
    ShowMenu();
  }
}

Routine TamselCenterMenu::TellClosingDialogue() {
  // The dialogue starts typing as soon as it is played, so it waits until the scene switch is
  // over.
  co_await Until([] { return !SceneLoader::instance->IsSwitching(); });
  ui.dialogueUI->Play(DialogueManager::instance->GetClosingDialogueInfo());
}

void TamselCenterMenu::ShowMenu() {
  ui.pages->ShowHome();
  ui.delayEnabler->Enable(*ui.menuObj);
}

// Unlike ShowMenu, this brings the menu back at once and leaves its page as it was.
void TamselCenterMenu::ReturnToHome() {
  ui.menuObj->SetActive(true);
  if (ui.dialogueUI) ui.dialogueUI->node().SetActive(false);
  ui.deviceConnectionMenu->SetActive(false);
}

void TamselCenterMenu::ShowConnectionMenu() {
  ui.menuObj->SetActive(false);
  ui.deviceConnectionMenu->SetActive(true);
}

void TamselCenterMenu::Proceed() {
  if (!ui.dialogueUI) return GoToCity();
  ui.deviceConnectionMenu->SetActive(false);
  ui.dialogueUI->Play(DialogueManager::instance->GetDialogueInfoToShow());
}

void TamselCenterMenu::GoToCity() {
  // Declining closes the story panel that an even dialogue leaves open. In the demo it changes
  // nothing.
  const auto stay = [this] {
    if (!ApplicationManager::instance->isDemo) ReturnToHome();
  };
  Ask("ProceedToCity", Guarded([] { RideOutFrom(SCENE::CurrentScene); }), Guarded(stay));
}

void TamselCenterMenu::BypassSensor() {
  const auto rideByTouch = [] {
    // Set only once the user agrees, and before the ride is loaded, so declining leaves the
    // control as it was.
    ApplicationManager::instance->controlBikeViaSensor = false;
    RideOutFrom(SCENE::TamselCenter);
  };
  Ask("Hub_BypassSensor", Guarded(rideByTouch), Guarded([this] { ReturnToHome(); }));
}

void TamselCenterMenu::ReturnToTamselCenterMenuPrompt() {
  const auto leave = [this] {
    // Closed by itself as well as with its parent, so that it is not still open when the next
    // dialogue shows the panel. Only the first button is given an action; cancelling changes
    // nothing here.
    ui.dialogueUI->node().Find("PauseMenu")->SetActive(false);
    ui.dialogueUI->node().SetActive(false);
    ShowMenu();
  };
  PopupManager::instance->Show_TwoButtonPopup(
      {"Confirmation", "ReturnToTamslCenterPrompt", "Proceed", "Button_Cancel", Guarded(leave)});
}

void TamselCenterMenu::SetOnboardingDontShow(bool dontShow) {
  Engine::Current().preferences.SetInt("DontShowOnboarding", dontShow);
}

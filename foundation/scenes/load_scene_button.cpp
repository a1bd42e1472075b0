/*
 * Turns a click into a scene switch, asked of SceneLoader at once or after a two-button popup. The
 * click disables the button, so it can't be pressed twice. Cancel enables it again, Proceed does
 * not.
 */
#include "foundation/scenes/load_scene_button.h"

#include "engine/ui/input.h"
#include "engine/widgets/button.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"

void LoadSceneButton::Start() {
  button = node().Get<Button>();
  button->OnClick(*this, [this] {
    button->interactable = false;
    LoadScene();
  });
}

void LoadSceneButton::Update() {
  if (Input::KeyWentDown(Key('l')) && node().name == "ExitModule") button->Click();
}

void LoadSceneButton::LoadScene() {
  if (!hasConfirmationShield) return Switch();
  const auto proceed = [this] {
    button1Action.Raise();
    Switch();
  };
  const auto cancel = [this] {
    // LoadScene is public, so it can run before Start has found the button.
    if (button) button->interactable = true;
    button2Action.Raise();
  };
  // A text of "Go to _?" with SCENE::Main reads "Go to Main?".
  PopupManager::instance->Show_TwoButtonPopup(
      {.header = "Confirmation",
       .body = ReplaceAll(Localized(confirmationMessage), "_", NameOf(sceneToLoad)),
       .button1Text = "Proceed",
       .button2Text = "Button_Cancel",
       .button1Action = Guarded(proceed),
       .button2Action = Guarded(cancel)});
}

void LoadSceneButton::Switch() const { SceneLoader::instance->LoadScene(sceneToLoad, curScene, withLoadingScreen); }

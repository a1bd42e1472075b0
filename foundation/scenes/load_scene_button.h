// Makes the button on its node switch scenes, optionally after asking.
#pragma once

#include "engine/core/component.h"
#include "foundation/scenes/scene_id.h"

class Button;

class LoadSceneButton final : public Component {
 public:
  explicit LoadSceneButton(SCENE sceneToLoad, SCENE curScene = SCENE::CurrentScene, bool withLoadingScreen = true)
      : sceneToLoad(sceneToLoad), curScene(curScene), withLoadingScreen(withLoadingScreen) {}

  void LoadScene();

  SCENE sceneToLoad;
  SCENE curScene;
  bool withLoadingScreen;
  bool hasConfirmationShield = false;
  // A key. Each "_" in its text stands for the scene's name.
  std::string confirmationMessage;
  // Raised on Proceed and on Cancel.
  Event<> button1Action, button2Action;

 private:
  void Start() override;
  void Update() override;
  void Switch() const;

  Handle<Button> button;
};

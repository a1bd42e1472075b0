// Runs the scene "LoadingScreen", which shows a progress bar on the way to another scene.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

// LoadScene opens this component's scene and then hands the target and the text to the manager it
// finds there; LoadRoutine, begun in Start, moves on to the target.
class LoadingScreenManager final : public Component {
 public:
  static constexpr const char* SCENE_NAME = "LoadingScreen";

  enum class LoadSceneMode { Single, Additive };

  static void LoadScene(const std::string& sceneName, const std::string& customText);

  LoadingScreenManager(Image& progressBarFill, Label& progressBarText)
      : progressBarFill(progressBarFill), progressBarText(progressBarText) {}

  // Additive unloads just this component's own scene at the end; Single replaces all but the
  // loader's.
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;

 private:
  void Start() override { StartRoutine(LoadRoutine()); }
  Routine LoadRoutine();
  void ShowProgress(int percent);

  Image& progressBarFill;
  Label& progressBarText;
  std::string sceneToLoad, loadingText;
};

#include "foundation/scenes/loading_screen_manager.h"

#include "foundation/scenes/scene_loader.h"

namespace {

// How long the empty and the full bar stay to be read.
constexpr Seconds READING_TIME = 0.75f;

}  // namespace

void LoadingScreenManager::LoadScene(const std::string& sceneName, const std::string& customText) {
  SceneLoader::instance->LoadAlone(SCENE_NAME);
  auto* manager = Engine::Current().FindComponent<LoadingScreenManager>();
  if (!manager) return;
  manager->sceneToLoad = sceneName;
  manager->loadingText = customText.empty() ? "Loading..." : customText;
}

// A scene is built within one frame, so the bar has no steps between empty and full.
Routine LoadingScreenManager::LoadRoutine() {
  ShowProgress(0);
  co_await Wait(READING_TIME);
  co_await NextFrame();
  if (loadSceneMode == LoadSceneMode::Additive) SceneLoader::instance->LoadBeside(sceneToLoad);
  ShowProgress(100);
  co_await Wait(READING_TIME);
  if (loadSceneMode == LoadSceneMode::Additive) {
    Engine::Current().UnloadScene(node().scene());
  } else {
    SceneLoader::instance->LoadAlone(sceneToLoad);
  }
}

void LoadingScreenManager::ShowProgress(int percent) {
  progressBarFill.fillAmount = static_cast<float>(percent) / 100;
  progressBarText.text = fmt::format("{} {}%", loadingText, percent);
}

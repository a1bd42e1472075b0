/*
 * Offers two ways to change scenes. Requests by enum join a queue that RunRequests works off one
 * by one through Switch, while the version by name acts at once through LoadAlone or goes by way
 * of the scene "LoadingScreen". Both end in LoadBeside, which looks up the builder in the table.
 * OnCreate already asks for the first scene, so ApplicationManager::instance must be set by then.
 */
#include "foundation/scenes/scene_loader.h"

#include <algorithm>

#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/loading_screen_manager.h"
#include "foundation/startup/application_manager.h"
#include "foundation/transitions/tweened_object.h"

void SceneLoader::OnCreate() {
  if (instance) return;
  instance = this;
  LoadScene(ApplicationManager::instance->CityExploreMode ? SCENE::PrototypeSmallCityExplorer : SCENE::Login,
            SCENE::None, false);
}

void SceneLoader::LoadScene(SCENE sceneToLoad, SCENE sceneToUnload, bool withLoadingScreen) {
  if (sceneToLoad == SCENE::Login && PopupManager::instance) PopupManager::instance->HidePopUps();
  const Request request{sceneToLoad, sceneToUnload, withLoadingScreen};
  if (std::ranges::count(requests, request) > 0) return;
  requests.push_back(request);
  if (!running) RestartRoutine(running, RunRequests());
}

void SceneLoader::LoadScene(const std::string& sceneName, bool useLoadingScreen, const std::string& customText) {
  if (useLoadingScreen) {
    LoadingScreenManager::LoadScene(sceneName, customText);
  } else {
    instance->LoadAlone(sceneName);
  }
}

void SceneLoader::LoadBeside(std::string_view name) const {
  const auto builder = table.find(name);
  if (builder == table.end()) return Log::Problem("There is no scene named {}.", name);
  Engine::Current().LoadScene(builder->first, builder->second);
}

void SceneLoader::LoadAlone(std::string_view name) const {
  for (const auto& scene : Engine::Current().scenes())
    if (scene.get() != &node().scene()) Engine::Current().UnloadScene(*scene);
  LoadBeside(name);
}

Routine SceneLoader::RunRequests() {
  while (!requests.empty()) {
    // The request stays in front while it runs, so the same one asked for again is dropped and
    // IsSwitching holds. It is popped before the event, so a listener may ask for it anew.
    co_await Switch(requests.front());
    requests.pop_front();
    e_OnLevelLoaded.Raise();
  }
}

Routine SceneLoader::Switch(Request request) {
  // A request that had to wait may name a scene that the switch before it has unloaded.
  if (request.unload != SCENE::None && !GetScene(NameOf(request.unload))) request.unload = CurrentActiveScene;
  PreviousScene = request.unload;
  if (request.overlay) {
    loadingScreen.SetActive(true);
    co_await Wait(loadingScreen.GetTweenController().GetShowDuration());
  }

  IsLoading = true;
  const double start = Time::Now();
  // Taken before the load, so that reloading a scene under its own name still unloads the old
  // copy.
  const Handle<Scene> old = GetScene(NameOf(request.unload));
  co_await NextFrame();
  if (request.load != SCENE::None) LoadBeside(NameOf(request.load));
  if (old) Engine::Current().UnloadScene(*old);
  // A load that took 0.5 s waits another 1.5 s, which keeps the overlay from flashing by.
  co_await Wait(MIN_LOADING_DURATION - static_cast<Seconds>(Time::Now() - start));

  if (loadingScreen.node().IsActiveSelf()) {
    loadingScreen.SetActive(false);
    co_await Wait(loadingScreen.GetTweenController().GetHideDuration());
  }
  IsLoading = false;
  CurrentActiveScene = request.load;
}

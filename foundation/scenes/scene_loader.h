// Switches scenes: the new one is loaded beside the old, which is then unloaded, behind the loading overlay when asked.
#pragma once

#include <deque>
#include <map>

#include "engine/core/engine.h"
#include "foundation/scenes/scene_id.h"

class TweenedObject;

// The builder of each scene, by its name.
using SceneTable = std::map<std::string, SceneBuilder, std::less<>>;

class SceneLoader final : public Component {
 public:
  using SCENE = ::SCENE;

  static constexpr Seconds MIN_LOADING_DURATION = 2;
  static inline Handle<SceneLoader> instance;

  SceneLoader(SceneTable table, TweenedObject& loadingScreen) : table(std::move(table)), loadingScreen(loadingScreen) {}

  // Returns at once. A switch asked for during another runs after it; the same request twice runs once.
  void LoadScene(SCENE sceneToLoad, SCENE sceneToUnload, bool withLoadingScreen);
  // The other way of switching: the named scene replaces all but the persistent one, optionally by way of the scene
  // "LoadingScreen" with its progress bar.
  static void LoadScene(const std::string& sceneName, bool useLoadingScreen, const std::string& customText);
  static Scene* GetScene(std::string_view name) { return Engine::Current().FindScene(name); }

  // Builds the named scene now, beside the others or in their place.
  void LoadBeside(std::string_view name) const;
  void LoadAlone(std::string_view name) const;
  // From the request until the end of the last switch asked for.
  bool IsSwitching() const { return !requests.empty(); }

  // From the start of a load until the end of its switch.
  bool IsLoading = false;
  SCENE PreviousScene = SCENE::None;
  // Loaded by the last switch that has ended.
  SCENE CurrentActiveScene = SCENE::None;
  Event<> e_OnLevelLoaded;

 private:
  struct Request {
    SCENE load, unload;
    bool overlay;

    bool operator==(const Request&) const = default;
  };

  void OnCreate() override;
  Routine RunRequests();
  Routine Switch(Request request);

  SceneTable table;
  TweenedObject& loadingScreen;
  // The first is running.
  std::deque<Request> requests;
  RoutineHandle running;
};

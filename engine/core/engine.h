// The main loop: it holds the loaded scenes and takes them through one frame at a time. One engine runs at a time, and
// when it is destroyed no state is left behind.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "platform/android.h"
#include "platform/storage/preferences.h"

class Input;
class Screen;
class Tweens;

// Fills a new scene. Nothing in it wakes before the builder has returned.
using SceneBuilder = std::function<void(Node& root)>;

class Engine {
 public:
  struct Setup {
    Clock& clock;
    AndroidServices& android;
    Path assetFolder;
    Path dataFolder;
    uint64_t seed = 0;
  };

  explicit Engine(const Setup& setup);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // Runs one frame, as long as the time that the clock says has passed since the last. Drawing is left
  // to the caller, through `screen`.
  void Frame();

  // Builds a scene beside those that are loaded and wakes it.
  Scene& LoadScene(std::string name, const SceneBuilder& build);
  // The scene is destroyed at the end of the frame.
  void UnloadScene(Scene& scene) { scene.root().Destroy(); }
  // The oldest loaded scene of that name, or null.
  Scene* FindScene(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return loadedScenes; }

  // The newest active component of that type in any scene, or null.
  template <class T>
  T* FindComponent() const {
    for (auto component = components.rbegin(); component != components.rend(); ++component)
      if (auto* match = dynamic_cast<T*>(*component); match && (*component)->node().IsActive()) return match;
    return nullptr;
  }

  // Passes the news on to every active component. Losing the focus also counts as a pause.
  void SetFocus(bool focused);
  // The pause from which the app does not come back. It is told even when the focus was lost before.
  void Quit();
  bool HasFocus() const { return hasFocus; }

  Clock& clock;
  AndroidServices& android;
  const Path assetFolder;
  const Path dataFolder;
  Preferences preferences;
  Random random;
  // The frames a second that the app is made for; the main loop waits for the next at `targetFrameRate`.
  static constexpr int FRAME_RATE = 45;
  int targetFrameRate = FRAME_RATE;
  // Every line that the main loop logs, and those of them that are problems.
  Event<Log::Level, std::string_view> e_OnLog;
  Event<std::string_view> e_OnProblem;
  const std::unique_ptr<Screen> screen;
  const std::unique_ptr<Input> input;
  const std::unique_ptr<Tweens> tweens;

 private:
  friend class Component;
  friend class Node;
  friend class Time;

  struct FrameTime {
    double now = 0, realNow = 0;
    double lastClockReading = 0;
    double unspentFixedTime = 0;
    Seconds delta = 0, realDelta = 0;
    float scale = 1;
    uint64_t frame = 0;
  };

  // The started components that take one of the three steps, in the order created. Most take none, and a city has
  // thousands.
  struct Round {
    bool Component::* wanted;
    void (Component::*step)();
    std::vector<Component*> members;
  };

  void AdvanceTime();
  void RunFixedSteps();
  void RunFirstSteps();
  void StartComponent(Component& component);
  static void RunStep(Round& round);
  void RunRoutines(RoutineRun::Phase phase);
  void DestroyDoomed();
  void DestroyNow(Node& node);
  void Retire(const std::vector<Component*>& dying);

  FrameTime time;
  bool hasFocus = true;
  uint64_t componentsBuilt = 0, componentsCreated = 0;
  std::vector<std::unique_ptr<Scene>> loadedScenes;
  // Every created component, in the order created.
  std::vector<Component*> components;
  Round fixedRound{&Component::hasFixedUpdate, &Component::FixedUpdate};
  Round frameRound{&Component::hasUpdate, &Component::Update};
  Round lateRound{&Component::hasLateUpdate, &Component::LateUpdate};
  std::vector<Handle<Component>> awaitingStart;
  std::vector<std::shared_ptr<RoutineRun>> routines;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
};

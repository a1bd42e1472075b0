#include "engine/core/engine.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"

namespace {

constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Setup& setup)
    : clock(setup.clock),
      android(setup.android),
      assetFolder(setup.assetFolder),
      dataFolder(setup.dataFolder),
      preferences(setup.dataFolder / "preferences.json"),
      random(setup.seed),
      screen(std::make_unique<Screen>()),
      input(std::make_unique<Input>()),
      tweens(std::make_unique<Tweens>()) {
  if (current) Panic("Only one engine runs at a time.");
  current = this;
  time.lastClockReading = clock.Monotonic();
  Log::SetSink([this](Log::Level level, std::string_view line, bool isProblem) {
    e_OnLog.Raise(level, line);
    if (isProblem) e_OnProblem.Raise(line);
  });
}

Engine::~Engine() {
  while (!loadedScenes.empty()) DestroyNow(loadedScenes.back()->root());
  Log::SetSink(nullptr);
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) Panic("No engine is running.");
  return *current;
}

void Engine::Frame() {
  AdvanceTime();
  if (const auto focused = android.Poll()) SetFocus(*focused);
  input->Deliver();
  RunFixedSteps();
  RunFirstSteps();
  RunStep(frameRound);
  RunRoutines(RoutineRun::Phase::Frame);
  tweens->Advance();
  // What woke during this frame has its first run before it is first drawn.
  RunFirstSteps();
  RunStep(lateRound);
  RunRoutines(RoutineRun::Phase::EndOfFrame);
  DestroyDoomed();
  screen->LayOut();
}

Scene& Engine::LoadScene(std::string name, const SceneBuilder& build) {
  Scene& scene = *loadedScenes.emplace_back(std::make_unique<Scene>(std::move(name)));
  build(scene.root());
  scene.awake = true;
  scene.root().RefreshActivity();
  return scene;
}

Scene* Engine::FindScene(std::string_view name) const {
  const auto found = std::ranges::find(loadedScenes, name, &Scene::name);
  return found == loadedScenes.end() ? nullptr : found->get();
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(hasFocus, focused) == focused) return;
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (!components[i]->running) continue;
    components[i]->OnApplicationFocus(focused);
    components[i]->OnApplicationPause(!focused);
  }
}

void Engine::Quit() {
  hasFocus = true;
  SetFocus(false);
}

void Engine::AdvanceTime() {
  const double reading = clock.Monotonic();
  const double passed = reading - std::exchange(time.lastClockReading, reading);
  time.realDelta = static_cast<Seconds>(passed);
  time.delta = std::min(time.realDelta, Time::MAX_FRAME) * time.scale;
  time.realNow += passed;
  time.now += time.delta;
  ++time.frame;
}

void Engine::RunFixedSteps() {
  const Seconds frameDelta = std::exchange(time.delta, Time::FIXED_STEP);
  time.unspentFixedTime =
      std::min<double>(time.unspentFixedTime + frameDelta, MAX_FIXED_STEPS_PER_FRAME * Time::FIXED_STEP);
  for (; time.unspentFixedTime >= Time::FIXED_STEP; time.unspentFixedTime -= Time::FIXED_STEP) RunStep(fixedRound);
  time.delta = frameDelta;
}

void Engine::RunFirstSteps() {
  while (!awaitingStart.empty()) {
    for (const Handle<Component>& component : std::exchange(awaitingStart, {}))
      if (component && component->running && !component->started) StartComponent(*component);
  }
}

void Engine::StartComponent(Component& component) {
  component.started = true;
  for (Round* round : {&fixedRound, &frameRound, &lateRound})
    round->members.insert(
        std::ranges::upper_bound(round->members, component.creationOrder, {}, &Component::creationOrder), &component);
  component.Start();
}

// No step changes a round: components join at their first run, and die at the end of the frame.
void Engine::RunStep(Round& round) {
  for (Component* component : round.members)
    if (component->running) (component->*round.step)();
  std::erase_if(round.members, [&](const Component* component) { return !(component->*round.wanted); });
}

void Engine::RunRoutines(RoutineRun::Phase phase) {
  // Whatever an end-of-frame routine starts may itself wait for the end of this frame, so the list is read as it grows.
  for (size_t i = 0; i < routines.size(); ++i) routines[i]->Poll(phase);
  std::erase_if(routines, [](const auto& run) { return run->IsOver(); });
}

void Engine::DestroyDoomed() {
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const Handle<Component>& handle : std::exchange(doomedComponents, {})) {
      Component* component = handle.Get();
      if (!component) continue;
      component->SetEnabled(false);
      Retire({component});
      std::erase_if(component->node().ownComponents, [&](const auto& owned) { return owned.get() == component; });
    }
    for (const Handle<Node>& node : std::exchange(doomedNodes, {}))
      if (node) DestroyNow(*node);
  }
}

void Engine::DestroyNow(Node& node) {
  node.SetActive(false);
  std::vector<Component*> dying;
  node.FindIf([&](const Node& within) {
    for (const auto& component : within.components()) dying.push_back(component.get());
    return false;
  });
  Retire(dying);
  if (node.parent()) {
    node.Detach();
  } else {
    const Scene* scene = &node.scene();
    std::erase_if(loadedScenes, [&](const auto& loaded) { return loaded.get() == scene; });
  }
}

// All of them hear of their end before any is gone, so that each can still reach the others.
void Engine::Retire(const std::vector<Component*>& dying) {
  for (Component* component : dying)
    if (component->created) component->OnDestroy();
  for (Component* component : dying) {
    component->StopAllRoutines();
    component->Expire();
  }
  for (auto* list : {&components, &fixedRound.members, &frameRound.members, &lateRound.members})
    std::erase_if(*list, [](const Component* component) { return !component->life().IsAlive(); });
}

// An engine with no window on a stepped clock, with one empty scene that is awake: the ground for a component's tests.
#pragma once

#include "engine/core/engine.h"
#include "standins/android/simulated_android.h"
#include "tests/support/temp_folder.h"

class TestEngine {
 public:
  static constexpr double FRAME = 1.0 / Engine::FRAME_RATE;

  TestEngine();

  void Step(int frames = 1);
  void RunFor(double seconds);
  // Steps until the condition holds. False when it did not within the limit.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);
  // How many logged lines hold that text.
  int CountLogged(std::string_view part) const;

  TempFolder dataFolder;
  SteppedClock clock;
  standins::SimulatedAndroid android;
  std::vector<std::string> log;
  // Runs before every frame: the place to pump a transport or a stand-in.
  Action beforeFrame;
  // An owner for the test's own listeners.
  Object listener;
  Engine engine;
  Node& root;
};

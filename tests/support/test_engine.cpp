/*
 * Steps an engine by hand: each frame waits for background work, advances the clock, runs the
 * test's hook and only then the engine, so that a frame finds finished work and the new time.
 */
#include "tests/support/test_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "platform/background_task.h"
#include "platform/strings.h"

TestEngine::TestEngine()
    : engine(
          {.clock = clock, .android = android, .assetFolder = ShippedAssetFolder(), .dataFolder = dataFolder.path()}),
      root(engine.LoadScene("Test", [](Node&) {}).root()) {
  engine.e_OnLog.Add(listener, [this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

void TestEngine::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    BackgroundTask::WaitForAll();
    clock.Advance(FRAME);
    if (beforeFrame) beforeFrame();
    engine.Frame();
  }
}

// Rounded, because the division can land just below a whole number of frames.
void TestEngine::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / FRAME))); }

bool TestEngine::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // Checked before each step, so a condition that already holds costs no frame.
  for (double waited = 0; waited < limitSeconds && !condition(); waited += FRAME) Step();
  return condition();
}

int TestEngine::CountLogged(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(log, [&](const std::string& line) { return Contains(line, part); }));
}

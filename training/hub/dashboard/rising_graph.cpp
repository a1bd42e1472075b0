/*
 * Animates a row of heights with coroutines: Flatten sets the count, RiseTo checks the targets
 * against it, and RiseInTurn starts one Rise per height, a frame apart.
 */
#include "training/hub/dashboard/rising_graph.h"

#include <cmath>

void RisingGraph::Flatten(size_t count) {
  // A Rise still running would write to heights that assign may have removed.
  StopAllRoutines();
  heights.assign(count, 0);
}

void RisingGraph::RiseTo(std::vector<float> targets) {
  // Returns before anything is touched, so a rejected call leaves visibility and any running rise
  // unchanged.
  if (targets.empty() || targets.size() != heights.size())
    return Log::Error("Invalid input arrays or arrays length mismatch!");
  graphcg.alpha = 1;
  StopAllRoutines();
  StartRoutine(RiseInTurn(std::move(targets)));
}

// Takes the targets by value, because the coroutine still reads them in later frames. With 14
// targets the last sets off 13 frames after the first.
Routine RisingGraph::RiseInTurn(std::vector<float> targets) {
  for (size_t index = 0; index < targets.size(); ++index) {
    StartRoutine(Rise(index, targets[index]));
    co_await NextFrame();
  }
}

Routine RisingGraph::Rise(size_t index, float target) {
  const float from = heights[index];
  co_await Over(ANIM_DURATION,
                [&](float t) { heights[index] = std::lerp(from, target, Ease(TweenEase::OutCubic, t)); });
}

/*
 * Runs a routine that takes attention values from the headband, a demo constant or random numbers
 * and writes them into a ring of bars. Begin subscribes to fresh packets, whose handler only
 * raises a flag; the routine takes the flag down when it next runs, moves on one bar and stores
 * the value. Storing a value also refreshes the number to show and the mean of the filled bars.
 */
#include "devices/attention/attention_reader.h"

#include <cmath>

#include "devices/attention/ripple_animation_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/running_activity.h"
#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "foundation/pool/object_pool_handler.h"
#include "foundation/startup/application_manager.h"

namespace {

constexpr float DEMO_ATTENTION = 0.5f;
constexpr float LOWEST_HIGH_VALUE = 0.5f;
constexpr Seconds SIMULATION_PERIOD = 1;
constexpr Key FREEZE_KEY = Key('c'), RESUME_KEY = Key('v');

bool IsDemoWithoutHeadband() {
  const auto& app = ApplicationManager::instance;
  return app && app->isDemo && !app->useVudozIder;
}

}  // namespace

// Hiding the strip ends its routines, and must not leave a reader that reads nothing.
void VudoziderAttentionReader::OnEnable() {
  if (isReading && !loop) loop = StartRoutine(UpdateAttentionList());
}

void VudoziderAttentionReader::Update() {
  if (Input::KeyWentDown(FREEZE_KEY)) {
    ClearBars();
    paused = true;
  }
  if (Input::KeyWentDown(RESUME_KEY)) paused = false;
}

void VudoziderAttentionReader::InitializeBars(float threshold, float height) {
  if (std::exchange(barInitialized, true)) return;
  attentionThreshold = threshold;
  node().rect.size.y = height;
  for (int i = 0; i < barCount; ++i) {
    Node& spawned = ObjectPoolHandler::Of(node()).Spawn(PoolType::BrainTraining_AttentionBar, node());
    auto* bar = spawned.Get<VudozIderAttentionBarUI>();
    if (!bar) continue;
    bar->SetHeight(height);
    bar->SetThreshold(threshold);
    bar->SetValue(VudozIderAttentionBarUI::EMPTY);
    // The list keeps the order of spawning although SetValue moves a bar to the end of the strip.
    // With ten bars the eleventh value thus overwrites the first.
    barList.emplace_back(bar);
    spawned.SetActive(true);
  }
}

void VudoziderAttentionReader::Begin() {
  if (std::exchange(isReading, true)) return;
  if (QHX_Manager::instance)
    QHX_Manager::instance->rawdataGrabbed.Add(*this, &VudoziderAttentionReader::FlagAttentionReady);
  // On an inactive strip only isReading is set, and OnEnable starts the loop later.
  if (node().IsActive()) RestartRoutine(loop, UpdateAttentionList());
}

void VudoziderAttentionReader::Stop() {
  isReading = false;
  updateCount = 0;
  if (QHX_Manager::instance) QHX_Manager::instance->rawdataGrabbed.Remove(*this);
  loop.Stop();
}

void VudoziderAttentionReader::ClearBars() {
  updateCount = 0;
  for (const auto& bar : barList) bar->SetValue(VudozIderAttentionBarUI::EMPTY);
}

Routine VudoziderAttentionReader::UpdateAttentionList() {
  Log::Error("UpdateAttentionList started");
  for (;; co_await NextFrame()) {
    // The loop's NextFrame still runs after continue, so a paused reader looks again next frame
    // instead of spinning.
    if (paused || RunningActivity::IsGameHeld()) continue;
    const bool demo = IsDemoWithoutHeadband();
    if (!demo && !simulateEEG) {
      ReadHeadband();
      continue;
    }
    AdvanceRing();
    UpdateAttenionValue(demo ? DEMO_ATTENTION
                             : Random::Shared().Between(simulateHighValues ? LOWEST_HIGH_VALUE : 0, 1));
    co_await Wait(SIMULATION_PERIOD);
  }
}

void VudoziderAttentionReader::ReadHeadband() {
  const auto& band = QHX_Manager::instance;
  // Without a link the reading falls to 0 in the current bar; the ring does not advance.
  if (!band || !band->IsConnected()) return UpdateAttenionValue(0);
  // The flag is cleared before the validity check, so a packet from a badly worn band is not read
  // later, once the band is valid again.
  if (!std::exchange(getAttentionReady, false)) return;
  // A packet read through loose electrodes or a band lying down says nothing of the player: the bars hold, and so does
  // every figure that shows their reading.
  if (!band->IsValid()) return;
  AdvanceRing();
  UpdateAttenionValue(band->GetAttention());
}

void VudoziderAttentionReader::UpdateAttenionValue(float value) {
  currentAttention = value;
  attentionValue = std::nearbyint(value * 100);
  // updateCount is -1 until the first advance, and a missing link can store a value before that;
  // it goes to bar 0.
  if (const int index = std::max(updateCount, 0); index < std::ssize(barList)) barList[index]->SetValue(value);

  float sum = 0;
  int filled = 0;
  for (const auto& bar : barList) {
    // EMPTY is negative and stays out of the mean: 0.2, 0.4 and 0.6 average 0.4 however many bars
    // are empty.
    if (bar->GetValue() < 0) continue;
    sum += bar->GetValue();
    ++filled;
  }
  averageAttention = filled > 0 ? sum / filled : 0;
}

void VudoziderAttentionReader::TryAnimateRipple(float focusPoints, float secondsNeededToFocus) {
  // With 5 seconds needed and 1.1 last shown, 2.3 points floor to 2 and play a ripple; 2.9 does
  // not, as 2.3 is already past 2, and 3.0 does. The cap stops further ripples once 5 has been
  // shown.
  const float wholeSeconds = std::floor(std::min(focusPoints, secondsNeededToFocus));
  if (wholeSeconds < 1 || lastShownRipple >= wholeSeconds) return;
  AnimateRipple();
  lastShownRipple = focusPoints;
}

void VudoziderAttentionReader::AnimateRipple() {
  for (const auto& scene : Engine::Current().scenes())
    for (auto* ripple : scene->root().GetAllInChildren<RippleAnimationManager>())
      if (ripple->node().IsActive()) ripple->PlayRippleAnimation();
}

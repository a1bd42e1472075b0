// Turns the headband's attention into a strip of bars, a number and the answer to "is the player focused now?". It
// takes one value for each fresh packet, and none while the game is out of play. attention_scene.h builds the strip.
#pragma once

#include <vector>

#include "devices/attention/attention_bar.h"

class VudoziderAttentionReader final : public Component {
 public:
  static constexpr int barCount = 10;
  static inline Handle<VudoziderAttentionReader> instance;

  // Only the first call counts. The threshold goes from 0 to 1.
  void InitializeBars(float threshold, float height);
  void Begin();
  // The bars and `currentAttention` keep their values.
  void Stop();
  void ClearBars();
  void Pause(bool value) { paused = value; }

  bool IsFocused() const { return currentAttention >= attentionThreshold; }
  float GetAttention() const { return currentAttention; }
  // The mean of the bars that hold a value.
  float GetAverageAttention() const { return averageAttention; }
  // The number to show, from 0 to 100.
  float AttentionBarsValue() const { return std::max(attentionValue, 0.f); }

  // Plays the ripples when the seconds of focus have passed another whole number.
  void TryAnimateRipple(float focusPoints, float secondsNeededToFocus);
  static void AnimateRipple();
  void FlagAttentionReady() { getAttentionReady = true; }

  // Random values, once a second, in place of the headband's; from 0.5 up with the second switch.
  bool simulateEEG = false;
  bool simulateHighValues = false;
  bool isReading = false;
  bool paused = false;
  float currentAttention = 0;
  // Out of reach until the bars are initialised.
  float attentionThreshold = 50;
  // A game sets this to 0 when a focus phase begins.
  float lastShownRipple = 0;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void Update() override;

  Routine UpdateAttentionList();
  void ReadHeadband();
  void AdvanceRing() { updateCount = (updateCount + 1) % barCount; }
  void UpdateAttenionValue(float value);

  std::vector<Handle<VudozIderAttentionBarUI>> barList;
  bool barInitialized = false;
  // The bar written last.
  int updateCount = -1;
  float averageAttention = 0;
  float attentionValue = 0;
  bool getAttentionReady = false;
  RoutineHandle loop;
};

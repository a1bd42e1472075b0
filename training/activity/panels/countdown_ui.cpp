/*
 * Runs the wait before play as a single routine. ResetCountdown stores the length and shows the
 * hint; either StartCountdown swaps the hint for the count, and Finish runs the action and hides
 * the node. The reset must come first, since the length starts at 0 and a count of 0 ends at once.
 */
#include "training/activity/panels/countdown_ui.h"

#include <cmath>

#include "foundation/audio/audio_manager.h"
#include "foundation/kit/motion.h"

void CountdownUI::ResetCountdown(Seconds duration) {
  node().SetActive(true);
  countdownDuration = duration;
  for (size_t i = 0; i < ui.hints.size(); ++i) ui.hints[i]->SetActive(i == preCountdownDisplayType);
  ui.preCountdownUI.SetActive(true);
  ui.countPanel.SetActive(false);
}

void CountdownUI::StartCountdown(Action actionAfterCountdown) {
  node().SetActive(true);
  RestartRoutine(countdown,
                 Count(std::nullopt, true, [this, action = std::move(actionAfterCountdown)] { Finish(action); }));
}

void CountdownUI::StartCountdown(std::string message, bool playSound, bool clickToProceed,
                                 Action actionAfterCountdown) {
  const Action finish = [this, action = std::move(actionAfterCountdown)] { Finish(action); };
  // At zero this only stores the ending, so the message stays up until Click runs it; a click
  // before then does nothing.
  const Action awaitClick = [this, finish] { clickToProceedAction = finish; };
  node().SetActive(true);
  RestartRoutine(countdown, Count(std::move(message), playSound, clickToProceed ? awaitClick : finish));
}

void CountdownUI::Click() {
  if (!clickToProceedAction) return;
  Log::Error("clicked to proceed");
  // Emptied before it runs, so a second click finds nothing.
  std::exchange(clickToProceedAction, {})();
}

Routine CountdownUI::Count(std::optional<std::string> message, bool playSound, Action atZero) {
  ui.preCountdownUI.SetActive(false);
  ui.countPanel.SetActive(true);
  // With 3.5 seconds it shows 4, 3 and 2, for 1, 1 and 1.5 seconds.
  for (Seconds remaining = countdownDuration; remaining > 0;) {
    ui.countUI.text = message.value_or(std::to_string(static_cast<int>(std::ceil(remaining))));
    kit::Pulse(ui.countPanel);
    if (playSound && remaining >= 1) PlaySound("CountdownTick");
    // A last part of a second goes with the number before it.
    const Seconds shown = remaining < 2 ? remaining : 1;
    co_await Wait(shown);
    remaining -= shown;
  }
  if (playSound) PlaySound("CountdownGo");
  atZero();
}

void CountdownUI::Finish(const Action& action) {
  if (action) action();
  ui.countPanel.SetActive(false);
  node().SetActive(false);
}

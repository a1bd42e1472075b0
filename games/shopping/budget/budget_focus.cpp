/*
 * Runs the attention phase as a race between two routines started together: a countdown, and the
 * showing of the dot. Frames of attention count only once the dot is up, and enough of them
 * schedule the success. Either outcome passes through one ending, which clears the phase before it
 * raises the result.
 */
#include "games/shopping/budget/budget_focus.h"

#include "foundation/audio/audio_manager.h"
#include "games/shopping/budget/budget_pieces.h"
#include "training/activity/game_cues.h"

namespace BudgetShopper {
namespace {

constexpr Seconds SECONDS_NEEDED_TO_FOCUS = 3, TIME_LIMIT = 20;
constexpr Seconds DOT_DELAY = 0.3f;
// Success and failure both take this long to end the phase, so a success at the last moment still comes first.
constexpr Seconds END_DELAY = 0.5f;

}  // namespace

void FocusPhase::Begin(Node& instruction) {
  focusTimer = 0;
  reader.lastShownRipple = 0;
  reader.paused = false;
  StartRoutine(StartTimer(TIME_LIMIT));
  StartRoutine(ShowDot(instruction));
}

void FocusPhase::Reset() {
  StopAllRoutines();
  StopBars();
  isFocusing = false;
  focusImage.SetActive(false);
  missedText.SetActive(false);
}

Routine FocusPhase::ShowDot(Node& instruction) {
  co_await PopUp(instruction);
  PlaySound("ButtonClick4");
  co_await PopUp(focusImage, DOT_DELAY);
  PlaySound("FocusIconPopUp");
  isFocusing = true;
}

void FocusPhase::Update() {
  // Dropping the flag at once lets the success be scheduled only once, though frames go on coming
  // during the delay.
  if (!isFocusing || !AddFocusedFrame(reader, focusTimer, SECONDS_NEEDED_TO_FOCUS)) return;
  isFocusing = false;
  After(END_DELAY, [this] { SwitchIsFocusedToTrue(); }, TimeBase::Play);
}

void FocusPhase::SwitchIsFocusedToTrue() {
  PlaySound("RevealSuccess");
  End(true);
}

Routine FocusPhase::StartTimer(Seconds timerTotal) {
  co_await Wait(timerTotal, TimeBase::Play);
  isFocusing = false;
  PlaySound("RevealFail");
  StopBars();
  missedText.SetActive(true);
  co_await Wait(END_DELAY, TimeBase::Play);
  End(false);
}

void FocusPhase::StopBars() const {
  reader.ClearBars();
  reader.paused = true;
}

void FocusPhase::End(bool isFocused) {
  // Resetting first stops the countdown, so a success is not followed by a failure.
  Reset();
  e_OnEnded.Raise(isFocused);
}

}  // namespace BudgetShopper

/*
 * Fades the toast in, holds it for the given time and fades it out, then hides the node and runs
 * the end action last.
 */
#include "foundation/popups/toast_prompt.h"

void ToastPrompt::Show(Seconds showDur, Action onEndAction) {
  node().SetActive(true);
  RestartRoutine(showRoutine, ShowRoutine(showDur, std::move(onEndAction)));
}

Routine ToastPrompt::ShowRoutine(Seconds showDur, Action onEndAction) {
  co_await Over(TRANSITION_DURATION, [this](float t) { group.alpha = t; });
  co_await Wait(showDur);
  co_await Over(TRANSITION_DURATION, [this](float t) { group.alpha = 1 - t; });
  node().SetActive(false);
  if (onEndAction) onEndAction();
}

/*
 * Adds up the time in play since the last press or key and raises the event once that passes the
 * limit.
 */
#include "training/activity/idle_handler.h"

#include "engine/ui/input.h"
#include "training/activity/brain_training_activity.h"

void IdleHandler::Update() {
  if (!BrainTrainingActivity::IsGameInPlay()) return;
  if (Input::IsPointerDown() || Input::PointerWentDown() || Input::IsAnyKeyHeld()) BeginCount();
  if (!currSecondsIdle) return;
  *currSecondsIdle += Time::Delta();
  if (*currSecondsIdle <= maxSecondsIdle) return;
  // Emptied before the event, so a listener may begin a new count.
  currSecondsIdle.reset();
  idleAction.Raise();
}

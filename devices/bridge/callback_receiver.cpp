/*
 * Queues calls under a lock and runs them in Update with the lock released, so a call may itself
 * queue another, which then waits for the next Update.
 */
#include "devices/bridge/callback_receiver.h"

void CallbackReceiver::QueueInvoke(Action call) {
  const std::lock_guard lock(eventlock);
  events.push_back(std::move(call));
}

void CallbackReceiver::RunOnMainLoop(Action call) {
  if (SeparateThread()) return QueueInvoke(std::move(call));
  call();
}

void CallbackReceiver::Update() {
  std::vector<Action> due;
  {
    const std::lock_guard lock(eventlock);
    due.swap(events);
  }
  for (const Action& call : due) {
    try {
      call();
    } catch (const std::exception& failure) {
      Log::Problem("A device report was dropped: {}", failure.what());
    }
  }
}

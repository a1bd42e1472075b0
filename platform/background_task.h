// Work that would hold up the main loop for too long runs on a thread of its own. What it hands back crosses under
// the task's own lock, and the main loop asks whether it is done.
//
//   auto task = std::make_shared<BackgroundTask>([=] { return PackFiles(files, temporary); });
//   co_await Until([&] { return task->IsDone(); });
#pragma once

#include <functional>
#include <mutex>
#include <thread>

#include "platform/result.h"

class BackgroundTask {
 public:
  // Starts at once.
  explicit BackgroundTask(std::function<Status()> work);
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;
  // Waits for the work to end.
  ~BackgroundTask();

  bool IsDone() const;
  // Once it is done.
  Status Outcome() const;

  // For runs on a stepped clock, which call it before each frame, so that a task ends in the frame that started it
  // and a run repeats exactly.
  static void WaitForAll();
  // How many are at work now, for a run that lets frames go on beside them.
  static int Running();

 private:
  mutable std::mutex lock;
  bool done = false;
  Status outcome;
  std::thread thread;
};

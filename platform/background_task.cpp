/*
 * Runs each task's work on its own thread and keeps the result under the task's lock, while a
 * count shared by all tasks lets WaitForAll sleep until none is running.
 */
#include "platform/background_task.h"

#include <condition_variable>

namespace {

std::mutex runningLock;
std::condition_variable runningChanged;
int running = 0;

}  // namespace

BackgroundTask::BackgroundTask(std::function<Status()> work) {
  {
    // Counted before the thread starts, so a WaitForAll right after construction cannot miss this
    // task.
    const std::scoped_lock counting(runningLock);
    ++running;
  }
  thread = std::thread([this, work = std::move(work)] {
    Status result = work();
    {
      const std::scoped_lock guard(lock);
      outcome = std::move(result);
      done = true;
    }
    // Lowered only after the outcome is stored, so once WaitForAll returns, IsDone holds.
    const std::scoped_lock counting(runningLock);
    --running;
    runningChanged.notify_all();
  });
}

BackgroundTask::~BackgroundTask() { thread.join(); }

bool BackgroundTask::IsDone() const {
  const std::scoped_lock guard(lock);
  return done;
}

Status BackgroundTask::Outcome() const {
  const std::scoped_lock guard(lock);
  return outcome;
}

void BackgroundTask::WaitForAll() {
  std::unique_lock counting(runningLock);
  runningChanged.wait(counting, [] { return running == 0; });
}

int BackgroundTask::Running() {
  const std::scoped_lock counting(runningLock);
  return running;
}

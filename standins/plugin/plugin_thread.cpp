/*
 * Runs posted tasks one at a time from a map sorted by due time, under one mutex that guards all
 * changing state. Stepped, the thread sleeps until AdvanceTo hands it a time, and the caller
 * sleeps until it has run dry. Free, it follows the scaled wall clock, and AdvanceTo merely moves
 * the leash.
 */
#include "standins/plugin/plugin_thread.h"

#include <algorithm>

namespace standins {

// `thread` is the last member declared, so all that Run uses exists before it starts.
PluginThread::PluginThread(std::optional<double> speed) : speed(speed), thread([this] { Run(); }) {}

void PluginThread::Post(double delay, std::function<void()> task) {
  const std::lock_guard lock(mutex);
  // Counting from the running task's due time keeps a stepped period exact at any frame length.
  const double from = !speed && frameIsWaiting ? lastTaskTime : Now();
  tasks.emplace(from + delay, std::move(task));
  if (speed) wake.notify_one();
}

void PluginThread::AdvanceTo(double time) {
  std::unique_lock lock(mutex);
  if (speed) {
    leash = time + FREE_LEAD;
    wake.notify_one();
    return;
  }
  handedTime = time;
  if (stopped || !TaskIsDue()) return;
  frameIsWaiting = true;
  wake.notify_one();
  done.wait(lock, [this] { return !frameIsWaiting; });
}

double PluginThread::LastTaskTime() {
  const std::lock_guard lock(mutex);
  return lastTaskTime;
}

double PluginThread::TimeDone() {
  const std::lock_guard lock(mutex);
  return timeDone;
}

void PluginThread::Stop() {
  {
    const std::lock_guard lock(mutex);
    stopped = true;
  }
  wake.notify_one();
  if (thread.joinable()) thread.join();
}

void PluginThread::Run() {
  std::unique_lock lock(mutex);
  while (!stopped) {
    if ((speed || frameIsWaiting) && TaskIsDue()) {
      auto task = tasks.extract(tasks.begin());
      lastTaskTime = task.key();
      // Tasks may call Post, which takes this same mutex. The task has already left the map, so
      // others can be added meanwhile.
      lock.unlock();
      task.mapped()();
      lock.lock();
    } else {
      timeDone = Now();
      frameIsWaiting = false;
      done.notify_one();
      WaitForWork(lock);
    }
  }
}

double PluginThread::Now() const {
  if (!speed) return handedTime;
  const double free = std::chrono::duration<double>(WallClock::now() - origin).count() * *speed;
  // Time stands still at the leash until a frame moves it.
  return leash ? std::min(free, *leash) : free;
}

bool PluginThread::TaskIsDue() const { return !tasks.empty() && tasks.begin()->first <= Now(); }

void PluginThread::WaitForWork(std::unique_lock<std::mutex>& lock) {
  // A task beyond the leash waits for the next frame, which moves it.
  const bool reachable = !tasks.empty() && (!leash || tasks.begin()->first <= *leash);
  // The wait turns simulated seconds into real ones: 1 second ahead at speed 2 waits 0.5. Waking
  // early does no harm, as Run checks what is due again.
  if (speed && reachable)
    wake.wait_for(lock, std::chrono::duration<double>((tasks.begin()->first - Now()) / *speed));
  else
    wake.wait(lock);
}

}  // namespace standins

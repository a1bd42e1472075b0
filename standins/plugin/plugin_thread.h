// The simulated plug-in's thread: runs tasks in the order of their due times, on the wall clock or
// on time that the frame hands it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace standins {

class PluginThread {
 public:
  // `speed` is simulated seconds to a real second. Without one the thread is stepped: it acts only
  // inside AdvanceTo, so a run repeats exactly.
  explicit PluginThread(std::optional<double> speed);
  ~PluginThread() { Stop(); }

  // From any thread. Tasks due at the same time run in the order posted, with no lock held.
  void Post(double delay, std::function<void()> task);
  // Hands a stepped thread its time and waits until it has done all that is due. When nothing is,
  // as on most frames, the thread is not woken. A free thread is held from then on to no more than
  // FREE_LEAD ahead of the time handed, so that a slow frame cannot fall behind the devices' time
  // and take their answers for silence.
  void AdvanceTo(double time);
  // When the task that ran last was due.
  double LastTaskTime();
  // The time up to which every task that was due has run.
  double TimeDone();

  static constexpr double FREE_LEAD = 0.1;
  // Waits for the running task and drops the others.
  void Stop();

 private:
  using WallClock = std::chrono::steady_clock;

  void Run();
  double Now() const;
  bool TaskIsDue() const;
  void WaitForWork(std::unique_lock<std::mutex>& lock);

  const std::optional<double> speed;
  const WallClock::time_point origin = WallClock::now();

  std::mutex mutex;
  std::condition_variable wake, done;
  std::multimap<double, std::function<void()>> tasks;
  double handedTime = 0;
  double lastTaskTime = 0;
  double timeDone = 0;
  // Unset until a frame first hands a free thread its time.
  std::optional<double> leash;
  bool frameIsWaiting = false;
  bool stopped = false;
  std::thread thread;
};

}  // namespace standins

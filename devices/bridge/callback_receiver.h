// Carries calls from the plug-in's thread to the main loop, where they run once a frame in the order queued.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/component.h"

class CallbackReceiver : public Component {
 public:
  // Also true, on any thread, until the receiver has started.
  bool SeparateThread() const { return started_by != std::this_thread::get_id(); }
  // From any thread. A call that throws is logged and dropped.
  void QueueInvoke(Action call);
  // Runs the call at once on the main loop, and queues it on any other thread.
  void RunOnMainLoop(Action call);

 protected:
  void Start() override { started_by = std::this_thread::get_id(); }
  void Update() override;

 private:
  std::atomic<std::thread::id> started_by;
  std::mutex eventlock;
  std::vector<Action> events;
};

// Holds one std::function that one thread may replace while another calls it.
#pragma once

#include <mutex>
#include <utility>

template <class Callback>
class CallbackSlot {
 public:
  // An empty callback clears the slot.
  void Set(Callback callback) {
    const std::lock_guard lock(mutex);
    target = std::move(callback);
  }

  // Calls the callback with no lock held. False when the slot is empty.
  bool operator()(const auto&... args) const {
    const Callback callback = Get();
    if (callback) callback(args...);
    return static_cast<bool>(callback);
  }

 private:
  Callback Get() const {
    const std::lock_guard lock(mutex);
    return target;
  }

  mutable std::mutex mutex;
  Callback target;
};

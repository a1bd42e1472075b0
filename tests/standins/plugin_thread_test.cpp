/*
 * Runs tasks on a worker that is stepped by hand, checking their order, their thread and the
 * effect of a stop, then on one that runs by itself without any stepping.
 */
#include "standins/plugin/plugin_thread.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

namespace standins {
namespace {

TEST(PluginThread, WhenSteppedRunsWhatIsDueInOrderOnItsOwnThread) {
  PluginThread worker(std::nullopt);
  std::string order;
  std::thread::id ranOn;
  worker.Post(2, [&] { order += 'd'; });
  worker.Post(0, [&] {
    order += 'a';
    ranOn = std::this_thread::get_id();
    worker.Post(0.5, [&] { order += 'c'; });
  });
  worker.Post(0, [&] { order += 'b'; });
  EXPECT_EQ(order, "");

  // Reaches 'c' as well, posted for 0.5 from within 'a', while 'd', due at 2, waits.
  worker.AdvanceTo(1);
  EXPECT_EQ(order, "abc");
  EXPECT_NE(ranOn, std::this_thread::get_id());

  worker.Stop();
  worker.AdvanceTo(3);
  EXPECT_EQ(order, "abc");
}

TEST(ThreadedPluginThread, WhenFreeNeedsNoFrames) {
  std::promise<void> ran;
  PluginThread worker(1000);
  worker.Post(1, [&] { ran.set_value(); });
  ran.get_future().wait();
  EXPECT_GE(worker.LastTaskTime(), 1);
}

}  // namespace
}  // namespace standins

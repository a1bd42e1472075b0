#include "tests/drive/eeg_archive_bench.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/background_task.h"

namespace {

using namespace std::chrono_literals;

// A task held up for good keeps every frame from counting towards the patience, so only the wall clock ends the wait.
TEST(BackgroundWait, ATaskThatNeverEndsFailsTheWaitInWallTime) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  BackgroundTask stuck([released] {
    released.wait();
    return Status{};
  });
  int frames = 0;
  std::string said;
  const auto start = std::chrono::steady_clock::now();
  try {
    StepBesideBackgroundWork([&] { ++frames; }, [] { return false; }, {.patience = 1, .wallLimit = 300ms},
                             "the packing");
  } catch (const DriveError& error) {
    said = error.what();
  }
  const auto took = std::chrono::steady_clock::now() - start;
  release.set_value();
  EXPECT_THAT(said,
              testing::HasSubstr("Stuck waiting for the packing: the work beside the frames did not end in 0.3 s"));
  EXPECT_LT(took, 60s);
  EXPECT_GT(frames, 0);
}

}  // namespace

// What packing and sending the EEG recordings of months of daily use costs the main loop and the memory.
#pragma once

#include <chrono>
#include <functional>

#include "platform/json.h"
#include "tests/drive/driver.h"

// About three months of one session a day, in recordings of a megabyte each.
inline constexpr int BENCH_RECORDING_COUNT = 96;

// Packs and sends that many recordings from the hub, as at the end of a story, and gives "recordingsMb", "packMs",
// "frameP99Ms" and "frameMaxMs" of the frames meanwhile, and "packRssGrowthMb", the most that the memory grew by.
Json MeasureEEGArchive(const DriverOptions& options, int recordingCount = BENCH_RECORDING_COUNT);

struct BackgroundWait {
  // Frames in which no background task works, in seconds of the app's time.
  double patience;
  // However long the background work takes, so that a task that never ends fails the wait instead of holding it up.
  std::chrono::steady_clock::duration wallLimit;
};

// Steps until `done`, letting background tasks go at the machine's pace beside the frames; throws a `DriveError` that
// names `what` and which limit ran out.
void StepBesideBackgroundWork(const std::function<void()>& step, const std::function<bool()>& done,
                              BackgroundWait limits, std::string_view what);

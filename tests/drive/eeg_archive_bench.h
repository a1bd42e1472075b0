// What packing and sending the EEG recordings of months of daily use costs the main loop and the memory.
#pragma once

#include "platform/json.h"
#include "tests/drive/driver.h"

// About three months of one session a day, in recordings of a megabyte each.
inline constexpr int BENCH_RECORDING_COUNT = 96;

// Packs and sends that many recordings from the hub, as at the end of a story, and gives "recordingsMb", "packMs",
// "frameP99Ms" and "frameMaxMs" of the frames meanwhile, and "packRssGrowthMb", the most that the memory grew by.
Json MeasureEEGArchive(const DriverOptions& options, int recordingCount = BENCH_RECORDING_COUNT);

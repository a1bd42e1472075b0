/*
 * Fills the recorder's folder with made-up recordings, has the session manager pack them and the
 * account manager send them, and measures the app meanwhile. The callback at the end of the
 * packing stops the timer, sets a flag and asks for the upload, so the wait needs both that flag
 * and the archive file's disappearance. Frame times arrive through the driver's frame event, while
 * memory is read before each step of the packing. The wait itself knows nothing of recordings and
 * works on any step and condition.
 */
#include "tests/drive/eeg_archive_bench.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "data/accounts/account_manager.h"
#include "data/store/local_data_system.h"
#include "data/store/sign_in_service.h"
#include "devices/recording/eeg_recorder.h"
#include "platform/background_task.h"
#include "tests/drive/account_steps.h"
#include "training/session/session_manager.h"

namespace {

// The same unit divides the total at the end, so 96 recordings are reported as just over 96 MB.
constexpr std::size_t RECORDING_BYTES = 1 << 20;
// The packing took 6 to 11 s beside forty busy loops.
constexpr BackgroundWait PATIENCE = {.patience = 600, .wallLimit = std::chrono::minutes(10)};

// Readings of four channels, as the recorder writes them, with noise that compresses no better than real ones.
std::string Recording(Random& random) {
  // The loop stops only once a row has passed the target, so the text ends slightly over it; the
  // extra 64 bytes leave room for that last row.
  std::string text;
  text.reserve(RECORDING_BYTES + 64);
  for (int row = 0; text.size() < RECORDING_BYTES; ++row)
    text += fmt::format("{},{:.3f},{:.3f},{:.3f},{:.3f}\n", row, 200 * random.Value(), 200 * random.Value(),
                        200 * random.Value(), 200 * random.Value());
  return text;
}

// The resident memory now, in megabytes.
double ResidentMb() {
  // Linux gives this line in kB: "VmRSS: 204800 kB" loses its six-character label, the number
  // parser skips the blanks and stops at the unit, and 204800 / 1024 gives 200.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  // Without that file or line the reading is 0, so the growth is reported as 0 instead of failing
  // the bench.
  return 0;
}

double Rounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

void StepBesideBackgroundWork(const std::function<void()>& step, const std::function<bool()>& done,
                              BackgroundWait limits, std::string_view what) {
  double waited = 0;
  const auto start = std::chrono::steady_clock::now();
  // The condition is asked before the limits, so one that already holds needs no step, and one met
  // by the last permitted step still succeeds.
  while (!done()) {
    if (BackgroundTask::Running() == 0) waited += Driver::FRAME;
    if (waited > limits.patience) throw DriveError("Stuck waiting for {}, after {} s of frames.", what, waited);
    // Looked at only between steps, so this limit cannot cut short a step that itself blocks.
    if (std::chrono::steady_clock::now() - start > limits.wallLimit)
      throw DriveError("Stuck waiting for {}: the work beside the frames did not end in {} s of wall time.", what,
                       std::chrono::duration<double>(limits.wallLimit).count());
    step();
  }
}

Json MeasureEEGArchive(const DriverOptions& options, int recordingCount) {
  DriverOptions free = options;
  free.waitForBackgroundWork = false;
  Driver driver(free);
  BeSignedIn(driver);

  const Path folder = EEGRecorder::GetSavePath();
  // A fixed seed gives each run the same recordings, which keeps the figures comparable.
  Random random(1);
  std::uintmax_t bytes = 0;
  for (int i = 0; i < recordingCount; ++i) {
    const std::string recording = Recording(random);
    bytes += recording.size();
    if (!WriteFileAtomically(folder / fmt::format("Task_{:03}.csv", i), recording))
      throw DriveError("The recordings could not be written.");
  }

  const double before = ResidentMb();
  double packRssGrowth = 0;
  std::vector<double> frames;
  bool packed = false;
  // Added after the sign-in and the writing of the recordings, so their frames stay out of the
  // figures.
  driver.e_OnFrame.Add(driver, [&](double seconds) { frames.push_back(seconds); });
  const auto start = std::chrono::steady_clock::now();
  double packSeconds = 0;
  SessionManager::instance->CreateEEGZipFile([&](const Status& outcome) {
    if (!outcome) throw DriveError("The recordings were not packed: {}", outcome.error());
    // Taken before the upload is asked for, so "packMs" leaves out the sending.
    packSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    packed = true;
    AccountManager::instance->UploadEEGZipFiles();
  });
  const Path archive = LocalDataSystem::GetEEGArchivePath(SignedInEmail());
  // The packing goes at the machine's pace beside the frames, so only frames without it count towards the patience: a
  // busy machine makes the wait longer, not a failure.
  try {
    StepBesideBackgroundWork(
        [&] {
          // Samples stop once the packing is done, and a peak between two steps goes unseen.
          // Starting from 0, the growth is never negative.
          if (!packed) packRssGrowth = std::max(packRssGrowth, ResidentMb() - before);
          driver.Step();
        },
        [&] { return packed && !FileExists(archive); }, PATIENCE, "the recordings to be packed and sent");
  } catch (const DriveError& error) {
    // The wait has no driver to describe the screen with, so that part is added here.
    throw DriveError("{} The screen shows: {}", error.what(), driver.DescribeScreen());
  }
  // A vanished archive does not prove delivery, so the server is asked too.
  if (driver.server().HoldingsOf(SignedInEmail())->files.empty()) throw DriveError("The archive did not arrive.");

  std::ranges::sort(frames);
  // The frames are in ascending order: of 500, the 99th percentile is at index 494 (0.99 * 499,
  // cut down), and the last is the slowest.
  return {{"recordingsMb", Rounded(static_cast<double>(bytes) / (1 << 20))},
          {"packMs", Rounded(packSeconds * 1000)},
          {"frameP99Ms", Rounded(frames[static_cast<size_t>(0.99 * static_cast<double>(frames.size() - 1))] * 1000)},
          {"frameMaxMs", Rounded(frames.back() * 1000)},
          {"packRssGrowthMb", Rounded(packRssGrowth)}};
}

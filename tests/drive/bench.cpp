// The verb `bench`: draws each scene in play and times its frames.
#include <sys/resource.h>

#include <chrono>

#include "foundation/scenes/scene_loader.h"
#include "platform/strings.h"
#include "tests/drive/display.h"
#include "tests/drive/eeg_archive_bench.h"
#include "tests/drive/module_save_bench.h"
#include "tests/drive/registry.h"

namespace {

// In the app a scene's pictures are made, and its shaders compiled, behind the loading overlay.
constexpr int WARM_UP_DRAWS = 3;

// In seconds.
struct Samples {
  // Each measured frame adds one entry to both. An entry in frame is the logic time of that frame
  // plus its drawing.
  std::vector<double> logic, frame;
};

// Sorts its own copy and rounds the rank down: of 200 samples, a share of 0.99 gives 0.99 * 199 =
// 197.01, so index 197. The result is in milliseconds with two decimals: 0.0123456 s becomes
// 12.35. The list must not be empty, as size() - 1 would wrap around.
double PercentileMs(std::vector<double> seconds, double share) {
  std::ranges::sort(seconds);
  return std::round(seconds[static_cast<size_t>(share * static_cast<double>(seconds.size() - 1))] * 1e5) / 100;
}

// Plays one bench scene in an app of its own. The play decides through Driver::Measure which
// frames count, and the two listeners below do the collecting.
void Sample(const std::function<void(Driver&)>& play, const DriverOptions& options, Display& display,
            std::map<std::string, Samples>& byScene) {
  Driver driver(options);
  Samples* samples = nullptr;
  driver.e_OnMeasuring.Add(driver, [&](bool measuring) {
    // The last scene loaded when measuring starts gives the key, so plays that measure a scene of
    // the same name add to the same samples. A std::map keeps its entries in place, so the pointer
    // stays good as others are added.
    samples = measuring ? &byScene[driver.engine().scenes().back()->name] : nullptr;
    for (int i = 0; measuring && i < WARM_UP_DRAWS; ++i) display.Draw();
  });
  driver.e_OnFrame.Add(driver, [&](double logic) {
    // Outside a measured stretch nothing is drawn, which keeps the way to the scene quick.
    if (!samples) return;
    const auto start = std::chrono::steady_clock::now();
    display.Draw();
    samples->logic.push_back(logic);
    samples->frame.push_back(logic + std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  play(driver);
}

void RunBench(const CommandLine& line, const DriverOptions& options) {
  Display display(options.size);
  std::map<std::string, Samples> byScene;
  for (const auto& [name, play] : BenchScene::All()) {
    if (!Contains(name, line.Text("--only").value_or(""))) continue;
    DriverOptions ownOptions = options;
    // A folder for each play keeps one play's saved data out of the next.
    if (options.dataFolder) ownOptions.dataFolder = *options.dataFolder / name;
    Sample(play, ownOptions, display, byScene);
  }

  Json scenes = Json::object();
  for (const auto& [scene, samples] : byScene) {
    // The entry is made as soon as measuring starts, so it can be empty if no frame followed.
    // PercentileMs could not take that.
    if (samples.frame.empty()) throw DriveError("No frame of {} was measured.", scene);
    scenes[scene] = {{"logicP99Ms", PercentileMs(samples.logic, 0.99)},
                     {"frameP50Ms", PercentileMs(samples.frame, 0.5)},
                     {"frameP99Ms", PercentileMs(samples.frame, 0.99)}};
    fmt::print("{:<28}{:>6} frames  {}\n", scene, samples.frame.size(), DumpJson(scenes[scene]));
  }
  const double moduleSaveMs = std::round(MeasureModuleSaveMs() * 100) / 100;
  // Taken after the scenes and the module save, so the peak covers both. Linux counts ru_maxrss in
  // units of 1024 bytes, so 204800 is reported as 200.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // After the peak is taken, which the recordings written for it would raise.
  DriverOptions archiveOptions = options;
  if (options.dataFolder) archiveOptions.dataFolder = *options.dataFolder / "eeg_archive";
  Json figures = {{"scenes", scenes}, {"moduleSaveMs", moduleSaveMs}, {"peakRssMb", usage.ru_maxrss / 1024}};
  if (Contains("EEG archive", line.Text("--only").value_or(""))) {
    figures["eegArchive"] = MeasureEEGArchive(archiveOptions);
    fmt::print("{:<28}{}\n", "EEG archive", DumpJson(figures["eegArchive"]));
  }
  fmt::print("{}\n", DumpJson(figures));
}

const Verb BENCH("bench", {"[--size WxH] [--only TEXT]", RunBench});

}  // namespace

/*
 * Times how long a module full of training records takes to save. It fills the module with random
 * records, saves the same data several times over in an engine of its own, and returns the middle
 * time, so that one slow write does not spoil the figure.
 */
#include "tests/drive/module_save_bench.h"

#include <algorithm>

#include "data/records/brain_training_module_data.h"
#include "data/store/local_data_system.h"
#include "tests/support/test_engine.h"

namespace {

constexpr size_t MENTAL_STATE_BYTES = 9 * 1024;
constexpr int VALUES_PER_SECOND = 6;
// Odd, so that the sorted times have one in the middle: index 9 / 2 = 4.
constexpr int RUNS = 9;

// Random readings, which compress no better than real ones.
std::string MentalState(Random& random) {
  std::string text;
  // Counting from 1 puts the bar after every sixth value. The size is checked before a value is
  // added, so the text ends slightly over the limit.
  for (int value = 1; text.size() < MENTAL_STATE_BYTES; ++value)
    text += fmt::format("{:.7g}{}", 100 * random.Value(), value % VALUES_PER_SECOND ? ',' : '|');
  return text;
}

void Fill(BrainTrainingModuleData& module, int recordCount, Random& random) {
  module.SetActivityProgresses();
  for (int i = 0; i < recordCount; ++i) {
    const SessionRecord::Summary summary{.mentalState = MentalState(random)};
    // Odd indexes make games and even ones rides, so 168 records are 84 of each.
    if (i % 2)
      module.AddBrainTrainingSessionToHistory(
          std::make_shared<BrainTrainingSessionRecord>(summary, BrainTrainingSessionRecord::Game{}));
    else
      module.AddCyclingSessionToHistory(
          std::make_shared<PhysicalTrainingSessionRecord>(summary, PhysicalTrainingSessionRecord::Ride{}, 0.f));
  }
}

}  // namespace

double MeasureModuleSaveMs(int recordCount) {
  TestEngine world;
  world.root.Add<LocalDataSystem>("Bench");
  BrainTrainingModuleData module;
  Fill(module, recordCount, world.engine.random);

  const SystemClock wall;
  std::array<double, RUNS> milliseconds{};
  for (double& taken : milliseconds) {
    const double start = wall.Monotonic();
    module.SaveToLocal();
    taken = (wall.Monotonic() - start) * 1000;
  }
  // A save that quietly wrote nothing would look very fast, so the file must be there before the
  // time counts.
  if (!LocalDataSystem::CheckExistingSavedData(module.GetSavedDataType(), true)) Panic("The module was not saved.");
  std::ranges::sort(milliseconds);
  return milliseconds[RUNS / 2];
}

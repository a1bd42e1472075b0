// How long it takes to save the module data of someone who trains every day.
#pragma once

// Two weeks of one session a day: six games and six rides.
inline constexpr int BENCH_RECORD_COUNT = 168;

// The median time of a save in milliseconds, the write to disk included. It runs an engine of its own in a temporary
// folder, so no other may be running.
double MeasureModuleSaveMs(int recordCount = BENCH_RECORD_COUNT);

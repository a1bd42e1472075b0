/*
 * Turns sample counts into a whole percentage, rounded down: 60 seconds with 40 usable samples, 30
 * of them attentive, give 75.
 */
#include "training/activity/brain_score.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr double MIN_VALID_SAMPLES_PER_SECOND = 0.3;

}  // namespace

int BrainScore(int secondsPlayed, int validSamples, int attentiveSamples) {
  // With no samples this returns too, which keeps the division below from a zero.
  if (validSamples <= MIN_VALID_SAMPLES_PER_SECOND * secondsPlayed) return 0;
  return static_cast<int>(std::clamp<int64_t>(int64_t{attentiveSamples} * 100 / validSamples, 0, 100));
}

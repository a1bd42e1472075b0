/*
 * Draws readings from a simulated rider built with 7 and checks their range, average and spread.
 */
#include "standins/plugin/simulated_rider.h"

#include <gtest/gtest.h>

namespace standins {
namespace {

TEST(SimulatedRider, LeftAlonePedalsAtTheUsualPaceAndIsAttentiveMostOfTheTime) {
  constexpr int SECONDS = 600;
  constexpr float STRICTEST_FIRST_THRESHOLD = 0.63f;
  SimulatedRider rider(7);
  int attentive = 0;
  float cadenceSum = 0;
  for (int second = 0; second < SECONDS; ++second) {
    const float attention = rider.NextBrain({}).attention;
    ASSERT_TRUE(attention >= 0 && attention <= 1) << attention;
    attentive += attention >= STRICTEST_FIRST_THRESHOLD;
    cadenceSum += rider.NextRide({}).cadence;
  }
  // More than 480 of the 600 readings must reach 0.63 but not all of them, so a rider who never
  // loses attention fails as well.
  EXPECT_GT(attentive, SECONDS * 0.8);
  EXPECT_LT(attentive, SECONDS);
  EXPECT_NEAR(cadenceSum / SECONDS, 75, 1);
}

TEST(SimulatedRider, ALooseElectrodeShowsInItsImpedance) {
  const FitReading fit = SimulatedRider(7).NextFit({.contact = {true, false, true, true}});
  // Channel 1 has no contact: the other channels must lie within the range, and this one must lie
  // outside it.
  for (int channel = 0; channel < EEG_CHANNELS; ++channel)
    EXPECT_EQ(fit.impedance[channel] >= 100'000 && fit.impedance[channel] <= 800'000, channel != 1);
}

}  // namespace
}  // namespace standins

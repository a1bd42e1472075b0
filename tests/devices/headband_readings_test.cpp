/*
 * Sends reports in through the bridge's proxy and reads them back from the readings that listen to
 * it. A report takes effect within the call, so no engine or clock is needed. The tests settle
 * which reports are taken, how they are laid out, what stays after a damaged one and what an index
 * out of range returns.
 */
#include "devices/managers/headband_readings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "devices/bridge/qhx_eeg.h"

namespace {

using Floats = std::vector<float>;
using Ints = std::vector<int>;

// Reports go in where the plug-in puts them, so they pass the bridge's checks too.
class HeadbandReports : public testing::Test {
 protected:
  HeadbandReports() { readings.ListenTo(bridge); }

  QHX_EEG bridge{nullptr};
  EEGDelegateInterface& band = bridge.HeadbandProxy();
  HeadbandReadings readings;
};

TEST_F(HeadbandReports, AttentionIsCappedAtOneAndKeptWhenNotFinite) {
  struct Case {
    float reported, read;
  };
  // The order matters: the last two cases must keep the 0.4 of the case before them.
  for (const auto c : {Case{1.7f, 1}, {-0.2f, -0.2f}, {0.4f, 0.4f}, {NAN, 0.4f}, {INFINITY, 0.4f}}) {
    band.EEG_GetAttention(c.reported);
    EXPECT_EQ(readings.GetAttention(), c.read) << c.reported;
  }
}

TEST_F(HeadbandReports, BandPowersFillTheGridChannelAfterChannel) {
  Floats values(36);
  std::iota(values.begin(), values.end(), 100.f);
  band.EEG_GetABDT(std::span(values).first(20));
  band.EEG_GetABDTRaw(values);
  band.EEG_GetABDTRaw(Floats(35, 1));
  // Channels follow one another, with five bands each here and nine in the raw grid: 1 * 5 + 2 = 7
  // gives 107, and 3 * 9 + 8 = 35 gives 135. The report of 35 values has been dropped whole.
  EXPECT_EQ(readings.GetFrequencyBand(1, 2), 107);
  EXPECT_EQ(readings.GetRawFrequencyBand(3, 8), 135);
  for (const auto& [channel, index] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 5}})
    EXPECT_EQ(readings.GetFrequencyBand(channel, index), 0);
}

TEST_F(HeadbandReports, DamagedArraysLeaveTheLastGoodValues) {
  band.EEG_GetAccXYZ(Floats{1, 2, 3, 4, 5, 6, 7, 8, 9});
  // A report of three replaces only the first three of the nine values, so index 1 becomes 20 and
  // index 8 stays 9.
  band.EEG_GetAccXYZ(Floats{10, 20, 30});
  band.EEG_GetImpedance(Floats{1, 2, 3, 4});
  band.EEG_ChannelStatus(std::array{true, false, true, true});
  band.GetSPO2AndHeartRate(Ints{97, 80, 1});

  // A wrong length or one value that is not finite rejects the whole report.
  band.EEG_GetAccXYZ(Floats{0, 0});
  band.EEG_GetAccXYZ(Floats{0, NAN, 0});
  band.EEG_GetImpedance(Floats{0, 0, 0});
  band.EEG_ChannelStatus(std::array{false, false});
  band.GetSPO2AndHeartRate(Ints{0, 0});

  EXPECT_EQ(readings.GetAccel(1), 20);
  EXPECT_EQ(readings.GetAccel(8), 9);
  EXPECT_EQ(readings.GetEEGImpedance(), (std::array{1.f, 2.f, 3.f, 4.f}));
  EXPECT_TRUE(readings.GetChannelStatus(0));
  EXPECT_EQ(readings.GetHeartRate(), 80);
  for (const int index : {-1, 9}) {
    EXPECT_EQ(readings.GetAccel(index), 999);
    EXPECT_FALSE(readings.GetChannelStatus(index));
  }
}

TEST_F(HeadbandReports, TheLongPulseReportHoldsItsValuesLast) {
  // In the short report above, the pulse comes second; in this one of five values, oxygen and
  // pulse are the last two.
  band.GetSPO2AndHeartRate(Ints{5, 6, 0, 96, 71});
  EXPECT_EQ(readings.GetSPO2(), 96);
  EXPECT_EQ(readings.GetHeartRate(), 71);
  EXPECT_FALSE(readings.GetPPGStatus());
}

TEST_F(HeadbandReports, TheBatteryMovesInStepsOfThree) {
  EXPECT_EQ(readings.GetConnectedKBBatteryFloat(), 0);
  struct Case {
    const char* text;
    float percent;
  };
  // Each case builds on the one before: after 57, a report of 55 changes nothing, while 54 is
  // three away and counts. Unreadable texts keep the last value.
  for (const auto c : {Case{"98>1", 100}, {"57>1", 57}, {"55>1", 57}, {" 54 >1", 54}, {"low>1", 54}, {"", 54}}) {
    band.EEG_GetBattery(c.text);
    EXPECT_EQ(readings.GetConnectedKBBatteryFloat(), c.percent) << c.text;
  }
}

TEST_F(HeadbandReports, AUsableSignalNeedsTwoContactsAndTheBandUpright) {
  struct Case {
    std::array<bool, 4> contact;
    float upward;
    bool ready, goodLink, usable;
  };
  // Zero upward still counts as upright, as the first case shows. Each of the others breaks just
  // one condition.
  for (const auto& c : {Case{{true, false, false, true}, 0, true, true, true},
                        {{true, false, false, false}, 9, true, true, false},
                        {{true, true, true, true}, -1, true, true, false},
                        {{true, true, true, true}, 9, false, true, false},
                        {{true, true, true, true}, 9, true, false, false}}) {
    band.EEG_ChannelStatus(c.contact);
    band.EEG_GetAccXYZ(Floats{0, c.upward, 0});
    band.EEG_GetSignalReadyStatus(c.ready);
    band.EEG_GetConnectionStatus(c.goodLink);
    EXPECT_EQ(readings.HasUsableSignal(), c.usable);
  }
}

}  // namespace

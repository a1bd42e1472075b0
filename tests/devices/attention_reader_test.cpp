/*
 * Feeds chosen attention values through a simulated headband and checks what the reader makes of
 * them: a row of bars, an average, a focus state and ripples. BeginReading() sets the threshold
 * and the height of the bars, Attend() brings in one value, and FilledBars() reads the row back.
 */
#include "devices/attention/attention_reader.h"

#include <gmock/gmock.h>

#include "devices/attention/attention_scene.h"
#include "devices/attention/ripple_animation_manager.h"
#include "devices/running_activity.h"
#include "foundation/startup/application_manager.h"
#include "tests/devices/device_rig.h"

namespace {

using namespace standins;
using testing::ElementsAre;

class AttentionReader : public testing::Test, public DeviceRig {
 protected:
  void BeginReading() {
    reader.InitializeBars(0.5f, 80);
    reader.Stop();
    reader.Begin();
  }

  // Lets the band send one packet with that attention.
  void Attend(float value) {
    Steer(&DeviceControls::attention, value);
    // The comparison is exact, and it already holds if the band reports this value before the new
    // packet comes, so consecutive calls need different values. The extra step lets the reader
    // take the value in.
    ASSERT_TRUE(RunUntil([&] { return band().GetAttention() == value; }));
    Step();
  }

  // From left to right.
  std::vector<float> FilledBars() {
    std::vector<float> values;
    // A negative value marks an empty bar, while 0 is a real reading and counts as filled.
    for (const auto* bar : reader.node().GetAllInChildren<VudozIderAttentionBarUI>())
      if (bar->GetValue() >= 0) values.push_back(bar->GetValue());
    return values;
  }

  VudoziderAttentionReader& reader = AddAttentionStrip(root);
};

TEST_F(AttentionReader, KeepsTheLastTenValuesOldestFirst) {
  ASSERT_TRUE(Stream());
  BeginReading();
  for (int i = 1; i <= 12; ++i) Attend(i / 16.f);
  const auto bars = FilledBars();
  ASSERT_EQ(bars.size(), 10u);
  EXPECT_TRUE(std::ranges::is_sorted(bars));
  // Of the values 1/16 to 12/16, those from 3/16 on are left, and the mean of 3 to 12 is 7.5.
  EXPECT_FLOAT_EQ(reader.GetAverageAttention(), 7.5f / 16);

  // The newest value is 12/16 = 0.75 on a bar 80 high: 0.5 * 80 = 40 lies below the threshold and
  // 0.25 * 80 = 20 above it.
  const auto& last = reader.node().children().back()->Get<VudozIderAttentionBarUI>()->ui;
  EXPECT_EQ(last.belowThreshold.rect.size.y, 40);
  EXPECT_EQ(last.aboveThreshold.rect.size.y, 20);
  EXPECT_EQ(last.offset.rect.position.y, -40);
}

TEST_F(AttentionReader, TheFirstThresholdDecidesFocusAndHalvesRoundToEven) {
  ASSERT_TRUE(Stream());
  EXPECT_FALSE(reader.IsFocused());
  BeginReading();
  // Must not move the focus threshold from 0.5 to 0.1, or 0.375 would count as focused. Exactly
  // 0.5 does count. The shown values round 12.5 down to 12 and 37.5 up to 38.
  reader.InitializeBars(0.1f, 70);
  struct Case {
    float attention, shown;
    bool focused;
  };
  for (const auto c : {Case{0.125f, 12, false}, {0.375f, 38, false}, {0.5f, 50, true}, {-0.25f, 0, false}}) {
    Attend(c.attention);
    EXPECT_EQ(reader.AttentionBarsValue(), c.shown);
    EXPECT_EQ(reader.IsFocused(), c.focused) << c.attention;
  }
}

TEST_F(AttentionReader, FreezesOutOfPlayAndReadsZeroWhileTheBandIsAway) {
  bool inPlay = true;
  root.Add<RunningActivity>(RunningActivity::Kind::Game, [&] { return inPlay; });
  ASSERT_TRUE(Stream());
  BeginReading();
  Attend(0.75f);
  inPlay = false;
  Attend(0.25f);
  Attend(0.625f);
  EXPECT_THAT(FilledBars(), ElementsAre(0.75f));
  inPlay = true;
  // Back in play, the reader takes up the latest value, 0.625; the 0.25 before it is gone for
  // good.
  Step(2);
  EXPECT_THAT(FilledBars(), ElementsAre(0.75f, 0.625f));

  plugin.DropLink(ConnectionType::Headband);
  RunFor(3);
  EXPECT_THAT(FilledBars(), ElementsAre(0.75f, 0));
  EXPECT_FALSE(reader.IsFocused());
}

TEST_F(AttentionReader, HoldsWhileTheSignalIsNotUsable) {
  ASSERT_TRUE(Stream());
  BeginReading();
  Attend(0.75f);
  Steer(&DeviceControls::contact, std::array{true, false, false, false});
  Attend(0.25f);
  Attend(0.125f);
  EXPECT_THAT(FilledBars(), ElementsAre(0.75f));
  EXPECT_EQ(reader.GetAttention(), 0.75f);
  Steer(&DeviceControls::contact, std::array{true, true, true, true});
  Attend(0.5f);
  EXPECT_THAT(FilledBars(), ElementsAre(0.75f, 0.5f));
}

TEST_F(AttentionReader, TheDemoWithoutABandAddsAHalfBarEverySecond) {
  root.Add<ApplicationManager>().isDemo = true;
  BeginReading();
  // Three bars in 2.5 seconds mean that the first comes within the first half second, not after a
  // full one.
  RunFor(2.5);
  reader.Stop();
  RunFor(2);
  EXPECT_THAT(FilledBars(), ElementsAre(0.5f, 0.5f, 0.5f));
}

TEST_F(AttentionReader, ARipplePlaysOnceForEachWholeSecondOfFocus) {
  int played = 0;
  root.AddChild("Ripple").Add<RippleAnimationManager>([&](float t) { played += t == 0; });
  struct Case {
    float focusPoints, needed;
    int played;
  };
  // From 0.9 to 2.5 two whole seconds are passed but one ripple plays. 2.9 is still in the same
  // second, 3 starts the next, and 4.2 lies beyond the 3 points needed, so it adds none.
  for (const auto c : {Case{5, 0, 0}, {0.9f, 3, 0}, {2.5f, 3, 1}, {2.9f, 3, 1}, {3, 3, 2}, {4.2f, 3, 2}}) {
    reader.TryAnimateRipple(c.focusPoints, c.needed);
    EXPECT_EQ(played, c.played) << c.focusPoints;
  }
}

}  // namespace

/*
 * Runs a PlayMeter against a simulated device stream and checks what it counts, adds to the
 * session and puts in the game record. Two captured variables stand for the game's state, so
 * changing them between runs changes what the meter sees.
 */
#include "training/activity/play_meter.h"

#include <gmock/gmock.h>

#include "tests/devices/device_rig.h"
#include "training/session/session_manager.h"

namespace {

TEST(PlayMeter, CountsOnlyWhileInPlayAndFillsTheRecord) {
  DeviceRig rig;
  ASSERT_TRUE(rig.Stream());
  SessionManager& session = rig.root.Add<SessionManager>();
  bool inPlay = true;
  float threshold = 0;
  PlayMeter& meter = rig.root.Add<PlayMeter>([&] { return inPlay; }, [&] { return threshold; });
  ASSERT_TRUE(rig.RunUntil([] { return DeviceRig::band().IsValid(); }));

  meter.StartBrainScoreSampling(&session.GetTask(LocationID::E2FG), "2024-05-01T10:20:30Z");
  meter.StartTimePlayedCounter();
  rig.RunFor(15);
  inPlay = false;
  rig.RunFor(20);
  inPlay = true;
  threshold = 2;
  // Play lasts 15 + 5.2 = 20.2 seconds; the 20 seconds out of play and the 3 after stopping add
  // nothing.
  rig.RunFor(5.2);
  meter.StopTimePlayedCounter();
  meter.StopBrainScoreSampling();
  rig.RunFor(3);

  // The expected score agrees with 15 of about 20 samples, those taken before the threshold rose
  // to 2.
  EXPECT_NEAR(meter.CalculateBrainScore(), 75, 5);
  EXPECT_NEAR(meter.totalFrameCounter, 20, 1);
  EXPECT_NEAR(session.TimeElapsed, 20.2, 0.1);
  const GameRecordPtr record = meter.BuildRecord({}, "2024-05-01T10:20:30Z", "2024-05-01T10:21:10Z");
  EXPECT_EQ(record->GetGame().timeTaken, 20);
  EXPECT_GT(record->GetHeartRate(), 0);
  EXPECT_NE(record->GetSummary().mentalState, "");
  EXPECT_THAT(record->GetAttachedFileFilename(), testing::EndsWith("/Task_2024-05-01T10-20-30Z_1-E2FG.csv"));
  EXPECT_TRUE(FileExists(record->GetAttachedFileFilename()));

  session.isDebugPlay = true;
  meter.StartTimePlayedCounter();
  // In debug play the meter still counts, from zero again, but the session's time stands still.
  rig.RunFor(2);
  EXPECT_NEAR(meter.timePlayed, 2, 0.1);
  EXPECT_NEAR(session.TimeElapsed, 20.2, 0.1);
}

}  // namespace

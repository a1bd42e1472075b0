/*
 * Runs the headband and sensor managers against a simulated plug-in that scans, connects, streams
 * and fails on command. In the first tests the plug-in is moved along with the app's frames, so
 * times can be checked closely. ThreadedDevices lets it work on a thread of its own and ties the
 * two clocks together in Await(). In both, reports reach the app through calls queued for the main
 * loop.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "devices/bridge/qhx_eeg.h"
#include "platform/strings.h"
#include "tests/devices/device_rig.h"

namespace {

using namespace standins;
using testing::ElementsAre;
using testing::IsEmpty;

class DeviceManagers : public testing::Test, public DeviceRig {};

TEST(CallbackReceiver, RunsQueuedCallsInOrderAndDropsOneThatFails) {
  TestEngine test;
  auto& receiver = test.root.Add<CallbackReceiver>();
  std::string order;
  std::thread([&] {
    receiver.RunOnMainLoop([&] { order += 'a'; });
    receiver.RunOnMainLoop([] { throw std::runtime_error("broken report"); });
    // A call queued from inside a running one must wait for a later frame, so 'b' comes before 'c'
    // although 'c' is queued first. The failing call before it must not stop this one.
    receiver.RunOnMainLoop([&] { receiver.QueueInvoke([&] { order += 'c'; }), order += 'b'; });
  }).join();
  // The thread has been joined, so all three calls are queued by now; none may have run outside a
  // frame.
  EXPECT_EQ(order, "");
  test.Step();
  EXPECT_EQ(order, "ab");
  test.Step(2);
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(test.CountLogged("broken report"), 1);
}

TEST(DeviceServices, WithoutAPluginTheAppRunsWithoutBluetooth) {
  TestEngine test;
  AddDeviceManagers(test.root, nullptr);
  test.RunFor(10);
  EXPECT_FALSE(QHX_Manager::instance->IsBluetoothEnabled());
  EXPECT_THAT(QHX_Manager::instance->GetScannedList(), IsEmpty());
}

TEST_F(DeviceManagers, TheScanListsEachDeviceOnceWhileItIsInReach) {
  for (int frame = 0; frame < 600; ++frame) {
    // Replaces the rig's hook, so it has to move the plug-in itself. The list is checked between
    // the plug-in's work and the app's frame.
    beforeFrame = [&] {
      plugin.AdvanceTo(clock.Monotonic());
      ASSERT_EQ(band().GetScannedList().size(), 2u) << "frame " << frame;
    };
    Step();
  }
  // Must be set before any further frame: the hook from the loop refers to its variable frame,
  // which no longer exists, and it expects two bands although they are about to leave.
  beforeFrame = [this] { plugin.AdvanceTo(clock.Monotonic()); };
  Steer(&DeviceControls::headbandsInReach, false);
  RunFor(6.5);
  EXPECT_THAT(band().GetScannedList(), IsEmpty());
  EXPECT_THAT(sensor().GetScannedList(), ElementsAre(StringPair{SENSOR.Address(), "MAGENE-SIM01"}));
}

TEST_F(DeviceManagers, EachDeviceHearsOnlyOfItsOwnLink) {
  ASSERT_TRUE(Connect(SENSOR));
  RunFor(2);
  EXPECT_EQ(bandEvents.made, 0);
  EXPECT_FALSE(band().IsConnected());
  EXPECT_NEAR(sensor().mageneData.Cadence, 75, 4);

  ASSERT_TRUE(Stream());
  EXPECT_EQ(bandEvents.made, 2);
  EXPECT_TRUE(band().IsValid());

  sensor().SetScanning(false);
  plugin.DropLink(ConnectionType::Sensor);
  Step(2);
  EXPECT_EQ(sensorEvents.broken, 1);
  // A break sets the cadence to 0 but keeps the last speed, and it turns the scan on again, which
  // was switched off above.
  EXPECT_EQ(sensor().mageneData.Cadence, 0);
  EXPECT_GT(sensor().mageneData.Speed, 0);
  EXPECT_TRUE(sensor().IsScanning());
  EXPECT_EQ(bandEvents.broken, 0);

  band().DisconnectKB();
  Step(2);
  EXPECT_EQ(bandEvents.broken, 1);
  EXPECT_FALSE(band().IsValid());
  EXPECT_FALSE(band().GetReceiveEEGState());
}

TEST_F(DeviceManagers, ABandConnectedByItsMacAloneStillReportsItsBreak) {
  ASSERT_TRUE(band().ConnectKB(std::string(HEADBAND.mac), HEADBAND_DEVICE_TYPE));
  ASSERT_TRUE(RunUntil([] { return band().IsConnected(); }));
  plugin.DropLink(ConnectionType::Headband);
  Step(2);
  EXPECT_EQ(bandEvents.broken, 1);
}

TEST_F(DeviceManagers, ASecondAttemptIsRefusedAndTheFirstCanBeCalledOff) {
  ASSERT_TRUE(band().ConnectKB(HEADBAND.Address(), HEADBAND_DEVICE_TYPE));
  Step();
  EXPECT_FALSE(sensor().ConnectMGS(SENSOR.Address(), SENSOR_DEVICE_TYPE));
  EXPECT_EQ(sensor().connectionState, DeviceManager::IDLE);
  EXPECT_EQ(band().GetConnectingKBAddress(), HEADBAND.Address());

  // Calling off a running attempt counts as a failure at once, without a frame in between. The two
  // seconds after it show that a late answer from the plug-in does not bring the link up after
  // all.
  band().DisconnectKB();
  EXPECT_EQ(bandEvents.failed, 1);
  RunFor(2);
  EXPECT_EQ(band().connectionState, DeviceManager::IDLE);
}

TEST_F(DeviceManagers, AnAttemptThatFailsOrIsNeverAnsweredLeavesTheWayFree) {
  for (const auto fault : {&DeviceControls::connectionsToFail, &DeviceControls::connectionsToIgnore}) {
    // The 2 covers one attempt by the band and one by the sensor. With two kinds of fault, each
    // device ends with 2 failures and no break, because no link ever stood.
    Steer(fault, 2);
    EXPECT_FALSE(Connect(HEADBAND));
    EXPECT_FALSE(Connect(SENSOR));
  }
  Step(2);
  for (const LinkEvents& events : {bandEvents, sensorEvents}) {
    EXPECT_EQ(events.failed, 2);
    EXPECT_EQ(events.broken, 0);
  }
  EXPECT_TRUE(Connect(HEADBAND));
  EXPECT_TRUE(Connect(SENSOR));
}

TEST_F(DeviceManagers, ABandThatGoesQuietIsReconnectedWithoutAWord) {
  ASSERT_TRUE(Connect(HEADBAND));
  RunFor(10);
  EXPECT_EQ(CountLogged("KB Anomaly Detected"), 0) << "nothing streams yet";

  int packets = 0;
  band().rawdataGrabbed.Add(listener, [&] { ++packets; });
  band().SetReceiveEEG(true);
  Steer(&DeviceControls::quiet, true);
  // Just under 5 seconds of silence must not be taken for a fault yet. The 15 seconds that follow
  // leave room to notice it, reconnect and stream again without a new SetReceiveEEG().
  RunFor(4.9);
  EXPECT_FALSE(band().FixingAnomaly());
  RunFor(15);
  EXPECT_EQ(CountLogged("KB Anomaly Detected"), 1);
  EXPECT_GT(packets, 10);
  EXPECT_TRUE(band().IsConnected());
  // The same count that Stream() alone leaves in EachDeviceHearsOnlyOfItsOwnLink, so the repair
  // adds no event.
  EXPECT_EQ(bandEvents.made, 2);
  EXPECT_EQ(bandEvents.broken + bandEvents.failed, 0);
}

TEST(QuietReconnect, EndsAsAnOrdinaryBreakWhenItCannotSucceed) {
  struct Case {
    int DeviceControls::* fault;
    double seconds;
  };
  // A refused attempt ends after about 2 seconds, an unanswered one after about 15. The break must
  // come within half a second of that: not yet at 1.5 but by 2.5, or not yet at 14.5 but by 15.5.
  // It counts as a break and not as a failed attempt, since the app itself never asked for this
  // connection.
  for (const auto c : {Case{&DeviceControls::connectionsToFail, 2}, {&DeviceControls::connectionsToIgnore, 15}}) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Stream());
    rig.Steer(&DeviceControls::quiet, true);
    rig.Steer(c.fault, 1);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.band().FixingAnomaly(); }));
    rig.RunFor(c.seconds - 0.5);
    EXPECT_EQ(rig.bandEvents.broken, 0);
    rig.RunFor(1);
    EXPECT_EQ(rig.bandEvents.broken, 1);
    EXPECT_EQ(rig.bandEvents.failed, 0);
    EXPECT_FALSE(rig.band().FixingAnomaly());
    EXPECT_TRUE(rig.Connect(HEADBAND));
  }
}

TEST_F(DeviceManagers, APacketOfTheWrongLengthIsIgnored) {
  ASSERT_TRUE(Stream());
  band().WriteEEGToFile = true;
  EEGDelegateInterface& reports = QHX_EEG::instance->HeadbandProxy();
  // The packet of 1000 values is taken and the one of 999 is dropped whole, so the values stay at
  // 1.5. The file then has 1002 fields; a second packet would add about a thousand.
  for (const auto& packet : {std::vector(1000, 1.5f), std::vector(999, 2.f)}) {
    reports.EEG_GetRawDataFloat(packet);
    reports.EEG_GetFilteredData(packet);
  }
  Step();
  EXPECT_EQ(band().GetRawEEG().front(), 1.5f);
  EXPECT_EQ(band().GetFilteredEEG().front(), 1.5f);
  EXPECT_EQ(Split(*ReadFile(dataFolder.path() / "App/eeg.csv"), ',').size(), 1002u);
}

// The plug-in's thread runs on its own here. Frames keep coming, but the app's clock goes only as far as the plug-in
// has done its work, and the plug-in only a little ahead of the app, so neither a slow frame nor a slow plug-in thread
// can make the other's answer come too late: a busy machine only makes the test take longer.
class ThreadedDevices : public testing::Test, public DeviceRig {
 protected:
  static constexpr double SPEED = 100;

  // The plug-in's thread may wait this long for a core on a loaded machine, but a thread that does no work for longer
  // is stuck, and fails the wait instead of holding it up.
  static constexpr std::chrono::seconds STALL_LIMIT{60};

  ThreadedDevices() : DeviceRig(SPEED) {}

  // Runs frames until the condition holds. It gives up in two ways: after 3000 seconds of the
  // devices' time, or when the plug-in's time has not moved for stallLimit of wall time. The
  // second is needed because a stuck plug-in also stops the app's clock, so the first limit would
  // never be reached.
  testing::AssertionResult Await(const std::function<bool()>& condition,
                                 std::chrono::steady_clock::duration stallLimit = STALL_LIMIT) {
    // In the devices' time, which moves only as far as they have worked.
    constexpr double LIMIT = 3000;
    const double start = clock.Monotonic();
    double done = plugin.TimeDone();
    auto workedAt = std::chrono::steady_clock::now();
    while (!condition()) {
      if (clock.Monotonic() - start >= LIMIT)
        return testing::AssertionFailure() << "not so after " << LIMIT << " s of the devices' time";
      const auto now = std::chrono::steady_clock::now();
      if (plugin.TimeDone() != done) {
        done = plugin.TimeDone();
        workedAt = now;
      } else if (now - workedAt > stallLimit) {
        return testing::AssertionFailure() << "the plug-in's thread did no work for "
                                           << std::chrono::duration_cast<std::chrono::milliseconds>(stallLimit).count()
                                           << " ms of wall time, at " << done << " s of its time";
      }
      // The clock moves on only if the plug-in has already worked through the whole next frame.
      // With the app at 5 s and the plug-in done up to less than 5 s + FRAME, time stands still,
      // but the frame below still runs and takes in queued reports.
      if (clock.Monotonic() + FRAME <= plugin.TimeDone()) clock.Advance(FRAME);
      plugin.AdvanceTo(clock.Monotonic());
      engine.Frame();
      // What a game reads in every frame.
      sum += band().GetAttention() + band().IsValid() + band().GetConnectedKBBatteryFloat() +
             band().GetScannedList().size() + sensor().GetScannedList().size() + sensor().mageneData.Cadence;
      std::this_thread::yield();
    }
    return testing::AssertionSuccess();
  }

  bool ConnectBoth() {
    int packets = 0;
    // The callback refers to the local packets, so it is registered under this local object and
    // not under the fixture's listener, which outlives the call.
    const Object counter;
    band().rawdataGrabbed.Add(counter, [&] { ++packets; });
    if (!band().ConnectKB(HEADBAND.Address(), HEADBAND_DEVICE_TYPE) || !Await([] { return band().IsConnected(); }))
      return false;
    // The sensor is connected only after the band's link is up, since a second attempt is refused
    // while one is running.
    band().SetReceiveEEG(true);
    return sensor().ConnectMGS(SENSOR.Address(), SENSOR_DEVICE_TYPE) &&
           Await([&] { return packets > 3 && sensor().mageneData.Cadence > 0; });
  }

  // Adding the states works as a single check as long as IDLE is 0 and no other state is negative.
  static bool BothIdle() { return band().connectionState + sensor().connectionState == DeviceManager::IDLE; }

  double sum = 0;
};

// A plug-in thread held up in its work stops the devices' time, so only the wall clock can end the wait.
TEST_F(ThreadedDevices, AWaitForAStuckPluginThreadFailsInsteadOfHanging) {
  ASSERT_TRUE(Await([] { return !sensor().GetScannedList().empty(); }));
  std::promise<void> release;
  // Keeps the plug-in busy inside Steer() until the promise is set, so its time stops while the
  // app's frames go on.
  std::thread holder([&] { plugin.Steer([&](DeviceControls&) { release.get_future().wait(); }); });
  const auto start = std::chrono::steady_clock::now();
  const testing::AssertionResult waited = Await([] { return false; }, std::chrono::milliseconds(300));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Has to come before join(), which would otherwise wait forever, and both before the checks:
  // leaving the test with the thread still joinable would end the whole program.
  release.set_value();
  holder.join();
  EXPECT_FALSE(waited);
  EXPECT_THAT(waited.message(), testing::HasSubstr("did no work for 300 ms of wall time"));
  EXPECT_LT(seconds, 60) << "the wait ended only with the devices' own limit";
}

TEST_F(ThreadedDevices, ConnectStreamBreakFailRepairAndLoseBluetooth) {
  ASSERT_TRUE(Await([] { return band().IsInitCompleted() && !sensor().GetScannedList().empty(); }));
  ASSERT_TRUE(ConnectBoth());
  plugin.DropLink(ConnectionType::Headband);
  plugin.DropLink(ConnectionType::Sensor);
  ASSERT_TRUE(Await(BothIdle));

  // One failure for the band's attempt and one for the sensor's.
  Steer(&DeviceControls::connectionsToFail, 2);
  ASSERT_TRUE(band().ConnectKB(HEADBAND.Address(), HEADBAND_DEVICE_TYPE));
  ASSERT_TRUE(Await([&] { return bandEvents.failed == 1; }));
  ASSERT_TRUE(sensor().ConnectMGS(SENSOR.Address(), SENSOR_DEVICE_TYPE));
  ASSERT_TRUE(Await([&] { return sensorEvents.failed == 1; }));

  ASSERT_TRUE(ConnectBoth());
  Steer(&DeviceControls::quiet, true);
  // Two waits are needed: the repair has not begun yet, so waiting for its end alone would succeed
  // at once.
  ASSERT_TRUE(Await([] { return band().FixingAnomaly(); }));
  ASSERT_TRUE(Await([] { return !band().FixingAnomaly(); }));
  EXPECT_TRUE(band().IsConnected());
  // This is the break from DropLink() above; the quiet repair adds none.
  EXPECT_EQ(bandEvents.broken, 1);

  std::thread::id toldOn;
  band().bluetoothTurnedOffCallback.Add(listener, [&] { toldOn = std::this_thread::get_id(); });
  plugin.SetBluetooth(false);
  ASSERT_TRUE(Await(BothIdle));
  // The callback has to run on the app's thread, although the news comes from the plug-in's.
  EXPECT_EQ(toldOn, std::this_thread::get_id());

  // The app then quits in the middle of both streams.
  plugin.SetBluetooth(true);
  ASSERT_TRUE(Await([] { return band().IsBluetoothEnabled(); }));
  ASSERT_TRUE(ConnectBoth());
}

}  // namespace

/*
 * Plays whole bicycle rides through the city and checks the pace, the pauses, the panels, the maps
 * and the records that are kept and uploaded. RideTest owns a Driver: a test opens the city with a
 * RideSetup, sets off, feeds the simulated devices or taps the screen, lets simulated time run and
 * then reads the screen, the scene's objects or the server. The helpers that reach the bicycle and
 * the ride need an open city scene, so opening the city or restarting in explorer mode comes
 * before them. SeededRides at the end uses a Driver of its own and leaves the traffic on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "city/bicycle/bicycle.h"
#include "city/bicycle/bicycle_animator.h"
#include "city/bicycle/bicycle_camera.h"
#include "city/hud/cyclist_status_ui.h"
#include "city/hud/direction_controller_ui.h"
#include "city/hud/hud_menu.h"
#include "city/maps/expanded_map.h"
#include "city/maps/minimap.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/interactable_location.h"
#include "city/ride/physical_training_activity.h"
#include "city/traffic/object_distance_behavior.h"
#include "city/traffic/traffic_scene.h"
#include "data/accounts/account_manager.h"
#include "devices/managers/mgs_manager.h"
#include "engine/spatial/mesh_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "foundation/pool/object_pool_handler.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "foundation/util/system_helper.h"
#include "tests/city/traffic_watch.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/hub_steps.h"
#include "tests/drive/ride_steps.h"
#include "tests/drive/session_steps.h"
#include "tests/support/sample_records.h"
#include "training/session/session_manager.h"

namespace {

using enum LocationID;
using standins::DeviceControls;

constexpr float SEGMENT = RoadNetwork::SEGMENT_LENGTH;

class RideTest : public testing::Test {
 protected:
  // The streets are left empty unless a test is about the traffic, so that no car holds the rider up.
  void Open(const RideSetup& setup) {
    OpenCity(driver, setup);
    scene().Find("Traffic")->SetActive(false);
  }
  void OpenAndSetOff(const RideSetup& setup = {.from = B1SL, .to = C2BE}) {
    Open(setup);
    SetOff(driver);
  }

  // Leaves 1.2 s after the change so that the bicycle has settled to the new pace before a test
  // measures it.
  void Pedal(float cadence) {
    Steer(driver, &DeviceControls::cadence, cadence);
    driver.RunFor(1.2);
  }
  // Adds up the steps frame by frame, so a curve counts with its full length and a movement back
  // counts as well. The result is a path length, not the distance between start and end.
  float MetresIn(double seconds) {
    float metres = 0;
    for (int frame = 0; frame < seconds / Driver::FRAME; ++frame) {
      const Vec3 before = Position();
      driver.Step();
      metres += glm::distance(before, Position());
    }
    return metres;
  }
  std::vector<Json> Uploaded() {
    driver.RunFor(3);
    return driver.server().HoldingsOf(TestAccount().email)->tasks;
  }
  std::string TextOf(const char* path) const { return driver.Find(path)->Get<Label>()->text; }

  static Vec3 Position() { return TheBicycle().transform().Position(); }
  static Node& scene() { return TheBicycle().node().scene().root(); }
  static PhysicalTrainingActivity& ride() { return *PhysicalTrainingActivity::instance; }
  static CityNavigationManager& city() { return *CityNavigationManager::instance; }
  static SessionManager& session() { return *SessionManager::instance; }

  Driver driver;
};

TEST(RideTexts, TheClockAndTheDistanceAreWrittenAsTheHudShowsThem) {
  // Seconds are cut, not rounded, and the hours run on past two digits: 360000 s is 100 hours.
  for (auto [seconds, text] : {std::pair{59.9f, "00: 00: 59"}, {3725.f, "01: 02: 05"}, {360000.f, "100: 00: 00"}})
    EXPECT_EQ(SessionClockText(seconds), text);
  // Metres are cut as well (999.9 gives 999), but kilometres are rounded to one decimal and lose a
  // trailing zero: 1000 gives 1, and 1350 gives 1.4.
  for (const auto& [metres, text] : {std::pair{999.9f, DistanceText{"999", "m"}},
                                     {1000.f, {"1", "Km"}},
                                     {1250.f, {"1.2", "Km"}},
                                     {1350.f, {"1.4", "Km"}}})
    EXPECT_EQ(DistanceText::Of(metres), text) << metres;
}

TEST_F(RideTest, ARideEndsAtItsDestinationInOneRecordOnTheServer) {
  Steer(driver, &DeviceControls::cadence, 180.f);
  Open({.from = D1SS, .to = A2SR});
  const RoadNetwork network = *RoadNetwork::Derive(*CityPlan::Load(), Lane::Left);
  const int segments = static_cast<int>(network.Route(network.arrivals.at(D1SS), A2SR)->size());
  driver.WaitToSee("TaskList/OK");
  EXPECT_EQ(TheBicycle().curPath, city().FindLocation(D1SS)->GetLocationPath());
  EXPECT_FLOAT_EQ(ride().GetDistanceLeftInMeters(), segments * SEGMENT);
  int junctions = 0;
  city().e_OnBicyclePassIntersection.Add(driver, [&] { ++junctions; });

  SetOff(driver);
  RideToDestination(driver);
  // The ride has ended on arrival; ending it again must not make a second record.
  ride().EndActivity();
  EXPECT_TRUE(driver.SeesText("You have reached Fruit Stall."));
  EXPECT_FALSE(driver.Sees("Pause") || driver.Sees("Minimap") || driver.Sees("Status"));
  EXPECT_EQ(TheBicycle().camera->loadSceneButton->sceneToLoad, SCENE::A2SR_FruitStall);
  EXPECT_GT(junctions, 1);
  EXPECT_EQ(ride().CorrectDirectionsSelected, junctions);

  const std::vector<Json> records = Uploaded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["cyclingScore"], 100);
  EXPECT_EQ(records[0]["isPassed"], true);
  EXPECT_EQ(records[0]["averageCadence"], 180);
  // The expected time is the route at 0.6 segments a second plus a minute, in whole seconds. For
  // 100 segments that is 166.7 + 60 = 226.7, stored as 226, which lies within 0.6 of the 226.2
  // worked out here.
  EXPECT_NEAR(records[0]["expectedTimeTakenInSeconds"].get<int>(), segments / 0.6 + 59.5, 0.6);
  EXPECT_NEAR(records[0]["distanceTravelledInMeters"].get<int>(), segments * SEGMENT, segments * SEGMENT * 0.04);
  const RideRecordPtr kept = session().GetPhysicalTrainingSessionsToday().at(0);
  EXPECT_EQ(kept->GetUploadStatus(), SavedData::UploadStatus::Uploaded);
  EXPECT_THAT(kept->GetAttachedFileFilename(), testing::ContainsRegex("/Cycling_[0-9-]{10}T[0-9-]{8}Z\\.csv$"));
  EXPECT_TRUE(std::filesystem::exists(kept->GetAttachedFileFilename()));
  EXPECT_EQ(session().GetAllTimeAveragePedalRate(), 180);
  EXPECT_EQ(session().GetAllTimeCyclingDurationDashboard(), kept->GetTimeTakenInSeconds());
  EXPECT_TRUE(session().IsCurrentTaskLocation(A2SR));
}

TEST_F(RideTest, ARideThatTakesLongerThanExpectedIsNotPassed) {
  OpenAndSetOff({.from = A1SR, .to = D1SS});
  // One junction must be passed first, since the score comes from the directions chosen there and
  // would be 0 without any.
  driver.WaitFor("a junction", [] { return ride().DirectionsSelected > 0; }, 120);
  Pedal(0);
  // Waits the time planned for the rest of the route and the extra minute on top. With the time
  // already ridden, the ride is then over its limit, and the score of 100 shows that only the time
  // fails it.
  driver.RunFor(ride().GetDistanceLeftInMeters() / SEGMENT / 0.6 + 60);
  TheBicycle().TeleportToCurrentTaskLocation();
  const std::vector<Json> records = Uploaded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["cyclingScore"], 100);
  EXPECT_EQ(records[0]["isPassed"], false);
}

TEST_F(RideTest, ARideThatBeginsAtItsDestinationArrivesAtOnceWithOneWholeRecord) {
  Open({.from = C1BE, .to = C1BE});
  EXPECT_TRUE(driver.Sees("LocationPrompt"));
  EXPECT_FALSE(driver.Sees("TaskList"));
  EXPECT_EQ(MetresIn(2), 0);
  const std::vector<Json> records = Uploaded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["dateTimePlayed"], records[0]["dateTimeCompleted"]);
  EXPECT_EQ(records[0]["expectedTimeTakenInSeconds"], 60);
  EXPECT_EQ(records[0]["cyclingScore"], 0);
}

TEST_F(RideTest, WithoutATaskTheRideLeadsHomeAndTheDoorToTheHub) {
  Steer(driver, &DeviceControls::cadence, 400.f);
  OpenAndSetOff({.withPlan = false});
  RideToDestination(driver);
  EXPECT_TRUE(driver.SeesText("You have reached Tamsel Centre."));
  driver.RunFor(3);
  const InteractableLocation::Setup& home = city().FindLocation(TAMSELCENTER)->setup;
  const Transform& camera = TheBicycle().camera->transform();
  EXPECT_LT(glm::distance(camera.Position(), home.camAnchorPoint.Position()), 0.01f);
  EXPECT_GT(glm::dot(camera.Forward(), glm::normalize(home.focusPoint.Position() - camera.Position())), 0.9999f);

  driver.Tap("Ride_Enter");
  // The camera goes to the entrance first and the scene switch begins only afterwards, so at 2.8 s
  // the one must be finished and the other not yet started.
  driver.RunFor(2.8);
  EXPECT_LT(glm::distance(camera.Position(), home.entranceAnchorPoint.Position()), 0.01f);
  EXPECT_FALSE(SceneLoader::instance->IsSwitching());
  driver.WaitForScene(SCENE::TamselCenter, 5);
}

TEST_F(RideTest, ThePaceFollowsTheSensorOnlyWhileItIsConnected) {
  OpenAndSetOff();
  // A cadence of 6 counts as standing; from 7 the pace is cadence / 120 segments a second, so 60
  // gives 0.5 and 180 gives 1.5. The tolerance shrinks with the pace, so at 6 no movement at all
  // is accepted.
  for (auto [cadence, segmentsPerSecond] : {std::pair{6.f, 0.f}, {7.f, 7 / 120.f}, {60.f, 0.5f}, {180.f, 1.5f}}) {
    Pedal(cadence);
    EXPECT_NEAR(MetresIn(3) / 3, segmentsPerSecond * SEGMENT, segmentsPerSecond * 0.25f) << cadence;
  }

  Pedal(60);
  driver.Tap("Ride_UseCadence");
  MGS_Manager::instance->mageneData.Speed = 12;
  driver.Step();
  EXPECT_FLOAT_EQ(TheBicycle().TargetSpeedPercentage, 0.8f);
  Steer(driver, &DeviceControls::sensorInReach, false);
  driver.plugin().DropLink(ConnectionType::Sensor);
  driver.WaitToSee("PauseMenu");
  city().hudMenu->Resume();
  EXPECT_EQ(MetresIn(2), 0);
}

TEST_F(RideTest, WithoutTheSensorAHeldFingerRidesAfterAMoment) {
  OpenAndSetOff({.from = B1SL, .to = C2BE, .withSensor = false});
  // The hint in the corner tells it, and only once.
  const auto told = [&] {
    const std::string screen = driver.DescribeScreen(), hint = Localized("Ride_HoldToRide");
    int times = 0;
    for (size_t at = screen.find(hint); at != std::string::npos; at = screen.find(hint, at + 1)) ++times;
    return times;
  };
  for (int second = 0; second < 4; ++second, driver.RunFor(1)) EXPECT_EQ(told(), 1) << "after " << second << " s";
  HoldFinger(driver);
  // The hold takes effect between 0.7 and 0.9 s; from then on the bicycle rides 0.6 segments a
  // second, the pace that a cadence of 72 would give.
  EXPECT_EQ(MetresIn(0.7), 0);
  EXPECT_TRUE(driver.Sees("HoldRing"));
  driver.RunFor(0.2);
  EXPECT_NEAR(MetresIn(3), 3 * 0.6f * SEGMENT, 0.3f);
  EXPECT_FALSE(driver.Sees("HoldRing"));
  driver.Release();
  EXPECT_EQ(MetresIn(1), 0);
}

TEST_F(RideTest, TheTaskListAndTheMapHoldTheBicycleAndOnlyTheFirstCloseTellsTheGoal) {
  Open({.from = B1SL, .to = C2BE});
  driver.RunFor(1);
  EXPECT_TRUE(driver.Sees("Banner/B1SL"));
  EXPECT_FALSE(driver.Sees("TaskList/OK"));
  EXPECT_EQ(MetresIn(3), 0);
  EXPECT_TRUE(driver.Sees("Banner/C2BE"));
  driver.Tap("TaskList/OK");
  EXPECT_EQ(MetresIn(1), 0);

  city().hudMenu->Pause();
  // While the pause menu is up, closing the map must do nothing; it goes only by its own button
  // after the resume.
  city().expandedMap->Close();
  EXPECT_TRUE(driver.Sees("ExpandedMap"));
  driver.Tap("Ride_Resume");
  driver.Tap("Ride_MapClose");
  // True means that a popup was there to dismiss: the goal comes after the first close, and the
  // second close further down must bring none.
  EXPECT_TRUE(driver.DismissPopups());
  EXPECT_GT(MetresIn(6), 10);
  EXPECT_TRUE(driver.SeesText("Destination_C2BE"));

  driver.Tap("OpenMap");
  EXPECT_EQ(MetresIn(1), 0);
  driver.Tap("Ride_MapClose");
  EXPECT_GT(MetresIn(1), 1);
  EXPECT_FALSE(driver.DismissPopups());
}

TEST_F(RideTest, APauseStopsTheBicycleTheCountersAndTheTraffic) {
  OpenCity(driver, {.from = B1SL, .to = C2BE});
  SetOff(driver);
  driver.RunFor(3);
  driver.Tap("Pause");
  // Two steps let the pause take hold before the values are kept; from there they must match
  // exactly, without a tolerance.
  driver.Step(2);
  const auto state = [] {
    return std::tuple(Position(), session().TimeElapsed, ride().GetDistanceCoveredInMeters(),
                      ride().GetDistanceLeftInMeters(), scene().GetInChildren<TrafficCar>()->Nose());
  };
  const auto paused = state();
  driver.RunFor(4);
  EXPECT_EQ(state(), paused);
  driver.Tap("Ride_Resume");
  EXPECT_GT(MetresIn(1), 1);
}

TEST_F(RideTest, ALostDevicePausesTheRide) {
  OpenAndSetOff();
  for (ConnectionType device : {ConnectionType::Headband, ConnectionType::Sensor}) {
    driver.plugin().DropLink(device);
    driver.WaitFor("the pause", [] { return ride().Paused(); }, 2);
    // One message at a time, and none left saying the device is away once it is back.
    driver.WaitFor("the device to be back", [&] {
      EXPECT_FALSE(PopupManager::instance->IsAnyShown());
      return driver.Sees("Reconnected");
    });
    EXPECT_FALSE(driver.Sees("Reconnecting"));
    driver.Tap("Reconnected/OK");
    driver.Tap("Ride_Resume");
    driver.RunFor(5);
    EXPECT_GT(MetresIn(1), 1);
  }
}

TEST_F(RideTest, ABadSignalPausesAfterThreeSecondsUntilAllChannelsAreGood) {
  OpenAndSetOff();
  const auto setContact = [&](std::array<bool, 4> contact, double seconds) {
    Steer(driver, &DeviceControls::contact, contact);
    driver.RunFor(seconds);
  };
  // Bad contact for 2 s stays under the limit of three, while 4.2 s goes over it. On the way back,
  // three good channels of four are not enough to bring up the OK button.
  setContact({true, false, false, false}, 2);
  setContact({true, true, true, true}, 3);
  EXPECT_FALSE(ride().Paused());
  setContact({true, false, false, false}, 4.2);
  EXPECT_TRUE(ride().Paused());
  setContact({true, true, true, false}, 2);
  EXPECT_FALSE(driver.Sees("AdjustHeadband/OK"));
  setContact({true, true, true, true}, 2);
  driver.Tap("AdjustHeadband/OK");
  EXPECT_FALSE(ride().Paused() || driver.Sees("AdjustHeadband") || driver.Sees("PauseMenu"));
}

TEST_F(RideTest, AHighHeartRateAlertsAtMostOnceAMinuteAndNeverInTheFirst) {
  OpenAndSetOff();
  Pedal(0);
  const int age = SystemHelper::mmyyyyToAge(AccountManager::instance->GetUserProfile()->GetBirthday());
  // Three quarters of 220 minus the age, cut to a whole number: at 70 that is 150 * 3 / 4 = 112.
  // The threshold itself raises no alert; one beat above it does.
  const int threshold = (220 - age) * 3 / 4;
  const auto waitForAlert = [&] {
    driver.WaitToSee("HeartAlert", 70);
    return session().TimeElapsed;
  };
  Steer(driver, &DeviceControls::heartRate, threshold + 1);
  EXPECT_NEAR(waitForAlert(), 62, 0.1);
  driver.Tap("HeartAlert/OK");

  Steer(driver, &DeviceControls::heartRate, threshold);
  driver.RunFor(66);
  EXPECT_FALSE(driver.Sees("HeartAlert"));
  Steer(driver, &DeviceControls::heartRate, threshold + 1);
  // About 62 + 66 = 128 s are on the clock here and a minute has passed since the first alert, so
  // the second must come within some 5 s.
  EXPECT_LT(waitForAlert(), 133);
  TheBicycle().TeleportToCurrentTaskLocation();
  EXPECT_FALSE(driver.Sees("HeartAlert"));
  EXPECT_EQ(Uploaded().at(0)["noOfAlerts"], 2);
}

TEST_F(RideTest, TheMinimapZoomsBetweenItsLimitsAndPointsToTheDestination) {
  OpenAndSetOff({.from = A1SR, .to = B1SL});
  Pedal(0);
  const Minimap& minimap = *city().minimap;
  const Vec3 place = Transform::Of(city().FindLocation(B1SL)->node()).Position();
  // The bearing is measured from the bicycle's own heading, so the check holds only if the map
  // turns with the rider.
  const Vec2 bearing = glm::normalize(OnGround(TheBicycle().transform().PointToLocal(place)));
  for (auto [button, radius, icon] :
       {std::tuple{"ZoomIn", 0.75f, "Minimap/Pointer"}, {"ZoomOut", 5.f, "Minimap/Destination"}}) {
    // A finger kept on the button for 2.5 s takes the zoom to its limit, where the button can no
    // longer be used. At the near limit a pointer stands for the destination, at the far one its
    // own icon.
    driver.Press(driver.Find(button)->WorldBox().Center());
    driver.RunFor(2.5);
    driver.Release();
    EXPECT_EQ(minimap.MINIMAP_VIEW_RADIUS, radius);
    EXPECT_FALSE(driver.Find(button)->Get<Button>()->interactable);
    ASSERT_TRUE(driver.Sees(icon));
    EXPECT_GT(glm::dot(glm::normalize(driver.Find(icon)->rect.position), bearing), 0.999f);
  }
}

TEST_F(RideTest, TheMinimapGoesAfterAMinuteOnlyFromSixFinishedRecords) {
  OpenAndSetOff();
  Pedal(0);
  // The records add up over the two rounds: five are not enough to remove the map, the sixth is.
  for (auto [added, goes] : {std::pair{5, false}, {1, true}}) {
    for (int record = 0; record < added; ++record)
      session().moduleData->AddCyclingSessionToHistory(RideEndingAt(Time::UtcNow()));
    ReopenCity(driver, {.from = B1SL, .to = C2BE});
    scene().Find("Traffic")->SetActive(false);
    SetOff(driver);
    driver.Tap("Pause");
    // The 5 s of pause do not count towards the minute. When the map is still expected, about 5 +
    // 58 = 63 s have gone by, but only 58 of them were ridden.
    driver.RunFor(5);
    driver.Tap("Ride_Resume");
    driver.RunFor(58);
    EXPECT_TRUE(driver.Sees("OpenMap"));
    driver.RunFor(3);
    EXPECT_EQ(driver.Sees("OpenMap"), !goes);
    EXPECT_EQ(driver.SeesText("Ride_MinimapOff"), goes);
  }
}

TEST_F(RideTest, TheLookAheadIsJustPastTheNextJunctionUntilTheDestinationComesFirst) {
  Steer(driver, &DeviceControls::cadence, 300.f);
  OpenAndSetOff({.from = A1SR, .to = D1SS});
  // The look-ahead becomes null when the destination comes before another junction, which ends the
  // loop. After that no direction may be chosen any more.
  while (const BicyclePath* ahead = city().GetBicyclePathAfterNextIntersection()) {
    driver.WaitFor("the junction", [] { return TheBicycle().curPath->Connector.IsConnectedToMultiplePaths(); });
    EXPECT_EQ(TheBicycle().curPath->SegmentsTo(ahead, D1SS), 3);
    driver.WaitFor("its far side", [&] { return TheBicycle().curPath == ahead; });
  }
  const int junctions = ride().DirectionsSelected;
  RideToDestination(driver);
  EXPECT_GT(junctions, 0);
  EXPECT_EQ(ride().DirectionsSelected, junctions);
}

TEST_F(RideTest, TheRiderIsTheUsersAvatarOrTheFirstAndPedalsAtTheirCadence) {
  OpenAndSetOff({.from = B1SL, .to = C2BE, .avatar = 5});
  const auto shown = [] {
    const std::vector<CyclistRig*> all = TheBicycle().node().GetAllInChildren<CyclistRig>();
    EXPECT_EQ(std::ranges::count_if(all, [](const CyclistRig* rig) { return rig->node().IsActive(); }), 1);
    return std::ranges::find_if(all, [](const CyclistRig* rig) { return rig->node().IsActive(); }) - all.begin();
  };
  EXPECT_EQ(shown(), 5);
  Pedal(60);
  const CyclistRig& rig = *driver.Get<BicycleAnimator>().animator;
  const float before = rig.CrankAngle();
  driver.RunFor(4);
  // A cadence of 60 makes four turns in 4 s. The angle must run on past 360 for this, since a
  // wrapped one would lose whole turns.
  EXPECT_NEAR((rig.CrankAngle() - before) / 360, 4, 0.2);

  // Across north, where the heading wraps round.
  Pedal(0);
  EXPECT_FALSE(rig.parameters.Moving);
  // The first entry only sets the starting heading, so NAN marks that it has no difference to
  // check. From 350 to 10 is a turn of 20, not -340; a turn of 0.4 stays within the 1 degree that
  // counts as straight on.
  for (auto [heading, turned] : {std::pair{350.f, NAN}, {10.f, 20.f}, {350.f, -20.f}, {350.4f, 0.4f}}) {
    TheBicycle().transform().SetRotation(Turn(heading));
    driver.Step();
    if (std::isnan(turned)) continue;
    EXPECT_NEAR(rig.parameters.RotationDifference, turned, 0.01f);
    EXPECT_EQ(std::pair(rig.parameters.Left, rig.parameters.Right), std::pair(turned < -1, turned > 1));
  }

  ReopenCity(driver, {.avatar = -1});
  EXPECT_EQ(shown(), 0);
}

TEST_F(RideTest, ACarInTheWayStopsTheBicycleAndABlockedOneIsPushedBack) {
  OpenAndSetOff({.from = B1SL, .to = C2BE, .withSensor = false});
  HoldFinger(driver);
  driver.RunFor(1);
  const Transform& rider = TheBicycle().transform();
  scene().AddChild("Ground").Add<Collider>(
      Collider::Setup{.shape = Collider::GroundShape{}, .role = Collider::Role::Fixed});
  // Puts a car 6 m ahead of the rider, facing the same way for a turn of 0 and towards the rider
  // for 180. The holder stays inactive until the car is built, so the car becomes active only when
  // it is complete.
  const auto park = [&](float turn) -> TrafficCar& {
    Node& holder = scene().AddChild("Parked");
    holder.SetActive(false);
    TrafficCar& car =
        AddCar(holder, MakeCarModels().front(), rider.PointToWorld({0, 0, 6}), rider.Heading() + turn, rider);
    holder.SetActive(true);
    return car;
  };

  TrafficCar& parked = park(0);
  driver.RunFor(2);
  // The finger is still held, so the standstill comes from the car alone, and the counter must not
  // go on while the bicycle stands.
  const float covered = ride().GetDistanceCoveredInMeters();
  EXPECT_EQ(MetresIn(2), 0);
  EXPECT_EQ(ride().GetDistanceCoveredInMeters(), covered);
  parked.node().Destroy();

  // This one faces the bicycle and stands because of it.
  TrafficCar& oncoming = park(180);
  oncoming.Init(AddWaypointPath(scene(), {OnGround(oncoming.Nose()), OnGround(rider.PointToWorld({0, 0, -30}))}));
  driver.RunFor(2);
  // Unlike behind the parked car, the bicycle is not held for good: it moves between 1.5 and 3.2 m
  // in 3 s, roughly 0.5 to 1.1 m a second.
  EXPECT_THAT(MetresIn(3), testing::AllOf(testing::Gt(1.5f), testing::Lt(3.2f)));
}

TEST_F(RideTest, TheDemoStopsAfter150MetresKeepsNothingAndOffersEveryGame) {
  Steer(driver, &DeviceControls::cadence, 120.f);
  OpenAndSetOff({.from = B1SL, .to = C2BE, .isDemo = true});
  // With the headband switched off the demo's bars read a half, and so does the figure.
  ApplicationManager::instance->useVudozIder = false;
  driver.RunFor(10);
  EXPECT_NEAR(std::stoi(TextOf("Status/Distance")), 150 - ride().GetDistanceCoveredInMeters(), SEGMENT + 1);
  EXPECT_EQ(TextOf("Status/Attention"), "50");
  driver.WaitToSee("DemoDestinations", 40);
  // The ride may run over 150 m by up to one segment; the middle of that range with half a segment
  // and 0.1 m either side says just that.
  EXPECT_NEAR(ride().GetDistanceCoveredInMeters(), 150 + SEGMENT / 2, SEGMENT / 2 + 0.1f);
  EXPECT_EQ(MetresIn(1), 0);
  EXPECT_EQ(session().GetNumSessionsFinished(), 0);
  for (std::string_view place : GAME_LOCATION_NAMES)
    EXPECT_TRUE(Driver::CanTap(driver.WaitToSee(fmt::format("DemoDestinations/{}", place)))) << place;

  driver.Tap("DemoDestinations/A3SR");
  EXPECT_TRUE(session().IsCurrentTaskLocation(A3SR));
  driver.WaitForScene(SCENE::A3SR_Bakery);
}

TEST_F(RideTest, AGoalLeftOpenGoesWithTheRideAndCoversNoChoiceAfterIt) {
  Steer(driver, &DeviceControls::cadence, 120.f);
  Open({.from = B1SL, .to = C2BE, .isDemo = true});
  if (driver.Sees("TaskList")) driver.Tap("TaskList/OK");
  driver.Tap("ExpandedMap/Ride_MapClose");
  // The goal popup is left unanswered while the ride goes on to its end; it must be gone by then,
  // or it would cover the choice of the destination.
  driver.WaitToSee("OkPopup/Popup");
  driver.WaitToSee("DemoDestinations", 60);
  EXPECT_GE(ride().GetDistanceCoveredInMeters(), 150);
  EXPECT_FALSE(driver.Sees("OkPopup/Popup"));
  driver.Tap("DemoDestinations/A3SR");
  EXPECT_TRUE(session().IsCurrentTaskLocation(A3SR));
}

// After a rider signs out, the demo starts its own session clock, and rides only with the devices that the player
// chose: a sensor set aside neither pauses the ride nor speaks nor gives its pedal rate.
TEST_F(RideTest, TheDemoRidesOnAClockOfItsOwnWithTheDevicesThatThePlayerChose) {
  OpenAndSetOff();
  Pedal(72);
  driver.RunFor(20);
  ASSERT_GT(session().TimeElapsed, 20);
  driver.Tap("Pause");
  driver.Tap("Game_BackToCentre");
  if (driver.Sees("TwoButtonPopup/button1")) driver.Tap("TwoButtonPopup/button1");
  driver.WaitForScene(SCENE::TamselCenter);
  ListenToStory(driver);
  driver.WaitToSee("OkPopup/button");
  driver.DismissPopups();
  driver.Tap("Hub_SignOut");
  driver.Tap("TwoButtonPopup/button1");
  driver.WaitForScene(SCENE::Login);

  EnterDemo(driver);
  OpenConnectionPanel(driver);
  driver.Tap("Hub_Sensor/Hub_UseDevice");
  RideOut(driver);
  EXPECT_LT(session().TimeElapsed, 3);
  EXPECT_THAT(TextOf("Clock"), testing::StartsWith("00: 00: 0"));
  driver.Tap("ExpandedMap/Ride_MapClose");
  driver.DismissPopups();
  driver.plugin().DropLink(ConnectionType::Sensor);
  driver.RunFor(15);
  EXPECT_FALSE(ride().Paused());
  EXPECT_FALSE(driver.Sees("SensorPrompt/Reconnecting") || driver.Sees("SensorPrompt/Reconnected"));
  EXPECT_EQ(TextOf("Cadence"), "0");
  EXPECT_LT(session().TimeElapsed, 20);
}

// The goal goes through the popups' queue like any message: taken back when the ride's panels go, it lets a message
// behind it come up, and one still waiting never comes.
TEST_F(RideTest, TheGoalIsTakenBackWhetherItIsShownOrWaiting) {
  constexpr const char* OTHER = "CheckInternet";
  for (const bool goalFirst : {true, false}) {
    SCOPED_TRACE(goalFirst ? "the goal shown" : "the goal waiting");
    Steer(driver, &DeviceControls::cadence, 120.f);
    Open({.from = B1SL, .to = C2BE, .isDemo = true});
    if (driver.Sees("TaskList")) driver.Tap("TaskList/OK");
    if (goalFirst) {
      driver.Tap("ExpandedMap/Ride_MapClose");
      PopupManager::instance->Show_OkPopup({.body = OTHER});
    } else {
      PopupManager::instance->Show_OkPopup({.body = OTHER});
      // The other message already lies over the map, so the map is closed by a direct call rather
      // than by a tap.
      driver.WaitToSee("ExpandedMap").Get<ExpandedMap>()->Close();
    }
    ASSERT_TRUE(driver.SeesText(goalFirst ? "Goal" : OTHER));
    driver.WaitToSee("DemoDestinations", 60);
    EXPECT_TRUE(driver.SeesText(OTHER));
    driver.Tap("OkPopup/button");
    // Gives a goal left in the queue the chance to come up before the check that nothing is shown.
    driver.Step(2);
    EXPECT_FALSE(PopupManager::instance->IsAnyShown()) << driver.DescribeScreen();
    driver.Restart();
  }
}

TEST_F(RideTest, AnExplorerRidesWithoutAnAccountAndChoosesTheWay) {
  driver.Restart([](DriverOptions& options) { options.config.cityExploreMode = true; });
  driver.WaitForScene(SCENE::PrototypeSmallCityExplorer);
  HoldFinger(driver);
  driver.WaitFor("a junction", [] { return TheBicycle().WaitingForPath; }, 60);
  const float covered = ride().GetDistanceCoveredInMeters(), heading = TheBicycle().transform().Heading();
  EXPECT_EQ(MetresIn(2), 0);
  EXPECT_EQ(ride().GetDistanceCoveredInMeters(), covered);

  driver.Release();
  driver.Tap("DirectionMenu/Right");
  HoldFinger(driver);
  driver.RunFor(16);
  // The remainder brings the difference into -180 to 180, so a turn across north counts right:
  // from 300 to 30 is -270, which becomes 90.
  EXPECT_NEAR(std::remainder(TheBicycle().transform().Heading() - heading, 360), 90, 1);
  EXPECT_FALSE(driver.Sees("DirectionMenu"));
}

TEST_F(RideTest, ThePoolsStopGrowingOnARoundThatIsRiddenAgainAndAgain) {
  driver.Restart([](DriverOptions& options) { options.config.cityExploreMode = true; });
  driver.WaitForScene(SCENE::PrototypeSmallCityExplorer);
  scene().Find("Traffic")->SetActive(false);
  Bicycle& bicycle = TheBicycle();
  city().directionControllerUI->SetEnabled(false);
  bicycle.TargetSpeedPercentage = 3;
  int laps = 0;
  bicycle.OnEnterNewPath.Add(driver, [&, start = bicycle.curPath] { laps += bicycle.curPath == start; });
  const auto pooledAfterLap = [&](int lap) {
    // Run at each poll of the wait, this also steers: whenever no next path is set, it takes exit
    // 1 if there is one and exit 0 otherwise, so the round is the same in each lap.
    const auto keepLeft = [&] {
      if (!bicycle.nextPath)
        city().directionControllerUI->SelectDirection(bicycle.curPath->Connector.GetPath(1) ? 1 : 0);
      return laps == lap;
    };
    driver.WaitFor("the lap to end", keepLeft, 200);
    return scene().GetAllInChildren<ObjectPoolElement>().size();
  };
  const size_t pooled = pooledAfterLap(2);
  EXPECT_GT(pooled, 0u);
  EXPECT_EQ(pooledAfterLap(5), pooled);
}

TEST_F(RideTest, TheExpectedTimeCanBeAskedForAnyPlace) {
  Open({.from = D1SS, .to = A2SR});
  const RoadNetwork network = *RoadNetwork::Derive(*CityPlan::Load(), Lane::Left);
  std::string logged;
  driver.engine().e_OnLog.Add(driver, [&](Log::Level, std::string_view line) { logged = line; });
  // Asked for NONE, the ride must answer with the time to TAMSELCENTER. The number in the log line
  // is read from the sixth character on, after a name of four letters and one more character.
  for (auto [asked, reached] : {std::pair{F3WW, F3WW}, {NONE, TAMSELCENTER}}) {
    ride().CalculateExpectedTimeTaken(asked);
    ASSERT_THAT(logged, testing::StartsWith(std::string(LocationName(asked))));
    EXPECT_NEAR(std::stoi(logged.substr(5)), network.Route(network.arrivals.at(D1SS), reached)->size() / 0.6 + 59.5,
                0.6);
  }
  // The listener writes to a local string, and driver outlives this function, so it has to go
  // before the string does.
  driver.engine().e_OnLog.Remove(driver);
}

TEST_F(RideTest, TheDistanceCheckHidesWhatIsFarFromTheBicycle) {
  Open({});
  Transform& stall = AddMesh(scene(), "Stall", {}, Position() + axis::RIGHT * 60.f);
  stall.node().Add<ObjectDistanceBehavior>(50).StartCheck(TheBicycle());
  driver.Step(2);
  // The stall stands 60 m away, over the limit of 50, and its renderer is what gets switched off.
  // Moved to 40 m, it must be visible again within 2.6 s without another call, as the check
  // repeats itself.
  EXPECT_FALSE(stall.node().Get<MeshRenderer>()->IsEnabled());
  stall.SetPosition(Position() + axis::RIGHT * 40.f);
  driver.RunFor(2.6);
  EXPECT_TRUE(stall.node().Get<MeshRenderer>()->IsEnabled());
}

TEST_F(RideTest, ASessionRunsByTapsFromSignUpThroughTwoDestinations) {
  std::vector<std::string> report;
  RunSession(driver, {.tasks = 2, .report = [&](const std::string& line) { report.push_back(line); }});
  EXPECT_EQ(session().GetCurrentTaskIndex(), 2);
  EXPECT_EQ(session().GetPhysicalTrainingSessionsToday().size(), 2u) << testing::PrintToString(report);
}

class SeededRides : public testing::TestWithParam<int> {};

TEST_P(SeededRides, TheBicycleArrivesAndTheTrafficStaysOrderly) {
  const int seed = GetParam();
  Driver driver({.seed = static_cast<uint64_t>(seed)});
  // Start and destination follow from the seed: 1 gives 5 to 12, and 3 gives 15 to 24 % 18 = 6,
  // both in the lane numbered 1. The shift of 6 to 12 places keeps the two in different districts.
  OpenCity(
      driver,
      {.from = LocationID{seed * 5 % 18}, .to = LocationID{(seed * 5 + 6 + seed % 7) % 18}, .lane = Lane{seed % 2}});
  SetOff(driver);

  Node& scene = TheBicycle().node().scene().root();
  const CityPlan plan = *CityPlan::Load();
  TrafficWatch traffic(scene, plan);
  double held = 0, longestHeld = 0;
  driver.e_OnFrame.Add(driver, [&] {
    // The rider rests now and then, wherever that happens to be.
    const bool rests = std::fmod(Time::Now(), 31 + seed % 11) < 6;
    Steer(driver, &DeviceControls::cadence, rests ? 0.f : 70.f + 25 * (seed % 5));
    // Held means that the rider pedals and the bicycle still gets no speed. A rest has cadence 0
    // and starts the count afresh, so only one unbroken wait can add up to the limit of 10 s.
    const bool isHeld = MGS_Manager::instance->mageneData.Cadence > 0 && TheBicycle().TargetSpeedPercentage == 0;
    held = isHeld ? held + Driver::FRAME : 0;
    longestHeld = std::max(longestHeld, held);
    if (Time::FrameCount() % 20 == 0) traffic.Look();
  });
  RideToDestination(driver);

  EXPECT_LT(longestHeld, 10);
  traffic.ExpectOrderly();
  EXPECT_THAT(driver.problems, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothLanes, SeededRides, testing::Range(0, 4));

}  // namespace

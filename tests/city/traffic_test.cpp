/*
 * Drives one car along a straight road of 90 units and checks its speed, braking, engine sound and
 * behaviour in a pause. The fixture is itself the engine, so tests advance time directly with
 * RunFor, RunUntil and Step. They place obstacles or move the bicycle, then read the car's
 * position, Blocked and its audio source.
 */
#include <gtest/gtest.h>

#include "city/layers.h"
#include "city/traffic/traffic_scene.h"
#include "foundation/audio/audio_manager.h"
#include "tests/support/test_engine.h"

namespace {

class TrafficCarTest : public testing::Test, public TestEngine {
 protected:
  // The members, the car included, already exist when this body runs. Init comes last, after the
  // listener is in place, so that the first engine clip is recorded in sounds.
  TrafficCarTest() {
    root.AddChild("Audio").Add<AudioManager>().e_OnClipStarted.Add(
        listener, [this](const AudioClip& clip) { sounds.push_back(clip.name); });
    root.AddChild("Ground").Add<Collider>(
        Collider::Setup{.shape = Collider::GroundShape{}, .role = Collider::Role::Fixed});
    car.Init(road);
  }

  // The name counts as well as the layer: on DEFAULT the car brakes for a Bicycle but not for a
  // Bench.
  Node& AddObstacle(const char* name, PhysicsLayer layer, Vec3 position) {
    Node& node = AddSpatial(root, name, position).node();
    node.Add<Collider>(Collider::Setup{Collider::BoxShape{{0.6f, 2, 0.6f}}, {}, layer});
    return node;
  }
  Vec3 Position() const { return Transform::Of(car.node()).Position(); }

  std::vector<std::string> sounds;
  Transform& bicycle = AddSpatial(root, "Rider", {20, 0, 20});
  WaypointPath& road = AddWaypointPath(root, {{0, 0}, {0, 30}, {0, 60}, {0, 90}});
  TrafficCar& car = AddCar(root, MakeCarModels().front(), {}, 0, bicycle);
};

TEST_F(TrafficCarTest, KeepsToItsLimitAndLeavesWhereItsRoadEnds) {
  // A null entry and an empty list both mean that no road follows.
  for (const std::vector<WaypointPath*>& following : {std::vector<WaypointPath*>{nullptr}, {}}) {
    road.nextWay = following;
    Transform::Of(car.node()).SetPosition({});
    // The previous round ended with the car's node switched off.
    car.node().SetActive(true);
    car.Init(road);
    float fastest = 0;
    ASSERT_TRUE(RunUntil([&] {
      // The condition is evaluated as time advances, so it also serves to sample the top speed.
      fastest = std::max(fastest, car.SpeedKmh());
      return !car.node().IsActive();
    }));
    // The car leaves about 5 short of the last waypoint at 90.
    EXPECT_NEAR(Position().z, 85, 0.5f);
    EXPECT_NEAR(fastest, car.carSetting.limitSpeed, 1);
  }
}

TEST_F(TrafficCarTest, BrakesForAnythingButScenery) {
  struct Case {
    const char* name;
    PhysicsLayer layer;
    bool brakes;
  };
  for (auto c : {Case{"Bench", layer::DEFAULT, false},
                 {"Doorway", layer::INTERACTABLE, false},
                 {"Bicycle", layer::DEFAULT, true},
                 {"Walker", layer::NPC, true},
                 {"Taxi", layer::CARS, true}}) {
    Transform::Of(car.node()).SetPosition({});
    car.Init(road);
    Node& obstacle = AddObstacle(c.name, c.layer, {0, 0, 35});
    RunFor(10);
    // A car that brakes for the obstacle at 35 stays short of 32; within ten seconds any other has
    // passed that point.
    EXPECT_EQ(Position().z < 32, c.brakes) << c.name;
    EXPECT_EQ(car.Blocked(), c.brakes) << c.name;
    obstacle.Destroy();
  }
}

TEST_F(TrafficCarTest, LooksAsideOnlyNearTheBicycleAndKeepsWhatItLastSaw) {
  // Holds the car in place, so that the distance to the bicycle depends on the bicycle alone.
  car.carSetting.limitSpeed = 0;
  Node& aside = AddObstacle("Walker", layer::NPC, {1.2f, 0, 5});
  RunFor(0.5);
  EXPECT_TRUE(car.Blocked());

  // Moved away before the walker goes. With the bicycle at 100 the car no longer looks aside and
  // keeps its old answer; at 70 it looks again.
  bicycle.SetPosition({0, 0, 100});
  aside.Destroy();
  RunFor(0.5);
  EXPECT_TRUE(car.Blocked());
  bicycle.SetPosition({0, 0, 70});
  RunFor(0.5);
  EXPECT_FALSE(car.Blocked());
}

TEST_F(TrafficCarTest, AnObstacleAtNoDistanceIsFullBraking) {
  // Keeps the car still until it has noticed the obstacle at its nose; only then may it drive.
  const float limit = std::exchange(car.carSetting.limitSpeed, 0);
  AddObstacle("Walker", layer::NPC, car.Nose() + axis::FORWARD * 0.32f);
  RunFor(0.5);
  car.carSetting.limitSpeed = limit;
  RunFor(2);
  EXPECT_TRUE(car.Blocked());
  EXPECT_LT(glm::length(Position()), 0.3f);
}

TEST_F(TrafficCarTest, FallsSilentWhileItStandsAndStartsItsEngineAgain) {
  const AudioSource& engineSound = *car.node().Get<AudioSource>();
  Node& obstacle = AddObstacle("Walker", layer::NPC, {0, 0, 8});
  RunFor(1.5);
  EXPECT_TRUE(engineSound.IsPlaying());
  RunFor(1.5);
  EXPECT_FALSE(engineSound.IsPlaying());

  obstacle.Destroy();
  RunFor(1.5);
  // There is no second CarEngine yet: the start sound comes first, and the engine's own follows
  // within the next 1.5 seconds.
  EXPECT_EQ(sounds, (std::vector<std::string>{"CarEngine", "EngineStart"}));
  EXPECT_FALSE(engineSound.IsPlaying());
  RunFor(1.5);
  EXPECT_TRUE(engineSound.IsPlaying());
}

TEST_F(TrafficCarTest, StandsStillAndSilentDuringAPause) {
  RunFor(3);
  root.scene().playing = false;
  // Gives the pause two frames to take hold before the position is noted, since from then on it
  // must match exactly.
  Step(2);
  const Vec3 paused = Position();
  RunFor(5);
  EXPECT_EQ(Position(), paused);
  EXPECT_FALSE(car.node().Get<AudioSource>()->IsPlaying());

  root.scene().playing = true;
  RunFor(1);
  EXPECT_GT(Position().z, paused.z + 4);
  EXPECT_TRUE(car.node().Get<AudioSource>()->IsPlaying());
}

}  // namespace

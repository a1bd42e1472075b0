/*
 * Checks how people fill the city's areas and walk there, from a single area up to a whole ride.
 * The fixtures build a bare engine with a player node and a settable point ahead;
 * PooledPedestrians adds the character pools, while the long test on the plain fixture has
 * AddPedestrians set up the whole city. Tests move the player or the point ahead, let simulated
 * time run and then read the node tree, the agents' lists or the log. The last test rides through
 * the real city with a Driver.
 */
#include <gtest/gtest.h>

#include <set>

#include "city/bicycle/bicycle.h"
#include "city/pedestrians/pedestrians_scene.h"
#include "city/plan/road_network.h"
#include "tests/drive/ride_steps.h"
#include "tests/support/test_engine.h"

namespace {

class Pedestrians : public testing::Test {
 protected:
  // A box 20 m wide around that x, with two standing points and a row of waypoints 4 m apart for each set.
  MultiWaypointManager& AddArea(Node& parent, float x, std::vector<int> setSizes = {6}) {
    auto& area = AddSpatial(parent, "Area", {x, 0, 0}).node().Add<MultiWaypointManager>();
    area.boundsSize = Vec3(20);
    area.NPC_SpawnCount = 2;
    for (const float z : {8.f, 9.f}) area.IdlePoints.push_back(&AddSpatial(area.node(), "", {-9, 0, z}));
    // The set is already in the vector when x is worked out, so the rows stand at x = 3, 6 and 9;
    // a row of six runs from z = 0 to 20.
    for (const int size : setSizes) {
      WaypointSet& set = area.waypointSets.emplace_back(WaypointSet{.SetID = "Row"});
      for (int i = 0; i < size; ++i)
        set.Waypoints.push_back(&AddSpatial(area.node(), "", {3.f * area.waypointSets.size(), 0, 4.f * i}));
    }
    return area;
  }

  // Takes the character from a walker pool, so a test needs PooledPedestrians. The waypoints must
  // be in place before the walk starts.
  SimplePatrolWithIdle& AddWalker(const std::vector<Vec3>& path) {
    Node& node = ObjectPoolHandler::instance->Spawn(WALKER_POOLS[0], test.root);
    auto& walker = *node.Get<SimplePatrolWithIdle>();
    for (const Vec3& point : path) walker.waypoints.push_back(&AddSpatial(test.root, "", point));
    walker.StartWalkDebug();
    return walker;
  }

  static Vec3 PositionOf(const Component& component) { return Transform::Of(component.node()).Position(); }

  TestEngine test;
  Event<> e_OnPause, e_OnResume;
  const PauseEvents ride{e_OnPause, e_OnResume};
  Transform& player = AddSpatial(test.root, "Player");
  std::optional<Vec3> ahead;
};

class PooledPedestrians : public Pedestrians {
 protected:
  PooledPedestrians() { AddPedestrianPools(test.root, ride, std::make_shared<Wardrobe>()); }
};

TEST_F(PooledPedestrians, OnlyThePlayersAreaAndTheOneAheadAreShownUntilThePlotIsLeft) {
  Node& content = test.root.AddChild("Plot");
  // Half of the 20 m width is 10 m, so boxes centred 21 m apart leave a gap of 1 m and no point is
  // in two of them. The plot reaches from x = 21 - 35 = -14 to 56, which puts the last check's
  // player at 90 outside it.
  const std::vector areas{&AddArea(content, 0), &AddArea(content, 21), &AddArea(content, 42)};
  test.root.Add<AreaManager>([&] { return ahead; }).plots = {{content, areas, {21, 0, 0}, {70, 20, 20}}};

  struct Check {
    float player;
    std::optional<float> ahead;
    std::string shown;
  };
  // The checks run on one scene and build on each other. In the third the point ahead moves on to
  // 42 while the player is still at 0, and the middle area is expected to stay up rather than the
  // last.
  for (const Check& c :
       {Check{0, {}, "x.."}, {0, 21, "xx."}, {0, 42, "xx."}, {21, 42, ".xx"}, {42, {}, "..x"}, {90, {}, "..."}}) {
    player.localPosition.x = c.player;
    ahead = c.ahead ? std::optional(Vec3(*c.ahead, 0, 0)) : std::nullopt;
    test.RunFor(1.1);
    std::string shown;
    for (const MultiWaypointManager* area : areas) shown += area->node().IsActive() ? 'x' : '.';
    EXPECT_EQ(shown, c.shown) << "at " << c.player;
  }
  EXPECT_EQ(content.GetInChildren<CharacterAppearance>(), nullptr);

  player.localPosition.x = 21;
  test.RunFor(1.1);
  // Two walkers from NPC_SpawnCount and one person for each of the two idle points.
  EXPECT_EQ(content.GetAllInChildren<CharacterAppearance>().size(), 4);
  EXPECT_EQ(areas[1]->idleNPCs.size(), 2);
}

TEST_F(PooledPedestrians, WithoutAPlayerNothingIsManaged) {
  player.node().name = "Somebody";
  Node& content = test.root.AddChild("Plot");
  test.root.Add<AreaManager>([&] { return ahead; }).plots = {{content, {&AddArea(content, 0)}, {}, Vec3(50)}};
  test.RunFor(2);
  EXPECT_EQ(test.CountLogged("Player not found."), 1);
  EXPECT_EQ(content.GetInChildren<CharacterAppearance>(), nullptr);
}

TEST_F(PooledPedestrians, AnAreaAheadKeepsItsPeopleAndAnEnteredOneGetsNewOnes) {
  MultiWaypointManager& area = AddArea(test.root, 0);
  area.SpawnNPCS();
  const auto first = area.idleNPCs;
  // ShowStuff(true) must bring back the very same people and ShowStuff(false) must replace them.
  // The list is compared with a copy taken after the first spawn, and the total of 4 shows that
  // replaced people do not stay behind under the area.
  for (const bool isAhead : {true, false}) {
    area.HideStuff();
    area.ShowStuff(isAhead);
    EXPECT_EQ(area.idleNPCs == first, isAhead);
    EXPECT_EQ(area.node().GetAllInChildren<CharacterAppearance>().size(), 4);
  }
}

TEST_F(PooledPedestrians, WalkersAreSharedAmongSetsAndGetRunsWithStartsOfTheirOwn) {
  // Eight walkers shared among three sets go 3, 3 and 2. The last set has one waypoint, too few
  // for a run, so its two are turned away: 6 agents remain, and 40 rounds log 2 * 40 = 80
  // refusals.
  MultiWaypointManager& area = AddArea(test.root, 0, {6, 3, 1});
  area.NPC_SpawnCount = 8;
  std::set<size_t> lengths;
  int hidden = 0;
  for (int spawn = 0; spawn < 40; ++spawn) {
    area.TransferNPC();
    ASSERT_EQ(area.patrolAgents.size(), 6);
    for (const WaypointSet& set : std::span(area.waypointSets).first(2)) {
      std::set<const Transform*> starts;
      for (const auto& walker : set.PatrolAgents) {
        hidden += !walker->node().IsActive();
        if (!walker->node().IsActive()) continue;
        // A walker's route must be an unbroken stretch of the row in the row's order; an empty
        // route fails here as well, since searching for nothing gives an empty result.
        EXPECT_FALSE(std::ranges::search(set.Waypoints, walker->waypoints).empty());
        EXPECT_TRUE(starts.insert(walker->waypoints.front()).second);
        EXPECT_EQ(PositionOf(*walker), walker->waypoints.front()->Position());
        lengths.insert(walker->waypoints.size());
      }
    }
  }
  EXPECT_EQ(lengths, (std::set<size_t>{2, 3, 4, 5, 6}));
  // A run needs at least two waypoints, so the row of three has only two possible starts, and a
  // third walker there must stay hidden, with one log line for each such case.
  EXPECT_GT(hidden, 0);
  EXPECT_EQ(test.CountLogged("Set Row: Not enough unique segments."), hidden);
  EXPECT_EQ(test.CountLogged("Set Row: Invalid agent or not enough waypoints."), 80);
}

TEST_F(PooledPedestrians, AWalkerVisitsEveryWaypointAndThenTheFirstAgain) {
  const std::vector<Vec3> path{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}};
  const SimplePatrolWithIdle& walker = AddWalker(path);
  std::vector<int> visited;
  const CharacterAnimator& animator = *walker.node().GetInChildren<CharacterAnimator>();
  for (int leg = 0; leg < 4; ++leg) {
    ASSERT_TRUE(test.RunUntil([&] { return animator.Speed == 0; }));
    EXPECT_LE(glm::distance(PositionOf(walker), path[walker.currentIndex]), walker.waypointTolerance);
    visited.push_back(walker.currentIndex);
    // Waits until the walker has set off again; otherwise the next pass would find it at the same
    // stop and record that waypoint twice.
    ASSERT_TRUE(test.RunUntil([&] { return animator.Speed == 1; }));
  }
  EXPECT_EQ(visited, (std::vector{1, 2, 0, 1}));
}

TEST_F(PooledPedestrians, WalkersWhoMeetStepAsideAndBothGetThere) {
  const SimplePatrolWithIdle &a = AddWalker({{0, 0, 0}, {0, 0, 10}}), &b = AddWalker({{0.05f, 0, 10}, {0.05f, 0, 0}});
  float nearest = UNBOUNDED;
  EXPECT_TRUE(test.RunUntil(
      [&] {
        nearest = std::min(nearest, glm::distance(PositionOf(a), PositionOf(b)));
        return PositionOf(a).z > 8 && PositionOf(b).z < 2;
      },
      15));
  EXPECT_GT(nearest, 0.4f);
}

TEST_F(PooledPedestrians, APauseHoldsWalkersAndTheirLimbsButNotOneShownAgain) {
  SimplePatrolWithIdle &held = AddWalker({{0, 0, 0}, {0, 0, 50}}), &reshown = AddWalker({{5, 0, 0}, {5, 0, 50}});
  // Tells whether the walker's position and one leg's rotation changed in 5 steps, since a pause
  // has to stop both.
  const auto moves = [&](const SimplePatrolWithIdle& walker) {
    const Transform& leg = *walker.node().GetInChildren<CharacterAnimator>()->joints.legs[0];
    const std::pair before(PositionOf(walker), leg.localRotation);
    test.Step(5);
    return std::pair(PositionOf(walker) != before.first, leg.localRotation != before.second);
  };
  test.RunFor(1);
  e_OnPause.Raise();
  EXPECT_EQ(moves(held), std::pair(false, false));
  reshown.Hide();
  reshown.Resume();
  EXPECT_EQ(moves(reshown), std::pair(true, true));
  e_OnResume.Raise();
  EXPECT_EQ(moves(held), std::pair(true, true));
}

// The player jumps from segment to segment, at four times a rider's speed, twice round all the places.
TEST_F(Pedestrians, KeepToThePavementsAroundTheRiderAndThePoolsStopGrowing) {
  const CityPlan plan = *CityPlan::Load();
  const RoadNetwork network = *RoadNetwork::Derive(plan, Lane::Left);
  int at = network.arrivals.at(LocationID::TAMSELCENTER);
  player.localPosition = InWorld(network.segments[at].curve.At(0));
  const AreaManager& manager = AddPedestrians(test.root, plan, player, [&] { return ahead; }, ride);
  const auto isOnPavement = [&](Vec2 point) {
    const auto fromBlock = [&](const CityPlan::Block& block) {
      return glm::distance(glm::clamp(point, block.area.min, block.area.max), point);
    };
    // The nearest block's edge counts as BUILDING_LINE away from the street's centre line, so the
    // difference gives the distance from that line, on either side of it. Pavement begins beyond
    // KERB; a point on the block's edge gives exactly BUILDING_LINE and still passes.
    const float distance = fromBlock(*std::ranges::min_element(plan.blocks, {}, fromBlock));
    const float fromCenterLine = std::abs(distance - StreetSection::BUILDING_LINE);
    return fromCenterLine > StreetSection::KERB && fromCenterLine < StreetSection::BUILDING_LINE + 0.3f;
  };

  std::vector<size_t> everybody;
  for (int lap = 0; lap < 2; ++lap) {
    for (const LocationID place : {LocationID::A1SR, LocationID::B3SL, LocationID::TAMSELCENTER}) {
      const std::vector<int> route = *network.Route(at, place);
      for (size_t i = 0; i < route.size(); ++i) {
        player.localPosition = InWorld(network.segments[route[i]].curve.At(0));
        ahead = InWorld(network.segments[route[std::min(i + 10, route.size() - 1)]].curve.At(0));
        // One segment in 0.4 s is 2.5 a second, against the 0.6 at which a ride at 72 rpm is
        // planned.
        test.RunFor(0.4);
        int shown = 0;
        for (const auto* walker : manager.node().GetAllInChildren<SimplePatrolWithIdle>()) {
          if (!walker->node().IsActive()) continue;
          ++shown;
          ASSERT_TRUE(isOnPavement(OnGround(PositionOf(*walker))))
              << PositionOf(*walker).x << ", " << PositionOf(*walker).z;
        }
        ASSERT_LE(shown, 48);
      }
      // The next route starts where this one ended. The round closes at TAMSELCENTER, where the
      // first began, so both laps ride the same routes and their counts can be compared.
      at = network.arrivals.at(place);
    }
    everybody.push_back(test.root.GetAllInChildren<CharacterAppearance>().size());
  }
  EXPECT_EQ(everybody[1], everybody[0]);
}

// Only the last area may be peopled late: nothing is ahead once the destination comes before the next junction.
TEST(PedestriansOnARide, AreThereBeforeTheRiderAndStopWithThePauseButton) {
  Driver driver;
  OpenCity(driver, {.from = LocationID::A1SR, .to = LocationID::C3BE});
  SetOff(driver);
  int early = 0, late = 0;
  Object listener;
  driver.engine().e_OnLog.Add(listener, [&](Log::Level, std::string_view line) {
    early += line.starts_with("PLAYER WILL ENTER");
    late += line.starts_with("PLAYER ENTERING");
  });
  // One walker that moves is enough for true; false needs all of them to stand still over 5 steps.
  const auto walkersMove = [&] {
    const auto walkers = TheBicycle().node().scene().root().GetAllInChildren<SimplePatrolWithIdle>();
    const auto positions = [&] {
      std::vector<Vec3> all;
      for (const auto* walker : walkers) all.push_back(Transform::Of(walker->node()).Position());
      return all;
    };
    const std::vector<Vec3> before = positions();
    driver.Step(5);
    return positions() != before;
  };

  driver.RunFor(5);
  driver.Tap("Pause");
  EXPECT_FALSE(walkersMove());
  driver.Tap("Ride_Resume");
  driver.RunFor(1);
  EXPECT_TRUE(walkersMove());
  RideToDestination(driver);
  EXPECT_GE(early, 5);
  EXPECT_LE(late, 1);
}

}  // namespace

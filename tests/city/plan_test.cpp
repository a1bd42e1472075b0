/*
 * Checks the city's plan file and the road network derived from it, on which the rides and their
 * timing rest. CityPlanTest loads the plan, and its tests damage a copy and expect a refusal that
 * names the reason. RoadNetworkTest derives a network from the intact plan once for each lane and
 * checks how segments join, where the rider arrives and how long rides take.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "city/plan/road_network.h"
#include "engine/core/assets.h"
#include "platform/json.h"
#include "tests/support/test_engine.h"

namespace {

class CityPlanTest : public testing::Test {
 protected:
  TestEngine t;
  CityPlan plan = *CityPlan::Load();
};

class RoadNetworkTest : public CityPlanTest, public testing::WithParamInterface<Lane> {
 protected:
  RoadNetwork network = *RoadNetwork::Derive(plan, GetParam());
};

// Places are numbered six to a district, so value 13, for example, must stand in district 13 / 6 =
// 2.
TEST_F(CityPlanTest, EachSetOfGamesStandsInItsOwnDistrict) {
  for (int value = 0; value < GAME_LOCATION_COUNT; ++value)
    EXPECT_EQ(plan.blocks[plan.PlaceOf(LocationID{value}).block].district, District{value / 6}) << value;
}

TEST_F(CityPlanTest, ADamagedPlanIsRefusedWithTheReason) {
  struct Case {
    const char* where;
    Json value;
    const char* reason;
  };
  const Case cases[] = {
      {"/gridX/1", 10, "gridX must rise"},
      {"/blocks/0/column", 5, "block 1: it is not on the grid"},
      {"/blocks/0/rows", 2, "overlaps another"},
      {"/blocks/6/columns", 1, "part of the grid empty"},
      {"/blocks/0/district", "Moon", "district is unknown"},
      {"/blocks/0/places/0/id", "NONE", "no place named"},
      {"/blocks/0/places/0/id", "B1SL", "B1SL has two plots"},
      {"/blocks/0/places/0/along", 0.05, "A1SR does not stand beside a street"},
      {"/blocks/8/places/1/side", "South", "D2SS overlaps C2BE"},
      {"/blocks/0/places", Json::array(), "not every place has a plot"},
  };
  for (const Case& c : cases) {
    // The file is parsed afresh for each case, so that one damage at a time is under test.
    Json json = *ParseJson(*ReadTextAsset("city/plan.json"));
    json[Json::json_pointer(c.where)] = c.value;
    const auto damaged = CityPlan::Parse(DumpJson(json));
    ASSERT_FALSE(damaged) << c.where;
    EXPECT_THAT(damaged.error(), testing::HasSubstr(c.reason));
  }
  EXPECT_FALSE(CityPlan::Parse("{"));
}

TEST_F(CityPlanTest, ANetworkThatDoesNotReachEveryPlaceIsRefused) {
  // Cuts the arms of the junctions that lie further than two BUILDING_LINE inside the bounds,
  // which leaves roads only near the edge.
  CityPlan cutOff = plan;
  for (CityPlan::Junction& junction : cutOff.junctions)
    if (plan.bounds.Grown(-2 * StreetSection::BUILDING_LINE).Contains(junction.center)) junction.arms = {};
  const auto network = RoadNetwork::Derive(cutOff, Lane::Left);
  ASSERT_FALSE(network);
  EXPECT_THAT(network.error(), testing::HasSubstr("no road leads from"));
}

TEST_P(RoadNetworkTest, SegmentsAreEvenAndJoinWithoutAKink) {
  for (const RoadNetwork::Segment& segment : network.segments) {
    EXPECT_NEAR(segment.curve.Length(), RoadNetwork::SEGMENT_LENGTH, RoadNetwork::SEGMENT_LENGTH * 0.05f);
    for (const auto& exit : segment.exits) {
      if (!exit) continue;
      const Curve& next = network.segments[exit->segment].curve;
      EXPECT_LT(glm::distance(segment.curve.At(1), next.At(0)), 0.001f);
      EXPECT_GT(glm::dot(glm::normalize(segment.curve.Tangent(1)), glm::normalize(next.Tangent(0))), 0.999f);
    }
  }
}

TEST_P(RoadNetworkTest, TheRiderArrivesAtTheKerbInFrontOfThePlace) {
  for (const CityPlan::Place& place : plan.places) {
    const Curve& curve = network.segments[network.arrivals.at(place.id)].curve;
    // Positive means right of the riding direction, so in the left lane the place lies 4.8 m to
    // the left. As it is less than 5.3 m away in all, it can be at most about 2.25 m ahead or
    // behind.
    const float toTheRight = glm::dot(place.front - curve.At(0), RightOf(glm::normalize(curve.Tangent(0))));
    EXPECT_NEAR(toTheRight, GetParam() == Lane::Left ? -4.8f : 4.8f, 0.01f) << LocationName(place.id);
    EXPECT_LT(glm::distance(place.front, curve.At(0)), 5.3f);
  }
}

// Consecutive tasks never share a district, and a session's first is never in the old town.
TEST_P(RoadNetworkTest, EveryPlannedRideTakesAboutOneToFiveMinutesAt72Rpm) {
  for (auto [from, start] : network.arrivals) {
    for (int to = 0; to < GAME_LOCATION_COUNT; ++to) {
      // A start with a negative number counts as district 0, which skips the rides from it to
      // places 0 to 5.
      if (std::max(static_cast<int>(from), 0) / 6 == to / 6) continue;
      // At 72 rpm a rider covers 0.6 segments a second, so the limits of 50 and 320 s stand for 30
      // and 192 segments.
      const double seconds = network.Route(start, LocationID{to})->size() / 0.6;
      EXPECT_THAT(seconds, testing::AllOf(testing::Ge(50), testing::Le(320)))
          << LocationName(from) << " to " << LocationName(LocationID{to});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanes, RoadNetworkTest, testing::Values(Lane::Left, Lane::Right));

}  // namespace

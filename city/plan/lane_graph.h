// The ways through the city for one kind of road user in one lane: a run along each street in each direction, and a
// run across a junction for every way to go on from it. Nobody turns back.
#pragma once

#include <vector>

#include "city/plan/city_plan.h"
#include "city/plan/curve.h"

// The side of the road that everyone keeps to. Its value is the lane index of a profile.
enum class Lane { Left, Right };
inline constexpr int LANE_COUNT = 2;

struct LaneGraph {
  enum class Turn { Forward, Left, Right };

  struct Run {
    Curve curve;
    // The way it points at its end.
    Compass heading;
    // One of the two is set: indexes into the plan.
    std::optional<int> street, junction;
    Turn turn = Turn::Forward;
    // The runs that may follow, as indexes of `runs`.
    std::vector<int> next;
  };

  // `offset` is the distance kept from the centre line.
  LaneGraph(const CityPlan& plan, Lane lane, float offset);

  // The run along that street that heads that way, which must be one of the street's two directions.
  int RunAlong(int street, Compass heading) const;

  std::vector<Run> runs;
};

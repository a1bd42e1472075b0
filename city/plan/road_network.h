// The cycle lane of one side of the road as a network of short segments, each with the destinations that lie
// nearest in each direction from its end.
#pragma once

#include <map>

#include "city/plan/lane_graph.h"

enum class PathDirection { Forward, Left, Right, Back };
inline constexpr int PATH_DIRECTION_COUNT = 4;

struct RoadNetwork {
  // Two turns of the wheel: what the ride counts for a segment.
  static constexpr float SEGMENT_LENGTH = 3.9082f;

  // A way on from the end of a segment. The only way on always counts as forward, even round a bend.
  struct Exit {
    int segment;
    // Listed only where there is a choice.
    std::vector<LocationID> locations;
  };

  struct Segment {
    Curve curve;
    // By `PathDirection`.
    std::array<std::optional<Exit>, PATH_DIRECTION_COUNT> exits;
  };

  // Fails unless the signposted way leads from every place to every other.
  static Result<RoadNetwork> Derive(const CityPlan& plan, Lane lane);

  // The segments ridden from `start` up to, but without, that place's; none when the signs never lead there.
  std::optional<std::vector<int>> Route(int start, LocationID destination) const;

  std::vector<Segment> segments;
  // The segment that begins in front of each place, on its side of the street.
  std::map<LocationID, int> arrivals;
};

// The roads as cars know them: paths of waypoints, each with the paths that may follow it.
#pragma once

#include <optional>
#include <vector>

#include "city/plan/lane_graph.h"
#include "engine/spatial/transform.h"

// Its node's children are its waypoints, in driving order.
class WaypointPath final : public Component {
 public:
  // Of a path that runs up to a junction and across it.
  struct Crossing {
    // An index of the plan's junctions, and the square that it covers.
    int junction;
    Box area;
    // Where the lane meets that square, and the way it points there.
    Vec2 entry;
    Compass arriving;
    bool isStraight;
  };

  std::vector<const Transform*> Waypoints() const;

  // An empty entry ends the drive of a car that draws it.
  std::vector<WaypointPath*> nextWay;
  std::optional<Crossing> crossing;
};

WaypointPath& AddWaypointPath(Node& parent, const std::vector<Vec2>& waypoints);

// Lays the paths of that lane out and returns those along the streets. A street's path stops short of the junction,
// so that a car knows its way across before it gets there.
std::vector<WaypointPath*> AddWaypointPaths(Node& parent, const CityPlan& plan, Lane lane);

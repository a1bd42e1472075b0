// The road segments that the bicycle rides, and the junction at the end of each.
#pragma once

#include <array>
#include <map>

#include "city/plan/road_network.h"
#include "engine/core/node.h"

class BicyclePath;

// Shares its node with the segment that it ends. Once set up, a segment is shown only around the bicycle.
class BicyclePathConnector final : public Component {
 public:
  struct Way {
    BicyclePath* path = nullptr;
    // The destinations that are reached by leaving this way.
    std::vector<LocationID> locations;
  };

  // Null where there is no such way. An index that is no `PathDirection` counts as forward.
  BicyclePath* GetPath(int index) const { return WayAt(index).path; }
  std::array<bool, PATH_DIRECTION_COUNT> GetPathAvailability() const;
  bool IsConnectedToMultiplePaths() const;
  bool CheckIfPathTowardsLocation(int directionIndex, LocationID locationID) const;
  // The first way that lists the location; null when none does.
  BicyclePath* GetAnyCorrectPath(LocationID locationID) const;
  // The correct way where there is a choice, else the only one.
  BicyclePath* PathToward(LocationID locationID) const;
  void ActivateConnectedPaths(bool active) const;

  // By `PathDirection`.
  std::array<Way, PATH_DIRECTION_COUNT> ways;

 private:
  void OnCreate() override;
  const Way& WayAt(int index) const { return ways[index > 0 && index < PATH_DIRECTION_COUNT ? index : 0]; }
};

class BicyclePath final : public Component {
 public:
  BicyclePath(const Curve& curve, BicyclePathConnector& connector) : curve(curve), Connector(connector) {}

  // Also beyond both ends.
  Vec3 GetPos(float percentage) const { return InWorld(curve.At(percentage)); }
  // How many segments are ridden from this one's start to the goal's. 0 when the way to that location misses it.
  int SegmentsTo(const BicyclePath* goal, LocationID locationID) const;

  const Curve curve;
  BicyclePathConnector& Connector;
};

// One lane's segments. The container is hidden until the lane is chosen.
struct LanePaths {
  Node* container;
  std::map<LocationID, BicyclePath*> arrivals;
};

LanePaths AddLanePaths(Node& parent, const RoadNetwork& network);

// The signed-in user's lane, or the default one.
Lane PreferredLane();

template <class T>
struct PerLane : std::array<T, LANE_COUNT> {
  const T& Of(Lane lane) const { return (*this)[static_cast<int>(lane)]; }
};

/*
 * Turns a road network into linked segments and finds the way along them. `AddLanePaths` builds a
 * lane's paths, whose connectors then answer which way leads to a location. A connector looks at
 * the location only where there is a choice, and `SegmentsTo` follows the same answers to measure
 * a ride.
 */
#include "city/bicycle/bicycle_path.h"

#include <algorithm>
#include <set>

#include "data/accounts/account_manager.h"

void BicyclePathConnector::OnCreate() {
  // Hidden first, then moved from the lane's container to that container's parent, so that showing
  // the container does not show the segment.
  node().SetActive(false);
  node().SetParent(*node().parent()->parent());
}

std::array<bool, PATH_DIRECTION_COUNT> BicyclePathConnector::GetPathAvailability() const {
  std::array<bool, PATH_DIRECTION_COUNT> available;
  std::ranges::transform(ways, available.begin(), [](const Way& way) { return way.path != nullptr; });
  return available;
}

bool BicyclePathConnector::IsConnectedToMultiplePaths() const {
  return std::ranges::count(GetPathAvailability(), true) > 1;
}

bool BicyclePathConnector::CheckIfPathTowardsLocation(int directionIndex, LocationID locationID) const {
  return std::ranges::count(WayAt(directionIndex).locations, locationID) > 0;
}

BicyclePath* BicyclePathConnector::GetAnyCorrectPath(LocationID locationID) const {
  for (int index = 0; index < PATH_DIRECTION_COUNT; ++index)
    if (GetPath(index) && CheckIfPathTowardsLocation(index, locationID)) return GetPath(index);
  return nullptr;
}

BicyclePath* BicyclePathConnector::PathToward(LocationID locationID) const {
  // A lone way is found only at index 0, so it must be stored as forward.
  return IsConnectedToMultiplePaths() ? GetAnyCorrectPath(locationID) : GetPath(0);
}

void BicyclePathConnector::ActivateConnectedPaths(bool active) const {
  for (const Way& way : ways)
    if (way.path) way.path->node().SetActive(active);
}

int BicyclePath::SegmentsTo(const BicyclePath* goal, LocationID locationID) const {
  // The set ends the walk at a segment met before, so a loop in the road cannot hang it. When the
  // goal is the third segment, the set holds 3 and the result is 2.
  std::set<const BicyclePath*> ridden;
  for (const BicyclePath* at = this; at && ridden.insert(at).second; at = at->Connector.PathToward(locationID))
    if (at == goal) return static_cast<int>(ridden.size()) - 1;
  return 0;
}

LanePaths AddLanePaths(Node& parent, const RoadNetwork& network) {
  LanePaths lane{&parent.AddChild("Lane")};
  lane.container->SetActive(false);
  std::vector<BicyclePath*> paths;
  for (const RoadNetwork::Segment& segment : network.segments) {
    Node& node = lane.container->AddChild("Segment");
    paths.push_back(&node.Add<BicyclePath>(segment.curve, node.Add<BicyclePathConnector>()));
  }
  // This takes a second pass, because an exit may name a segment that comes later in the list.
  for (size_t index = 0; index < paths.size(); ++index)
    for (int direction = 0; direction < PATH_DIRECTION_COUNT; ++direction)
      if (const auto& exit = network.segments[index].exits[direction])
        paths[index]->Connector.ways[direction] = {paths[exit->segment], exit->locations};
  for (auto [id, segment] : network.arrivals) lane.arrivals[id] = paths[segment];
  return lane;
}

Lane PreferredLane() {
  // Any index other than `RIGHT_LANE` means the left lane.
  return AccountManager::instance->GetPreferredLaneIndex() == UserProfile::RIGHT_LANE ? Lane::Right : Lane::Left;
}

// A pedestrian area: a box of the city with its standing points and its sets of waypoints, peopled from the pools.
#pragma once

#include "city/pedestrians/simple_patrol_with_idle.h"
#include "foundation/pool/object_pool_handler.h"

// The pools that an area draws from, at even and at odd positions.
inline constexpr std::array STANDING_POOLS = {PoolType::PoolObject1, PoolType::PoolObject2};
inline constexpr std::array WALKER_POOLS = {PoolType::PoolObject3, PoolType::PoolObject5};

struct WaypointSet {
  std::string SetID;
  // In path order.
  std::vector<const Transform*> Waypoints;
  std::vector<Handle<SimplePatrolWithIdle>> PatrolAgents;
  // Of one walker's path.
  int MinWaypoints = 2;
};

class MultiWaypointManager final : public Component {
 public:
  Bounds GetBounds() const { return Bounds::Around(Transform::Of(node()).Position() + centerOffset, boundsSize); }
  bool IsHidden() const { return isHidden; }

  // With `spawnNew` it keeps the pedestrians that it still holds; without, it always gets fresh ones.
  void ShowStuff(bool spawnNew);
  // The pedestrians stay placed, hidden with the area.
  void HideStuff();
  // Does nothing while the area holds standing pedestrians.
  void SpawnNPCS();
  // Both return all the pedestrians to the pool and spawn anew.
  void TransferNPC();
  void GenerateNPCBeforeAssigning() { TransferNPC(); }
  void RecycleAllNPCs();
  // Gives each of the set's walkers a run of its waypoints, no two from the same start.
  void AssignWaypoints(WaypointSet& set);
  // Names the points' nodes after their set and their place in it.
  void RenameAllWaypoints();

  Vec3 centerOffset, boundsSize{10};
  std::vector<const Transform*> IdlePoints;
  std::vector<WaypointSet> waypointSets;
  // Walkers, shared equally among the sets.
  int NPC_SpawnCount = 8;
  Handle<ObjectPoolHandler> poolHandler;
  std::vector<Handle<Node>> idleNPCs, patrolAgents;

 private:
  void SpawnStanding();
  void SpawnWalkers(WaypointSet& set, int count);

  bool isHidden = false;
};

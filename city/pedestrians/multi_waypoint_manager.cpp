/*
 * Peoples one area from the pools and takes its pedestrians back. SpawnNPCS puts people on the
 * idle points, then spawns each set's walkers and hands them their paths. Walkers are recorded
 * twice, by node in patrolAgents for recycling and by component in their set for AssignWaypoints,
 * and the two records must be filled and emptied together.
 */
#include "city/pedestrians/multi_waypoint_manager.h"

#include <set>

#include "engine/core/random.h"

namespace {

// The path must not be empty. StartWalk comes last because it aims at waypoint 1, which follows on
// from the first point, where the walker has just been placed.
void SetOut(SimplePatrolWithIdle& walker, std::span<const Transform* const> path) {
  walker.waypoints.assign(path.begin(), path.end());
  Transform::Of(walker.node()).SetPosition(path.front()->Position());
  walker.node().Get<CharacterAppearance>()->Randomize();
  walker.StartWalk();
}

}  // namespace

void MultiWaypointManager::ShowStuff(bool spawnNew) {
  if (!isHidden) return;
  node().SetActive(true);
  isHidden = false;
  if (spawnNew) {
    Log::Error("PLAYER WILL ENTER {}", node().name);
    SpawnNPCS();
  } else {
    Log::Error("PLAYER ENTERING {}", node().name);
    TransferNPC();
  }
}

void MultiWaypointManager::HideStuff() {
  if (isHidden) return;
  Log::Error("PLAYER LEAVING {}", node().name);
  isHidden = true;
  node().SetActive(false);
}

void MultiWaypointManager::TransferNPC() {
  RecycleAllNPCs();
  SpawnNPCS();
}

void MultiWaypointManager::RecycleAllNPCs() {
  for (auto* placed : {&patrolAgents, &idleNPCs})
    for (const Handle<Node>& pedestrian : std::exchange(*placed, {})) ObjectPoolHandler::Store(pedestrian.Get());
  // Left in place, these handles would let AssignWaypoints send out walkers that are back in the
  // pool.
  for (WaypointSet& set : waypointSets) set.PatrolAgents.clear();
}

void MultiWaypointManager::SpawnNPCS() {
  if (!poolHandler) poolHandler = ObjectPoolHandler::instance;
  // RecycleAllNPCs empties this list, which is what lets TransferNPC spawn again.
  if (!idleNPCs.empty()) return;
  SpawnStanding();
  for (WaypointSet& set : waypointSets) {
    // Whole division drops the remainder: 8 walkers for 3 sets make 2 each.
    SpawnWalkers(set, NPC_SpawnCount / static_cast<int>(waypointSets.size()));
    AssignWaypoints(set);
  }
}

void MultiWaypointManager::SpawnStanding() {
  for (size_t i = 0; i < IdlePoints.size(); ++i) {
    Node* pedestrian = &poolHandler->Spawn(STANDING_POOLS[i % 2], IdlePoints[i]->node());
    Transform& transform = Transform::Of(*pedestrian);
    // The pedestrian is spawned under its idle point, so a zeroed local transform gives it the
    // point's place and facing.
    transform.localPosition = {};
    transform.localRotation = NO_ROTATION;
    pedestrian->SetActive(true);
    pedestrian->Get<CharacterAppearance>()->Randomize();
    idleNPCs.emplace_back(pedestrian);
  }
}

void MultiWaypointManager::SpawnWalkers(WaypointSet& set, int count) {
  for (int i = 0; i < count; ++i) {
    Node* pedestrian = &poolHandler->Spawn(WALKER_POOLS[i % 2], node());
    pedestrian->SetActive(true);
    pedestrian->Get<CharacterAppearance>()->Randomize();
    auto* walker = pedestrian->Get<SimplePatrolWithIdle>();
    // A pooled walker may still hold its last path. With none, Update leaves it standing until
    // AssignWaypoints gives it a new one.
    walker->waypoints.clear();
    set.PatrolAgents.emplace_back(walker);
    patrolAgents.emplace_back(pedestrian);
  }
}

void MultiWaypointManager::AssignWaypoints(WaypointSet& set) {
  Log::Error("ASSIGING WP");
  const int count = static_cast<int>(set.Waypoints.size());
  std::set<int> usedStarts;
  for (const Handle<SimplePatrolWithIdle>& walker : set.PatrolAgents) {
    if (!walker || count < set.MinWaypoints) {
      Log::Warning("Set {}: Invalid agent or not enough waypoints.", set.SetID);
      continue;
    }
    if (count == 2) return SetOut(*walker, set.Waypoints);

    const int length = Random::Shared().Range(std::max(1, set.MinWaypoints), count + 1);
    std::vector<int> starts;
    // Runs may overlap; only their starts differ. With 5 waypoints, a length of 3 can start at 0,
    // 1 or 2, and a length of 5 only at 0.
    for (int start = 0; start + length <= count; ++start)
      if (!usedStarts.contains(start)) starts.push_back(start);
    if (starts.empty()) {
      Log::Warning("Set {}: Not enough unique segments.", set.SetID);
      // It stays in both records, so it goes back to the pool with the rest.
      walker->node().SetActive(false);
      continue;
    }
    const int start = Random::Shared().Pick(starts);
    usedStarts.insert(start);
    SetOut(*walker, std::span(set.Waypoints).subspan(start, length));
  }
}

void MultiWaypointManager::RenameAllWaypoints() {
  for (const WaypointSet& set : waypointSets)
    for (size_t i = 0; i < set.Waypoints.size(); ++i)
      set.Waypoints[i]->node().name = fmt::format("{}_WP ({})", set.SetID, i);
  for (size_t i = 0; i < IdlePoints.size(); ++i) IdlePoints[i]->node().name = fmt::format("Idle ({})", i);
}

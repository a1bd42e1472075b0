/*
 * Keeps the ground and its objects filled in around the game camera's view. Update starts a batch
 * when none is marked as running, which normally leaves 0.2 seconds between them. A batch
 * generates ground, places objects on it and removes what lies behind, until the lead is reached
 * or the rules run out.
 */
#include "city/scenery/terrain_displayer.h"

#include "city/scenery/game_camera.h"

namespace {

constexpr size_t OWN_CHILDREN = 2;
constexpr Vec3 DETAIL_PLANE_OFFSET{0, 0.1f, -0.2f};
constexpr Seconds BATCH_INTERVAL = 0.2f;

}  // namespace

void TerrainDisplayer::OnCreate() {
  for (size_t i = OWN_CHILDREN; i < node().children().size(); ++i) node().children()[i]->Destroy();
  if (!settings.Rules.empty()) SetUp();
}

void TerrainDisplayer::SetUp() {
  settings.StartPoint = Transform::Of(node()).Position();
  settings.DetailPlaneOffset = DETAIL_PLANE_OFFSET;
  // PrefabManager's constructor adds its holder under this node, so this must be set before the
  // managers are made.
  settings.terrainDisplayer = node();
  terrainManager = std::make_unique<TerrainManager>(settings);
  prefabManager = std::make_unique<PrefabManager>(settings);

  terrainManager->RemoveTerrainObject();
  prefabManager->RemovePrefabObject();
  for (PrefabRule& rule : settings.PrefabRules) rule.CurrentLocation = rule.LastPrefabLocation = {};
}

void TerrainDisplayer::Update() {
  if (!isGenerating) StartRoutine(GenerateRoutine(LEAD));
}

Routine TerrainDisplayer::GenerateRoutine(float lead) {
  isGenerating = true;
  GenerateTerrain(lead);
  co_await Wait(BATCH_INTERVAL);
  isGenerating = false;
}

void TerrainDisplayer::GenerateTerrain(float lead) {
  if (!terrainManager || !GameCamera::instance) return;
  const Camera& camera = GameCamera::instance->GetCamera();
  // The camera's distance from the plane z = 0, where the view's edges are measured: at z = -18 it
  // is 18.
  const float depth = -camera.transform().Position().z;
  const float left = camera.ViewportToWorld({0, 0}, depth).x, right = camera.ViewportToWorld({1, 0}, depth).x;
  while (terrainManager->HasCurrentRule() && right + lead > terrainManager->GetFarthestX()) {
    terrainManager->Generate(right + lead);
    prefabManager->PlacePrefabs(*terrainManager);
    Cleanup(left - lead);
  }
  // Once the rules have run out the loop no longer cleans, so this does, right up to the view's
  // edge.
  if (!terrainManager->HasCurrentRule() && !terrainManager->pieces().empty()) Cleanup(left);
}

void TerrainDisplayer::Cleanup(float beginX) {
  terrainManager->Cleanup(beginX);
  prefabManager->Cleanup(beginX);
}

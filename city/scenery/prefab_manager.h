// Places objects along the ground by the placement rules, and takes back those that have been passed to use them again.
#pragma once

#include "city/scenery/terrain_manager.h"

class PrefabManager {
 public:
  static constexpr const char* OBJECT_NAME = "Prefab Manager";

  // It keeps its progress in the settings' placement rules.
  explicit PrefabManager(TerrainSettings& settings);

  // Along the pieces that are new since the last call.
  void PlacePrefabs(const TerrainManager& tm);
  // Removes what stands left of that x.
  void Cleanup(float beginX);
  void RemovePrefabObject();

 private:
  // One for each placement rule.
  struct Kind {
    bool begun = false;
    int leftInGroup = 0;
    std::vector<Handle<Node>> placed, idle;
  };

  Node& Holder();
  void PlaceAlong(const TerrainManager::Piece& piece, int ruleIndex);
  void Place(PrefabRule& rule, Kind& kind, float slope);

  TerrainSettings& settings;
  std::vector<Kind> kinds;
  Handle<Node> prefabObject;
};

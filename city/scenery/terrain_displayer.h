// Endless side-scrolling ground: it is generated ahead of the game camera's view and removed behind it.
#pragma once

#include "city/scenery/prefab_manager.h"

class TerrainDisplayer final : public Component {
 public:
  // How far beyond the view's edges the ground reaches.
  static constexpr float LEAD = 100;

  // The ground starts at the node's position. The node's first two children are its own; others are destroyed.
  TerrainDisplayer(const TerrainLook& look, std::vector<TerrainRule> rules, std::vector<PrefabRule> prefabRules)
      : settings{look, std::move(rules), std::move(prefabRules)} {}

  // Lets the next frame generate again without waiting.
  void ClearUp() { isGenerating = false; }

  // Null without terrain rules.
  std::unique_ptr<TerrainManager> terrainManager;
  std::unique_ptr<PrefabManager> prefabManager;

 private:
  void OnCreate() override;
  void Update() override;
  // Hiding the node ends the routine before it can clear its mark.
  void OnDisable() override { ClearUp(); }

  void SetUp();
  Routine GenerateRoutine(float lead);
  void GenerateTerrain(float lead);
  void Cleanup(float beginX);

  TerrainSettings settings;
  bool isGenerating = false;
};

// What side-scrolling scenery is generated from: rules for the ground, rules for what stands on it, and its materials.
// The ground runs along x in the plane of its start point and is seen along z.
#pragma once

#include "engine/core/node.h"
#include "platform/display/mesh.h"

// A stretch of ground. Its line swings smoothly from one key vertex to the next.
struct TerrainRule {
  enum class Style {
    // Each key vertex has a height of its own.
    Random,
    // The key vertices take the lowest and the greatest height in turn.
    Repeated,
  };
  enum class Length { Fixed, Infinite };

  Style SelectedTerrainStyle = Style::Random;
  Length SelectedTerrainLength = Length::Fixed;
  // Above the rule's base line.
  float MinimumKeyVertexHeight = 0, MaximumKeyVertexHeight = 2;
  float MinimumKeyVertexSpacing = 8, MaximumKeyVertexSpacing = 12;
  // Between the points of the line.
  float CalculatedVertexSpacing = 0.5f;
  // Of the whole stretch, when that is fixed, and of one piece of it.
  float RuleLength = 100, MeshLength = 25;
  // Degrees by which the base line climbs.
  float Angle = 0;
  // Indexes of the placement rules that apply here.
  std::vector<int> AllowedPrefabs;
};

// Places groups of one kind of object along the ground.
struct PrefabRule {
  // Builds one copy, with a transform, as a child of the node.
  std::function<Node&(Node& parent)> PrefabToClone;
  Vec3 Offset;
  // From the last of one group to the first of the next.
  float MinRepeatDistance = 10, MaxRepeatDistance = 20;
  int MinGroupSize = 1, MaxGroupSize = 1;
  float MinGroupSpacing = 1, MaxGroupSpacing = 2;
  // Degrees; uphill is positive. A spot outside them stays empty.
  float MinSlope = -90, MaxSlope = 90;
  bool MatchGroundAngle = false;
  // From the start of the ground.
  bool UseMinDistance = false, UseMaxDistance = false;
  float MinDistance = 0, MaxDistance = 0;

  // While placing: where the ground began, the next spot, and the last one that got an object.
  Vec3 StartLocation, CurrentLocation, LastPrefabLocation;
};

// The three planes of the ground: its body, the turf along its top, and a band of detail under the turf.
struct TerrainLook {
  Material MainMaterial, TopMaterial, DetailMaterial;
  float MainPlaneHeight = 20, TopPlaneHeight = 0.6f, DetailPlaneHeight = 2;
  // Whether a plane's lower edge follows the line, or is level, that far under the start point.
  bool MainPlaneFollowTerrainCurve = false, DetailPlaneFollowTerrainCurve = true;
  bool DrawTopMeshRenderer = true, DrawTopMeshCollider = false, DrawDetailMeshRenderer = true;
  // The turf also covers this much of the ground's two ends.
  float CornerMeshWidth = 0.5f;
};

struct TerrainSettings : TerrainLook {
  std::vector<TerrainRule> Rules;
  std::vector<PrefabRule> PrefabRules;
  Vec3 StartPoint, DetailPlaneOffset;
  // What the generated objects go under.
  Handle<Node> terrainDisplayer;
};

/*
 * Checks how the ground, the objects on it and a scrolling background follow a camera that moves
 * along x. The fixture sets up the camera and a bare ground node; a test adds a displayer or
 * effect to that node, calls MoveTo to shift the camera and let frames run, and then reads the
 * terrain's pieces, the node tree or Trees.
 */
#include <gtest/gtest.h>

#include "city/scenery/background_scrolling_effect.h"
#include "city/scenery/game_camera.h"
#include "city/scenery/terrain_displayer.h"
#include "engine/physics/physics_world.h"
#include "tests/support/test_engine.h"

namespace {

class Scenery : public testing::Test {
 protected:
  // With this camera the view reaches 10 to each side.
  Scenery() {
    Camera& camera = eye.node().Add<Camera>();
    camera.fieldOfView = 90;
    camera.aspect = 1;
    eye.node().Add<GameCamera>();
  }

  // The placements all get the same factory, so that Trees can find the objects by name.
  // AllowedPrefabs picks placements by index, and passing {{}} supplies one with default values.
  TerrainDisplayer& AddGround(std::vector<TerrainRule> rules, std::vector<PrefabRule> placements = {}) {
    for (PrefabRule& placement : placements)
      placement.PrefabToClone = [](Node& parent) -> Node& { return AddSpatial(parent, "Tree").node(); };
    return ground.Add<TerrainDisplayer>(TerrainLook{.DrawTopMeshCollider = true}, rules, placements);
  }

  void MoveTo(float x) {
    eye.localPosition.x = x;
    test.RunFor(0.3);
  }

  // Inactive objects are left out, so this gives what is on show and not what waits to be used
  // again. Heights are in world space and include the ground's own -3.
  std::vector<Vec3> Trees() {
    std::vector<Vec3> positions;
    for (const Transform* tree : ground.GetAllInChildren<Transform>())
      if (tree->node().name == "Tree" && tree->node().IsActive()) positions.push_back(tree->Position());
    return positions;
  }

  // Has to stay ahead of eye and ground, which are built from its root.
  TestEngine test;
  // The camera stands 10 away from z = 0, so half of its 90 degrees spans 10 * tan 45 = 10 there.
  Transform& eye = AddSpatial(test.root, "Camera", {0, 0, -10});
  Node& ground = AddSpatial(test.root, "Ground", {0, -3, 0}).node();
};

TEST_F(Scenery, EndlessGroundStaysALeadAroundTheViewAndItsObjectsAreUsedAgain) {
  const auto& pieces =
      AddGround({{.SelectedTerrainLength = TerrainRule::Length::Infinite, .AllowedPrefabs = {0}}}, {{}})
          .terrainManager->pieces();
  for (float x = 0; x <= 2000; x += 50) {
    MoveTo(x);
    // The last piece has to span x + 110, which is the view's 10 plus a lead of 100. At x = 50 it
    // starts before 160 and ends at 160 or beyond.
    ASSERT_GE(pieces.back().line.back().x, x + 110);
    ASSERT_LT(pieces.back().line.front().x, x + 110);
    // The ground begins at 0, so until x passes 110 the first piece cannot reach back to x - 110.
    ASSERT_LE(pieces.front().line.front().x, std::max(0.f, x - 110));
    ASSERT_GE(pieces.front().line.back().x, x - 110);
    for (size_t i = 1; i < pieces.size(); ++i) ASSERT_EQ(pieces[i].line.front(), pieces[i - 1].line.back());
  }
  EXPECT_EQ(ground.Find("Terrain Manager")->children().size(), pieces.size());
  EXPECT_GE(Trees().size(), 10);
  // Inactive objects count here too, so making new ones along the whole 2000 units would break the
  // bound.
  EXPECT_LT(ground.Find("Prefab Manager")->children().size(), 32);
}

TEST_F(Scenery, GroundThatHasRunOutGoesAsSoonAsItLeavesTheView) {
  const TerrainManager& terrain = *AddGround({{.RuleLength = 30}, {.RuleLength = 20}}).terrainManager;
  // The rules end the ground at 30 + 20 = 50. From 59 the view's left edge is at 49 and still
  // shows it; from 61 the edge is at 51.
  MoveTo(59);
  EXPECT_EQ(terrain.GetFarthestX(), 50);
  MoveTo(61);
  EXPECT_EQ(terrain.GetFarthestX(), 0);
  EXPECT_EQ(ground.Find("Terrain Manager"), nullptr);
}

TEST_F(Scenery, WithoutRulesOnlyTheFirstTwoChildrenAreLeft) {
  for (const char* name : {"First", "Second", "Third"}) ground.AddChild(name);
  EXPECT_EQ(AddGround({}).terrainManager, nullptr);
  MoveTo(5);
  EXPECT_EQ(ground.children().size(), 2);
}

TEST_F(Scenery, ObjectsStandOnTheGroundInGroupsWithinTheirLimits) {
  const TerrainRule level{.MaximumKeyVertexHeight = 0, .RuleLength = 30, .AllowedPrefabs = {0}};
  TerrainRule steep = level, bare = level;
  steep.Angle = 45;
  steep.MinimumKeyVertexSpacing = steep.CalculatedVertexSpacing = 30;
  bare.AllowedPrefabs.clear();
  AddGround({level, steep, bare, level}, {{.MinRepeatDistance = 9,
                                           .MaxRepeatDistance = 9,
                                           .MinGroupSize = 2,
                                           .MaxGroupSize = 2,
                                           .MinGroupSpacing = 2,
                                           .MaxGroupSpacing = 2,
                                           .MaxSlope = 10,
                                           .UseMinDistance = true,
                                           .UseMaxDistance = true,
                                           .MinDistance = 10,
                                           .MaxDistance = 105}});
  MoveTo(0);
  std::vector<glm::ivec2> spots;
  for (const Vec3& tree : Trees()) spots.emplace_back(glm::round(tree));
  // A group of two starts 9 after the last object: 9 and 11, 20 and 22, and so on every 11. The
  // one at 9 is below MinDistance, 31 to 55 stand on the slope, 64 to 88 on the bare rule, and 108
  // is beyond MaxDistance. The slope lifts the ground from -3 to 27.
  EXPECT_EQ(spots, (std::vector<glm::ivec2>{{11, -3}, {20, -3}, {22, -3}, {97, 27}, {99, 27}}));

  const auto hit = PhysicsWorld::Of(ground).Raycast({45, 50, 0}, -axis::UP, 100);
  ASSERT_TRUE(hit);
  // Halfway up the slope the ground is at -3 + 15 = 12, which is 38 below the ray's start.
  EXPECT_NEAR(hit->distance, 38, 0.1);
}

TEST_F(Scenery, TheBackgroundScrollsOnlyWhileAllowedAndTheCameraMoves) {
  auto& renderer = ground.Add<MeshRenderer>();
  auto& effect = ground.Add<BackgroundScrollingEffect>(renderer);
  // Refers to the live material, so later reads show what the effect has written.
  const Vec2& offset = renderer.options.material.offset = {0, 0.25f};
  MoveTo(0);
  EXPECT_EQ(offset.x, 0);
  MoveTo(100);
  EXPECT_FLOAT_EQ(offset.x, 100 * 0.02f * 0.001f);
  effect.allowScrolling = false;
  MoveTo(300);
  EXPECT_FLOAT_EQ(offset.x, 0.002f);
  EXPECT_EQ(offset.y, 0.25f);
}

}  // namespace

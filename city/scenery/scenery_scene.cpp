/*
 * Builds the scene under one parent: a camera with a backdrop fixed to it, and ground whose
 * terrain and placement rules are laid down here. The caller only has to move the camera; the
 * backdrop's scrolling and the ground's generation both follow it through GameCamera.
 */
#include "city/scenery/scenery_scene.h"

#include "city/scenery/background_scrolling_effect.h"
#include "city/scenery/game_camera.h"
#include "city/scenery/terrain_displayer.h"

namespace {

constexpr Vec3 CAMERA_START{0, 3.5f, -18};
constexpr float BACKDROP_DEPTH = 24, BACKDROP_HEIGHT = 25.2f;
// Wide enough for the widest window.
constexpr float BACKDROP_ASPECT = 2, BACKDROP_REPEATS = 2;

// A square picture that stands on the ground, sunk in a little, `depth` behind its face.
PrefabRule Standing(const std::string& name, float size, float depth) {
  // For a size of 6.5 the centre stands 2.99 above the ground; half the height is 3.25, so 0.26 is
  // sunk in. The name and size are captured by value because the rule outlives this call.
  return {
      .PrefabToClone = [=](Node& parent) -> Node& { return AddPicture(parent, "scenery/" + name, Vec2(size)).node(); },
      .Offset = {0, size * 0.46f, depth}};
}

std::vector<PrefabRule> Placements() {
  PrefabRule palms = Standing("palm", 6.5f, 0.5f), houses = Standing("stilt_house", 5, 0.3f),
             bushes = Standing("bush", 1.8f, 0.1f);
  palms.MinRepeatDistance = 6;
  palms.MaxRepeatDistance = 13;
  palms.MaxGroupSize = 3;
  palms.MinGroupSpacing = 2;
  palms.MaxGroupSpacing = 3;
  houses.MinRepeatDistance = 8;
  houses.MaxRepeatDistance = 12;
  houses.MinSlope = -7;
  houses.MaxSlope = 7;
  bushes.MinRepeatDistance = 3;
  bushes.MaxRepeatDistance = 8;
  bushes.MaxGroupSize = 2;
  bushes.MatchGroundAngle = true;
  // The order matters: AllowedPrefabs in AddCountryside names these by index, 0 for palms, 1 for
  // houses, 2 for bushes.
  return {palms, houses, bushes};
}

void AddBackdrop(Camera& camera) {
  // This makes 100.8 by 25.2 units, so each of the two repeats keeps the shape of 2 to 1.
  const Vec2 size = Vec2(BACKDROP_ASPECT * BACKDROP_REPEATS, 1) * BACKDROP_HEIGHT;
  Node& backdrop = AddPicture(camera.node(), "scenery/backdrop", size, {0, 0, BACKDROP_DEPTH}).node();
  MeshRenderer& renderer = *backdrop.Get<MeshRenderer>();
  renderer.options.material.tiling.x *= BACKDROP_REPEATS;
  backdrop.Add<BackgroundScrollingEffect>(renderer).scrollingSpeed = 0.2f;
}

}  // namespace

Camera& AddCountryside(Node& parent) {
  Node& cameraNode = AddSpatial(parent, "Camera", CAMERA_START).node();
  auto& camera = cameraNode.Add<Camera>();
  // GameCamera looks for a Camera on its node when it is created, so the Camera goes on first.
  cameraNode.Add<GameCamera>();
  AddBackdrop(camera);

  const TerrainLook look{.MainMaterial = {.picture = "scenery/earth", .tiling = Vec2(0.16f)},
                         .TopMaterial = {.picture = "scenery/turf", .tiling = Vec2(0.4f)},
                         .DetailMaterial = {.picture = "scenery/topsoil", .tiling = Vec2(0.3f), .rotation = 20},
                         .TopPlaneHeight = 0.9f};
  // The second stretch leaves out index 1, so it has no houses.
  const std::vector<TerrainRule> rules = {
      {.MaximumKeyVertexHeight = 0.5f, .RuleLength = 45, .AllowedPrefabs = {0, 1, 2}},
      {.SelectedTerrainStyle = TerrainRule::Style::Repeated,
       .MaximumKeyVertexHeight = 1.5f,
       .RuleLength = 40,
       .AllowedPrefabs = {0, 2}},
      {.SelectedTerrainLength = TerrainRule::Length::Infinite,
       .MaximumKeyVertexHeight = 2.5f,
       .AllowedPrefabs = {0, 1, 2}}};
  AddSpatial(parent, "Ground", {-30, -1.5f, 0}).node().Add<TerrainDisplayer>(look, rules, Placements());
  return camera;
}

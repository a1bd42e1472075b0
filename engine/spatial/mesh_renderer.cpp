/*
 * Flattens meshes into shadows and adds nodes that show a mesh or a picture.
 */
#include "engine/spatial/mesh_renderer.h"

#include "engine/spatial/mesh_builder.h"

Mat4 Flattening(Vec3 towardSun, float height) {
  // The sun must stand above the horizon. For a sun towards (0.6, 0.8, 0) and height 0, a point 2
  // up lands 1.5 towards negative x.
  const Vec3 perMetre = towardSun / towardSun.y;
  Mat4 flatten(1);
  flatten[1] = {-perMetre.x, 0, -perMetre.z, 0};
  flatten[3] = {perMetre * height, 1};
  return flatten;
}

Transform& AddMesh(Node& parent, std::string name, SharedMesh mesh, Vec3 localPosition,
                   const MeshRenderer::Options& options) {
  Transform& transform = AddSpatial(parent, std::move(name), localPosition);
  transform.node().Add<MeshRenderer>(std::move(mesh), options);
  return transform;
}

Transform& AddPicture(Node& parent, std::string picture, Vec2 size, Vec3 localPosition) {
  MeshBuilder quad;
  quad.Block(Vec3(-size / 2.f, 0), Vec3(size / 2.f, 0), WHITE, face::BACK);
  // Maps the quad's corners, at half its size either way, to 0 and 1. It copies the name before
  // the next line moves it.
  const Material material{.picture = picture, .tiling = 1.f / size, .offset = Vec2(0.5f)};
  return AddMesh(parent, std::move(picture), quad.Build(), localPosition,
                 {.surface = Surface::Picture, .material = material});
}

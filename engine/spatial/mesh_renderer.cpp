#include "engine/spatial/mesh_renderer.h"

Transform& AddMesh(Node& parent, std::string name, SharedMesh mesh, Vec3 localPosition,
                   const MeshRenderer::Options& options) {
  Transform& transform = AddSpatial(parent, std::move(name), localPosition);
  transform.node().Add<MeshRenderer>(std::move(mesh), options);
  return transform;
}

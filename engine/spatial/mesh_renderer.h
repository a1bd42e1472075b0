// What a node shows to a camera: a mesh, and how it is drawn.
#pragma once

#include "engine/spatial/transform.h"

// Shows while it is enabled and its node is active.
class MeshRenderer final : public Component {
 public:
  struct Options {
    Surface surface = Surface::Solid;
    // Beyond this distance from the camera nothing is shown.
    float range = UNBOUNDED;
    // Within this distance the mesh is drawn once more, flattened along the sunlight, as its own shadow.
    float shadowRange = 0;
    // The height of the ground that this shadow lies on.
    float shadowHeight = 0;
    // Beyond `detailRange` this stands in for the mesh.
    SharedMesh farMesh;
    float detailRange = UNBOUNDED;
    // For `Surface::Picture`.
    Material material;
  };

  explicit MeshRenderer(SharedMesh mesh = {}) : mesh(std::move(mesh)) {}
  MeshRenderer(SharedMesh mesh, Options options) : mesh(std::move(mesh)), options(std::move(options)) {}

  SharedMesh mesh;
  Options options;
};

// Slides every point along the sunlight to that height.
Mat4 Flattening(Vec3 towardSun, float height);

// Adds a child node that shows the mesh.
Transform& AddMesh(Node& parent, std::string name, SharedMesh mesh, Vec3 localPosition = {},
                   const MeshRenderer::Options& options = {});
// Adds a child node that shows a picture around its origin, to a viewer who looks along its z axis.
Transform& AddPicture(Node& parent, std::string picture, Vec2 size, Vec3 localPosition = {});

// What a node shows to a camera: a mesh, or a flat picture.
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
  };

  explicit MeshRenderer(SharedMesh mesh = {}) : mesh(std::move(mesh)) {}
  MeshRenderer(SharedMesh mesh, Options options) : mesh(std::move(mesh)), options(std::move(options)) {}

  SharedMesh mesh;
  Options options;
};

// A square picture from the assets, upright at the node and seen from in front of it.
class SignRenderer final : public Component {
 public:
  SignRenderer(std::string picture, float size) : picture(std::move(picture)), size(size) {}

  std::string picture;
  float size;
};

// Slides every point along the sunlight to that height.
Mat4 Flattening(Vec3 towardSun, float height);

// Adds a child node that shows the mesh.
Transform& AddMesh(Node& parent, std::string name, SharedMesh mesh, Vec3 localPosition = {},
                   const MeshRenderer::Options& options = {});

// Draws a frame of meshes. It needs the window's context, with its depth and stencil buffers, for as long as it lives.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/display/gpu.h"
#include "platform/display/mesh.h"
#include "platform/display/multisample_target.h"

class MeshPass {
 public:
  // Gives the pixels of a material's picture, once for each picture.
  using PictureSource = std::function<Bitmap(const std::string& picture)>;

  explicit MeshPass(PictureSource pictureSource);
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;
  ~MeshPass();

  // Makes the picture's texture now, and not in the frame that first shows it.
  void Preload(const std::string& picture) { TextureOf(picture); }
  // Covers that box of the window.
  void Draw(const MeshFrame& frame, const Box& pixels);

 private:
  class Upload;

  const Upload& Uploaded(const SharedMesh& mesh);
  const Texture& TextureOf(const std::string& picture);
  void DrawSurfaces(const MeshFrame& frame);
  void SetLight(const MeshFrame& frame) const;
  void DrawItems(const MeshFrame& frame, Surface surface, const GlProgram& program);
  void Apply(const Material& material);
  void RehearsePicture();

  PictureSource pictureSource;
  const bool smoothsEdges = MultisampleTarget::IsAffordable();
  std::optional<MultisampleTarget> target;
  GlProgram lit, shadow, sky, pictured;
  std::unordered_map<const Mesh*, std::unique_ptr<Upload>> uploads;
  std::map<std::string, Texture> textures;
};

// Flat and textured triangles in the window's pixels. All of it needs the window's context.
#pragma once

#include <span>

#include "platform/display/bitmap.h"
#include "platform/display/gl_program.h"

class Texture {
 public:
  explicit Texture(const Bitmap& bitmap);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // To the first texture unit. The bitmap's top row is at v = 0.
  void Bind() const;

  const glm::ivec2 size;
  const bool opaque;

 private:
  unsigned id = 0;
};

class Gpu {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Bitmap::Pixel color;
  };

  // What all the triangles of one call share.
  struct Material {
    // None draws flat colour.
    const Texture* texture = nullptr;
    bool blended = true;
    // Each texel lies on one pixel, so none need be mixed.
    bool pixelExact = false;
    Box clip;

    bool operator==(const Material&) const = default;
  };

  Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;
  ~Gpu();

  void BeginFrame(glm::ivec2 pixels, Color background);
  // Takes the context back after other code has drawn with it.
  void Reclaim();
  void Draw(std::span<const Vertex> triangles, const Material& material);
  // Lifts the clip, for other code that is about to draw.
  void Release();
  Bitmap ReadPixels() const;

 private:
  GlProgram flat, textured;
  unsigned vertexArray = 0, buffer = 0, nearestSampler = 0;
  glm::ivec2 size;
};

// Pixels in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/geometry.h"
#include "platform/storage/files.h"

struct Bitmap {
  // Red, green, blue and opacity, the colours already multiplied by the opacity.
  using Pixel = glm::u8vec4;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

  bool IsOpaque() const;
  Status WritePng(const Path& path) const;

  glm::ivec2 size;
  // Row by row from the top.
  std::vector<Pixel> pixels;
};

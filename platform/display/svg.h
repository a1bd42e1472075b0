// A vector picture that can be turned into pixels at any size.
#pragma once

#include <memory>

#include "platform/display/bitmap.h"

class Svg {
 public:
  // Files that it refers to are looked for beside it.
  static Result<Svg> Load(const Path& path);

  Vec2 Size() const { return size; }
  // Stretched to fill the pixels.
  Bitmap Render(glm::ivec2 pixels) const;

 private:
  Svg() = default;

  std::shared_ptr<void> document;
  Vec2 size;
};

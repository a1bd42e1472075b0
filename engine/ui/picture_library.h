// The pictures under the asset folder, each named by its path there without the ending: "shell/logo".
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/display/svg.h"

class PictureLibrary {
 public:
  static bool Exists(const std::string& name);

  // The size that it was drawn at. A picture that cannot be read has none, and is reported once.
  Vec2 SizeOf(const std::string& name);
  std::optional<Bitmap> Render(const std::string& name, glm::ivec2 pixels);

 private:
  std::optional<Svg> Load(const std::string& name);

  // Only the sizes are kept: a parsed picture is large, and is needed again only when the window changes.
  std::unordered_map<std::string, Vec2> sizes;
};

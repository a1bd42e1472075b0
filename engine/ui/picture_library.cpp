/*
 * Reads pictures from the asset folder, remembers the size of each, and parses the file again for
 * each rendering.
 */
#include "engine/ui/picture_library.h"

#include "engine/core/assets.h"
#include "platform/log.h"

namespace {

Path PathOf(const std::string& name) { return AssetPath("pictures/" + name + ".svg"); }

}  // namespace

bool PictureLibrary::Exists(const std::string& name) { return FileExists(PathOf(name)); }

std::optional<Svg> PictureLibrary::Load(const std::string& name) {
  Result<Svg> svg = Svg::Load(PathOf(name));
  // A failure is stored as a zero size, so SizeOf finds an entry next time and does not load
  // again, and Render stops early.
  sizes[name] = svg ? svg->Size() : Vec2();
  if (svg) return std::move(*svg);
  Log::Problem("The picture {} is missing or broken: {}", name, svg.error());
  return std::nullopt;
}

Vec2 PictureLibrary::SizeOf(const std::string& name) {
  if (!sizes.contains(name)) Load(name);
  return sizes[name];
}

std::optional<Bitmap> PictureLibrary::Render(const std::string& name, glm::ivec2 pixels) {
  if (SizeOf(name) == Vec2()) return std::nullopt;
  const std::optional<Svg> svg = Load(name);
  return svg ? std::optional(svg->Render(pixels)) : std::nullopt;
}

/*
 * Reads a vector picture with librsvg and draws it with Cairo. `Load` accepts only a picture whose
 * view box has a positive width and height, because `Render` divides by them.
 */
#include "platform/display/svg.h"

#include <librsvg/rsvg.h>

#include "platform/display/cairo_bitmap.h"

Result<Svg> Svg::Load(const Path& path) {
  // A link in the path would put the picture's neighbours outside the folder that it may read from.
  std::error_code ignored;
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(std::filesystem::weakly_canonical(path, ignored).c_str(), &error);
  if (!handle) {
    Failure failure = Fail("{}", error ? error->message : path.string());
    g_clear_error(&error);
    return failure;
  }
  Svg svg;
  // The pointer is typeless, so it must be told how to let go of the document. From here on an
  // early return frees it too.
  svg.document.reset(handle, &g_object_unref);
  gboolean hasViewBox = false;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
  if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return Fail("{} has no view box.", path.string());
  svg.size = Vec2(viewBox.width, viewBox.height);
  return svg;
}

Bitmap Svg::Render(glm::ivec2 pixels) const {
  return DrawWithCairo(pixels, [&](cairo_t* cairo) {
    // A view box of 24 by 24 drawn into 48 by 96 pixels is scaled by 2 and by 4. The viewport
    // keeps the view box's proportions, so the stretching is left to this scale.
    cairo_scale(cairo, pixels.x / static_cast<double>(size.x), pixels.y / static_cast<double>(size.y));
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    rsvg_handle_render_document(static_cast<RsvgHandle*>(document.get()), cairo, &viewport, nullptr);
  });
}

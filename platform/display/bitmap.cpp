/*
 * Lets Cairo draw straight into a bitmap's memory and write it out as PNG, swapping red and blue
 * wherever pixels cross between the two layouts.
 */
#include "platform/display/bitmap.h"

#include <algorithm>

#include "platform/display/cairo_bitmap.h"

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels without owning them, so the bitmap must outlive it and must not
// be resized meanwhile.
Surface SurfaceOver(Bitmap& bitmap, cairo_format_t format) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), format,
                                              bitmap.size.x, bitmap.size.y, bitmap.size.x * sizeof(Bitmap::Pixel)),
          &cairo_surface_destroy};
}

// Cairo keeps blue first.
void SwapRedAndBlue(Bitmap& bitmap) {
  for (Bitmap::Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
}

}  // namespace

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

Status Bitmap::WritePng(const Path& path) const {
  Bitmap copy = *this;
  SwapRedAndBlue(copy);
  // RGB24 ignores the fourth byte, so the picture is written without its opacity.
  const cairo_status_t status = cairo_surface_write_to_png(SurfaceOver(copy, CAIRO_FORMAT_RGB24).get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) return Fail("{}: {}", path.string(), cairo_status_to_string(status));
  return {};
}

Bitmap DrawWithCairo(glm::ivec2 size, const std::function<void(cairo_t*)>& draw) {
  // At least one pixel each way, so a size of 0 x 20 becomes 1 x 20.
  Bitmap bitmap(glm::max(size, 1));
  {
    // This scope destroys the context and then the surface before the channels are swapped.
    const Surface surface = SurfaceOver(bitmap, CAIRO_FORMAT_ARGB32);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), &cairo_destroy);
    draw(cairo.get());
  }
  SwapRedAndBlue(bitmap);
  return bitmap;
}

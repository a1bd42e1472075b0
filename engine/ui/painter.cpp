/*
 * Turns shapes, pictures and text into coloured triangles in window pixels and gathers them in one
 * batch. Each draw call names its material through Use, which sends off the pending batch when the
 * material differs, and then adds vertices, so shapes keep the order in which they were drawn.
 * Outlines pass through ToContour, which gives each point a normal, and AddBand lays strips along
 * them; a strip that fades to clear is what makes an edge smooth. MoveTo sets the transform, tint
 * and clip that the calls after it share.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Half the width of a smooth edge, in pixels.
constexpr float FRINGE = 0.5f;
// A sharp corner of a line reaches out this many half-widths at most.
constexpr float MITER_LIMIT = 2.5f;
// A node that is scaled up past this gets a larger texture, in steps.
constexpr float MAX_MAGNIFICATION = 1.15f, RASTER_STEP = 1.5f, MAX_RASTER_FACTOR = 3.4f;

// Anticlockwise from the minimum corner. RoundedOutline, FillLip and the triangles in FillPanel
// count on this order.
std::array<Vec2, 4> CornersOf(const Box& box) { return {box.min, box.At({1, 0}), box.max, box.At({0, 1})}; }

// Anticlockwise.
std::vector<Vec2> RoundedOutline(const Box& box, float radius, float pixelsPerUnit) {
  radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  // The box shrunk by the radius has its corners at the centres of the four arcs.
  const auto corners = CornersOf(box.Grown(-std::max(radius, 0.f)));
  if (radius <= 0) return {corners.begin(), corners.end()};
  // Growing with the square root keeps the gap between chord and arc at about the same part of a
  // pixel: a radius of 16 pixels gets 5 steps a corner, one of 64 gets 11.
  const int steps = std::clamp(static_cast<int>(std::sqrt(radius * pixelsPerUnit) * 1.4f), 2, 24);
  std::vector<Vec2> points;
  points.reserve(corners.size() * (steps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      // Corner 0 is the lower left one, so its arc runs from two quarter turns to three, from
      // pointing left to pointing down.
      const float angle = (corner + 2 + static_cast<float>(step) / steps) * std::numbers::pi_v<float> / 2;
      points.push_back(corners[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return points;
}

// The points must differ, or normalizing divides by zero; ToContour drops repeated points before
// it asks.
Vec2 RightOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

float SignedArea(std::span<const Vec2> points) {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    area += (a.x * b.y - b.x * a.y) / 2;
  }
  return area;
}

}  // namespace

void Painter::BeginFrame(Vec2 windowSize, Color background) { gpu.BeginFrame(windowSize, background); }

void Painter::MoveTo(const Inherited& nodeState, float pixelsPerCanvasUnit) {
  state = nodeState;
  canvasScale = pixelsPerCanvasUnit;
}

void Painter::EndFrame() {
  // The batch may still refer to a texture that the cache is about to drop.
  Flush();
  textures.DropUnused();
}

void Painter::FillPanel(const Box& box, float radius, Color color) {
  if (color.a <= 0 || box.IsEmpty() || !IsVisible(box)) return;
  if (radius > 0 || !IsUpright()) return FillPolygon(RoundedOutline(box, radius, Scale()), color);

  // Whole pixels need no smoothing, and leave no seam beside a neighbour.
  Box pixels = state.transform.Bounds(box);
  pixels.min = glm::round(pixels.min);
  // A panel from 10.2 to 10.4 rounds to nothing, so it is widened to one pixel and a thin rule
  // stays visible.
  pixels.max = glm::max(glm::round(pixels.max), pixels.min + 1.f);
  Use({.clip = state.clip});
  const auto corners = CornersOf(pixels);
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch.push_back({corners[corner], {}, Pack(color)});
}

// The line is centred on its path, so the path lies half a width inside: a stroke of 4 on a radius
// of 10 follows a radius of 8.
void Painter::StrokePanel(const Box& box, float radius, float width, Color color) {
  if (width > 0 && IsVisible(box))
    Line(RoundedOutline(box.Grown(-width / 2), radius - width / 2, Scale()), width, color, true);
}

void Painter::FillLip(const Box& box, float radius, float height, Color color) {
  if (!IsVisible(box)) return;
  Use({.clip = state.clip});
  std::vector<Vec2> outline = RoundedOutline(box, std::min(radius, (box.Size().y - height) / 2), Scale());
  // The first half of the outline is the two lower corners, from left to right.
  outline.resize(outline.size() / 2);
  Contour edge = ToContour(outline, false);
  AddBand(edge, false, -FRINGE, color, FRINGE, CLEAR);
  // The edge goes back to where full colour begins, and each normal becomes the node's upward unit
  // in pixels. The next band therefore sweeps the edge straight up, and its distances are in the
  // node's units.
  for (size_t i = 0; i < edge.points.size(); ++i) {
    edge.points[i] -= edge.normals[i] * FRINGE;
    edge.normals[i] = state.transform.y;
  }
  AddBand(edge, false, 0, color, height + FRINGE, color);
}

void Painter::Glow(const Box& box, float radius, float reach, Color color) {
  if (!IsVisible(box.Grown(reach))) return;
  Use({.clip = state.clip});
  const Contour contour = ToContour(RoundedOutline(box, radius, Scale()), true);
  const float pixels = reach * Scale();
  const Color halfway = color.WithAlpha(color.a * 0.3f);
  AddBand(contour, true, 0, color, pixels / 2, halfway);
  AddBand(contour, true, pixels / 2, halfway, pixels, CLEAR);
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
  const Contour contour = ToContour(points, true);
  if (contour.points.size() < 3) return;
  Use({.clip = state.clip});
  const Bitmap::Pixel packed = Pack(color);
  // A fan from the first point fills the shape up to half a pixel inside its outline; the band
  // below fades across the pixel that is left.
  for (size_t i = 2; i < contour.points.size(); ++i)
    for (const size_t at : {size_t{0}, i - 1, i})
      batch.push_back({contour.points[at] - contour.normals[at] * FRINGE, {}, packed});
  AddBand(contour, true, -FRINGE, color, FRINGE, CLEAR);
}

void Painter::Line(std::span<const Vec2> points, float thickness, Color color, bool closed) {
  const Contour contour = ToContour(points, closed);
  if (contour.points.size() < 2 || color.a <= 0) return;
  Use({.clip = state.clip});
  const float core = std::max(0.f, thickness * Scale() / 2 - FRINGE), edge = core + 2 * FRINGE;
  AddBand(contour, closed, -edge, CLEAR, -core, color);
  AddBand(contour, closed, -core, color, core, color);
  AddBand(contour, closed, core, color, edge, CLEAR);
}

void Painter::DrawPicture(const std::string& name, const Box& box, Color tint, std::span<const Vec2> part) {
  if (box.IsEmpty() || tint.a <= 0 || !IsVisible(box)) return;
  if (const Texture* texture = textures.OfPicture(name, glm::round(box.Size() * RasterScale())))
    AddTextured(*texture, box, tint, part);
}

void Painter::DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Box& box, Color tint) {
  if (!bitmap->pixels.empty()) AddTextured(textures.OfBitmap(bitmap), box, tint, {});
}

void Painter::DrawText(const std::shared_ptr<const TextLayout>& text, Vec2 topLeft, Color color,
                       std::optional<int> revealed) {
  const Vec2 size = text->Size();
  if (color.a <= 0 || size.x <= 0 || !IsVisible({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)})) return;
  // A text of one colour is rendered white and tinted, so that changing its colour costs nothing.
  const bool tinted = !text->HasColors();
  const TextureCache::Entry& entry = textures.OfText(text, RasterScale(), tinted ? WHITE : color.WithAlpha(1));
  // A text with colours of its own must keep them, so only the opacity is applied here.
  const Color tint = tinted ? color : WHITE.WithAlpha(color.a);
  // Of a text that types itself out, the part shown so far; its measures point down from its upper left corner.
  const std::vector<Box> parts = revealed ? text->PartsBefore(*revealed) : std::vector<Box>();
  for (const TextureCache::Piece& piece : entry.pieces) {
    const Vec2 corner = topLeft + Vec2(piece.offset.x, -piece.offset.y) / entry.scale;
    const Vec2 extent = Vec2(piece.texture->size) / entry.scale;
    const Box box{corner - Vec2(0, extent.y), corner + Vec2(extent.x, 0)};
    if (!IsVisible(box)) continue;
    if (!revealed) {
      AddTextured(*piece.texture, box, tint, {});
      continue;
    }
    // The piece's full box is passed along with the part, so the letters keep their place and size
    // while more of them appear.
    for (const Box& part : parts) {
      const Box shown =
          box.Intersection({topLeft + Vec2(part.min.x, -part.max.y), topLeft + Vec2(part.max.x, -part.min.y)});
      if (!shown.IsEmpty()) AddTextured(*piece.texture, box, tint, CornersOf(shown));
    }
  }
}

void Painter::Custom(const Box& box, const std::function<void(const Box&)>& draw) {
  // What was drawn earlier must reach the window first, or it would end up on top of the custom
  // drawing.
  Flush();
  gpu.Release();
  const Box pixels = state.transform.Bounds(box).Intersection(state.clip);
  draw({glm::round(pixels.min), glm::round(pixels.max)});
  gpu.Reclaim();
}

Painter::Contour Painter::ToContour(std::span<const Vec2> points, bool closed) const {
  constexpr float SAME_POINT = 0.01f;
  Contour contour;
  std::vector<Vec2>& placed = contour.points;
  placed.reserve(points.size());
  for (const Vec2& point : points) {
    const Vec2 pixel = state.transform(point);
    if (placed.empty() || glm::distance(pixel, placed.back()) > SAME_POINT) placed.push_back(pixel);
  }
  if (closed && placed.size() > 1 && glm::distance(placed.front(), placed.back()) <= SAME_POINT) placed.pop_back();
  if (placed.size() < 2) return {};

  // Points that run clockwise, perhaps because the transform mirrors them, would have normals
  // pointing inward.
  const float outward = closed && SignedArea(placed) < 0 ? -1 : 1;
  const size_t count = placed.size();
  contour.normals.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const Vec2 previous = placed[(i + count - 1) % count], next = placed[(i + 1) % count];
    const Vec2 before = closed || i > 0 ? RightOf(previous, placed[i]) : RightOf(placed[i], next);
    const Vec2 after = closed || i + 1 < count ? RightOf(placed[i], next) : before;
    const Vec2 mean = (before + after) / 2.f;
    // Dividing by the squared length makes the corner reach far enough: at a right angle the mean
    // is (0.5, 0.5) and the normal (1, 1), which moves both edges by one. The lower bound limits
    // the length to MITER_LIMIT, and gives a line that doubles back a zero normal in place of a
    // division by zero.
    contour.normals.push_back(outward * mean / std::max(glm::dot(mean, mean), 1 / (MITER_LIMIT * MITER_LIMIT)));
  }
  return contour;
}

void Painter::AddBand(const Contour& contour, bool closed, float from, Color fromColor, float to, Color toColor) {
  const size_t count = contour.points.size();
  const Bitmap::Pixel fromPacked = Pack(fromColor), toPacked = Pack(toColor);
  const auto inner = [&](size_t i) {
    return Gpu::Vertex{contour.points[i] + contour.normals[i] * from, {}, fromPacked};
  };
  const auto outer = [&](size_t i) { return Gpu::Vertex{contour.points[i] + contour.normals[i] * to, {}, toPacked}; };
  // An open contour has one strip fewer than points. Adding to `i` rather than taking from the
  // count also holds for an empty one.
  for (size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
    const size_t next = (i + 1) % count;
    batch.insert(batch.end(), {inner(i), outer(i), outer(next), inner(i), outer(next), inner(next)});
  }
}

void Painter::AddTextured(const Texture& texture, const Box& box, Color tint, std::span<const Vec2> part) {
  // Shown at its own size, it is moved onto whole pixels, where it is sharpest and cheapest.
  const Box bounds = state.transform.Bounds(box);
  const Vec2 misfit = glm::abs(bounds.Size() - Vec2(texture.size));
  const bool exact = IsUpright() && std::max(misfit.x, misfit.y) <= 2 * FRINGE;
  const Vec2 corner = glm::round(bounds.Center() - Vec2(texture.size) / 2.f);

  const Bitmap::Pixel packed = Pack(tint);
  Use({&texture, !texture.opaque || packed.a < UINT8_MAX, exact, state.clip});
  const auto corners = CornersOf(box);
  if (part.empty()) part = corners;
  for (size_t i = 2; i < part.size(); ++i) {
    for (const Vec2& point : {part[0], part[i - 1], part[i]}) {
      // Measured in the whole box, not in the part, so a part shows its own piece of the texture.
      // The second coordinate is turned over because the box counts upward and the texture
      // downward.
      const Vec2 fraction = (point - box.min) / box.Size();
      const Vec2 position = exact ? corner + fraction * Vec2(texture.size) : state.transform(point);
      batch.push_back({position, {fraction.x, 1 - fraction.y}, packed});
    }
  }
}

// Call this before adding vertices: the pending ones are drawn with the material they were added
// under.
void Painter::Use(const Gpu::Material& next) {
  if (next == material) return;
  Flush();
  material = next;
}

void Painter::Flush() {
  if (!batch.empty()) gpu.Draw(batch, material);
  batch.clear();
}

Bitmap::Pixel Painter::Pack(Color color) const {
  const Color& tint = state.tint;
  const float alpha = std::clamp(color.a * tint.a, 0.f, 1.f);
  const Vec3 rgb = glm::clamp(Vec3(color.r * tint.r, color.g * tint.g, color.b * tint.b), 0.f, 1.f);
  // The colour is multiplied by its alpha, and the half rounds to the nearest step: white at half
  // opacity becomes 128 in all four channels.
  return {glm::vec4(rgb * alpha, alpha) * 255.f + 0.5f};
}

bool Painter::IsUpright() const {
  const Affine& transform = state.transform;
  return transform.x.y == 0 && transform.y.x == 0 && transform.x.x > 0 && transform.y.y > 0;
}

float Painter::Scale() const { return std::sqrt(std::abs(state.transform.Determinant())); }

float Painter::RasterScale() const {
  // How far the node is enlarged beyond its canvas. Up to 1.15 the factor stays 1; then it goes to
  // 1.5, 2.25 and at most 3.375, so a node that grows smoothly needs few new textures.
  const float shown = std::max(glm::length(state.transform.x), glm::length(state.transform.y)) / canvasScale;
  float factor = 1;
  while (shown > factor * MAX_MAGNIFICATION && factor * RASTER_STEP < MAX_RASTER_FACTOR) factor *= RASTER_STEP;
  return canvasScale * factor;
}

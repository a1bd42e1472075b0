// What widgets draw with. Shapes are given in the space of the node being drawn, get smooth edges, and are batched
// until the texture or the mask changes.
#pragma once

#include <span>

#include "engine/ui/texture_cache.h"
#include "engine/ui/widget.h"

class Painter {
 public:
  // Needs the window's context for as long as it lives.
  Painter() = default;

  void FillPanel(const Box& box, float radius, Color color);
  // The stroke lies inside the box.
  void StrokePanel(const Box& box, float radius, float width, Color color);
  // The strip along a panel's bottom that a face, raised by that height, leaves uncovered.
  void FillLip(const Box& box, float radius, float height, Color color);
  // A ring that fades from the colour at the box's edge to nothing.
  void Glow(const Box& box, float radius, float reach, Color color);
  void FillDisc(Vec2 center, float radius, Color color) {
    FillPanel(Box::Around(center, Vec2(2 * radius)), radius, color);
  }
  // The points go round a shape of which every part can be seen from the first.
  void FillPolygon(std::span<const Vec2> points, Color color);
  void Line(std::span<const Vec2> points, float thickness, Color color, bool closed = false);

  // Stretches the picture over the box and draws the polygon `part` of it, or all when there is none.
  void DrawPicture(const std::string& name, const Box& box, Color tint = WHITE, std::span<const Vec2> part = {});
  // A bitmap is uploaded once, so a changed picture is a new bitmap.
  void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Box& box, Color tint = WHITE);
  // With `revealed`, only that many characters show; the text is neither laid out nor rendered again for it.
  void DrawText(const std::shared_ptr<const TextLayout>& text, Vec2 topLeft, Color color,
                std::optional<int> revealed = std::nullopt);

  // Lets other code draw with OpenGL here, into the node's visible pixels. Blending and the scissor test are off.
  void Custom(const Box& box, const std::function<void(const Box& pixels)>& draw);

  void BeginFrame(Vec2 windowSize, Color background);
  void MoveTo(const Inherited& nodeState, float pixelsPerCanvasUnit);
  void EndFrame();
  Bitmap ReadPixels() const { return gpu.ReadPixels(); }

 private:
  // A closed outline in pixels. Moving a point by its normal moves both of its edges out by one pixel.
  struct Contour {
    std::vector<Vec2> points, normals;
  };

  Contour ToContour(std::span<const Vec2> points, bool closed) const;
  void AddBand(const Contour& contour, bool closed, float from, Color fromColor, float to, Color toColor);
  void AddTextured(const Texture& texture, const Box& box, Color tint, std::span<const Vec2> part);
  void Use(const Gpu::Material& next);
  void Flush();
  Bitmap::Pixel Pack(Color color) const;
  bool IsVisible(const Box& box) const { return state.transform.Bounds(box).Grown(1).Overlaps(state.clip); }
  bool IsUpright() const;
  float Scale() const;
  float RasterScale() const;

  Gpu gpu;
  TextureCache textures;
  Inherited state;
  float canvasScale = 1;
  Gpu::Material material;
  std::vector<Gpu::Vertex> batch;
};

/*
 * Draws a camera's view inside a widget: Arrange fits the camera's aspect to the box, and Draw
 * gives the painter a custom step that renders through a MeshPass, which is built on first use and
 * then kept.
 */
#include "engine/spatial/world_view.h"

#include "engine/spatial/mesh_renderer.h"
#include "engine/ui/painter.h"
#include "engine/ui/screen.h"
#include "platform/display/mesh_pass.h"

namespace {

// A camera can come close to a small picture, so none gets fewer pixels than this on its longer side.
constexpr float LEAST_PIXELS = 256;

Bitmap RenderPicture(const std::string& name) {
  PictureLibrary& pictures = Screen::Current().pictures;
  // At least 1 on each side, so the division below never meets a zero.
  const Vec2 size = glm::max(pictures.SizeOf(name), Vec2(1));
  // A 64 by 32 picture gets scale 4 and is rendered at 256 by 128; one with a side of 256 or more
  // keeps its size.
  const float scale = std::max(1.f, LEAST_PIXELS / std::max(size.x, size.y));
  return pictures.Render(name, glm::round(size * scale)).value_or(Bitmap({1, 1}));
}

std::unique_ptr<MeshPass> MakePassFor(Scene& scene) {
  auto pass = std::make_unique<MeshPass>(RenderPicture);
  // Covers the renderers that are in the scene at the first drawing, not those added later.
  for (const MeshRenderer* renderer : scene.root().GetAllInChildren<MeshRenderer>())
    if (renderer->options.surface == Surface::Picture) pass->Preload(renderer->options.material.picture);
  return pass;
}

}  // namespace

WorldView::WorldView(Camera& camera) : camera(camera) {}

// Defaulted here because the header only declares MeshPass, and deleting it needs the full type.
WorldView::~WorldView() = default;

void WorldView::Arrange(const Box& box) {
  if (camera && !box.IsEmpty()) camera->aspect = box.Size().x / box.Size().y;
}

void WorldView::Draw(Painter& painter, const Box& box) const {
  if (!camera) return;
  painter.Custom(box, [this](const Box& pixels) {
    if (!pass) pass = MakePassFor(camera->node().scene());
    pass->Draw(camera->See(), pixels);
  });
}

/*
 * Lays out the canvases and flattens their node trees into one list from back to front, which
 * drawing and hit testing share. Flattening works out each node's box from the sizes and places
 * that layout left, and hands transform, clip and tint down from parent to child. Draw goes
 * through the list forwards and HitTest backwards, so the node drawn last is the first to be hit.
 */
#include "engine/ui/screen.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/occluder.h"
#include "engine/ui/painter.h"

namespace {

constexpr Color FOCUS_RING_COLOR = Color::Hex(0xF6B93B);
constexpr float FOCUS_RING_WIDTH = 5, FOCUS_RING_RADIUS = 24;

// Walks one canvas, keeping what is lifted for the end.
struct Flattener {
  void Visit(Node& node, const Box& parentBox, Inherited state) {
    const Box box = node.BoxOf(node.SizeIn(parentBox.Size()));
    const bool wasLifted = state.lifted;
    state.transform = state.transform * node.ToParent(parentBox);
    ForEachWidget(node, [&](const Widget& widget) { widget.HandDown(state, box); });
    // A node that has just been lifted escapes the masks of its parents. Those below it are lifted
    // already and keep any mask set since.
    if (state.lifted && !wasLifted) state.clip = window;
    (state.lifted ? lifted : placed).push_back({&node, box, state, canvasScale});
    for (const auto& child : node.children())
      if (child->IsActiveSelf()) Visit(*child, box, state);
  }

  std::vector<Screen::Placed>& placed;
  Box window;
  float canvasScale;
  std::vector<Screen::Placed> lifted;
};

bool Catches(const Screen::Placed& placed, Vec2 point) {
  bool catches = false;
  ForEachWidget(*placed.node, [&](const Widget& widget) { catches |= widget.catchesPointer; });
  const Inherited& state = placed.state;
  return catches && state.catchesPointer && state.clip.Contains(point) && placed.node->ContainsWorldPoint(point);
}

bool HidesAllBehind(const Screen::Placed& placed, Vec2 window) {
  // Less a pixel, which rounding may take from a node that is just as large as the window.
  const Box visible = placed.VisibleBox().Grown(1);
  return visible.Contains({}) && visible.Contains(window) && placed.state.tint.a >= 1 && placed.node->Get<Occluder>();
}

}  // namespace

Screen& Screen::Current() { return *Engine::Current().screen; }

void Screen::LayOut() {
  std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
  // Counting by index still works if a canvas is appended during layout, which could leave an
  // iterator dangling.
  for (size_t i = 0; i < canvases.size(); ++i) {
    if (!canvases[i]->IsActiveAndEnabled()) continue;
    canvases[i]->FitToWindow();
    LayOutNow(canvases[i]->node());
  }
}

std::vector<Screen::Placed> Screen::Flatten() const {
  // Each canvas goes in after those of equal order: orders 0, 1, 0 give the first, the third, then
  // the second.
  std::vector<Canvas*> shown;
  for (const Handle<Canvas>& canvas : canvases)
    if (canvas && canvas->IsActiveAndEnabled())
      shown.insert(std::ranges::upper_bound(shown, canvas->sortOrder, {}, &Canvas::sortOrder), canvas.Get());

  std::vector<Placed> placed;
  for (const Canvas* canvas : shown) {
    const Box window{canvas->viewport.min * size, canvas->viewport.max * size};
    Flattener flattener{placed, window, canvas->PixelsPerUnit()};
    flattener.Visit(canvas->node(), {}, {.clip = window});
    // Lifted nodes come after the rest of their own canvas, but still behind the canvases that
    // follow.
    placed.insert(placed.end(), flattener.lifted.begin(), flattener.lifted.end());
  }
  return placed;
}

void Screen::Draw(Painter& painter) const {
  const Node* focused = Input::Current().NodeSelectedByKey();
  painter.BeginFrame(size, background);
  std::vector<Placed> all = Flatten();
  const auto cover =
      std::find_if(all.rbegin(), all.rend(), [&](const Placed& placed) { return HidesAllBehind(placed, size); });
  // The base of a reverse iterator lies one past its element. With the cover third of five, this
  // drops the first two and keeps the cover itself.
  if (cover != all.rend()) all.erase(all.begin(), cover.base() - 1);
  for (const Placed& placed : all) {
    // A determinant of 0 means that the node is squeezed to a line or a point and has no area to
    // draw.
    if (placed.state.tint.a <= 0 || placed.state.clip.IsEmpty() || placed.state.transform.Determinant() == 0) continue;
    painter.MoveTo(placed.state, placed.canvasScale);
    ForEachWidget(*placed.node, [&](const Widget& widget) { widget.Draw(painter, placed.box); });
    if (placed.node == focused)
      painter.StrokePanel(placed.box.Grown(FOCUS_RING_WIDTH), FOCUS_RING_RADIUS, FOCUS_RING_WIDTH, FOCUS_RING_COLOR);
  }
  painter.EndFrame();
}

Node* Screen::HitTest(Vec2 point) const {
  const std::vector<Placed> all = Flatten();
  const auto hit = std::find_if(all.rbegin(), all.rend(), [&](const Placed& placed) { return Catches(placed, point); });
  return hit == all.rend() ? nullptr : hit->node;
}

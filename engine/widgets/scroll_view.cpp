/*
 * Keeps one offset along one axis, between 0 and the length by which the content exceeds the view.
 * Drags, the wheel and the fling in Update all change it through SetOffset. Arrange measures the
 * content again, renews the limit and only then turns the offset into the content's position, so a
 * change is seen after the next layout.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace {

constexpr float UNITS_PER_NOTCH = 72;
// A fling loses this share of its speed each second, compounded.
constexpr float FRICTION = 4;
constexpr float REST_SPEED = 10;
constexpr float BAR_WIDTH = 8, MIN_BAR_LENGTH = 48;

}  // namespace

ScrollView::ScrollView(Node& content, Axis direction) : contentNode(content), axis(static_cast<int>(direction)) {
  content.rect = {.anchorMin = axis == 1 ? anchor::TOP_LEFT : anchor::BOTTOM_LEFT,
                  .anchorMax = axis == 1 ? anchor::TOP_RIGHT : anchor::TOP_LEFT,
                  .pivot = anchor::TOP_LEFT};
}

void ScrollView::SetOffset(float value) {
  // A direct move replaces a progress that still waits for layout.
  wantedProgress.reset();
  offset = std::clamp(value, 0.f, maxOffset);
}

void ScrollView::SetProgress(float share) {
  // Kept as a share because the limit may change when the content is next measured: 0.5 with a new
  // maxOffset of 600 becomes an offset of 300 in Arrange.
  wantedProgress = std::clamp(share, 0.f, 1.f);
  StopMoving();
}

void ScrollView::Reveal(const Node& descendant) {
  const Box view = node().LocalBox(), box = node().ToWorld().Inverse().Bounds(descendant.WorldBox());
  // Positive past the upper edge of the axis, negative past the lower, 0 when the node is inside.
  // The y axis points up while a vertical offset grows downwards, hence the changed sign below: a
  // node 30 under the view gives -30 and adds 30 to the offset.
  const float outside = std::max(0.f, box.max[axis] - view.max[axis]) - std::max(0.f, view.min[axis] - box.min[axis]);
  SetOffset(offset + (axis == 0 ? outside : -outside));
  StopMoving();
}

Vec2 ScrollView::Measure(float width) {
  Vec2 size = MeasureNode(contentNode, axis == 1 ? width : UNBOUNDED);
  size[axis] = std::min(size[axis], maxLength);
  return size;
}

void ScrollView::Arrange(const Box& box) {
  const float length = MeasureNode(contentNode, axis == 1 ? box.Size().x : UNBOUNDED)[axis];
  maxOffset = std::max(0.f, length - box.Size()[axis]);
  SetOffset(wantedProgress ? *wantedProgress * maxOffset : offset);
  contentNode.rect.position[axis] = axis == 1 ? offset : -offset;
}

void ScrollView::HandDown(Inherited& state, const Box& box) const {
  state.clip = state.clip.Intersection(state.transform.Bounds(box));
}

void ScrollView::Draw(Painter& painter, const Box& box) const {
  if (maxOffset < 1) return;
  const float view = box.Size()[axis];
  // The bar is to the view as the view is to the content. A view of 400 with a maxOffset of 400
  // gets a bar of 200, and at offset 200 it starts at 100.
  const float length = std::max(MIN_BAR_LENGTH, view * view / (view + maxOffset));
  const float start = (view - length) * offset / maxOffset;
  const Box bar = axis == 1 ? Box{box.max - Vec2(BAR_WIDTH, start + length), box.max - Vec2(0, start)}
                            : Box{box.min + Vec2(start, 0), box.min + Vec2(start + length, BAR_WIDTH)};
  painter.FillPanel(bar, BAR_WIDTH, barColor);
}

void ScrollView::Update() {
  const Seconds delta = Time::RealDelta();
  if (delta <= 0) return;
  if (dragging) {
    // Half of the old speed is kept each frame, which smooths uneven drags. A finger that rests
    // before it lifts lets the speed die away, so no fling follows.
    velocity = glm::mix(velocity, (offset - lastOffset) / delta, 0.5f);
  } else if (std::abs(velocity) > REST_SPEED) {
    SetOffset(offset + velocity * delta);
    // The exponential makes the slowing independent of the frame rate.
    velocity *= std::exp(-FRICTION * delta);
  }
  lastOffset = offset;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  // Both points are converted and then subtracted, so the node's own position cancels out and its
  // scale still counts.
  const Vec2 moved = node().WorldToLocal(pointer.position) - node().WorldToLocal(pointer.position - pointer.delta);
  SetOffset(offset + (axis == 1 ? moved.y : -moved.x));
}

bool ScrollView::OnScroll(float notches) {
  SetOffset(offset - notches * UNITS_PER_NOTCH);
  StopMoving();
  return maxOffset > 0;
}

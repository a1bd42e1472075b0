// A window onto content that is longer than it, moved by dragging, flinging or the wheel. It shows a bar at its edge
// when there is more to see.
#pragma once

#include "engine/ui/control.h"

class ScrollView final : public Control {
 public:
  enum class Axis { Horizontal, Vertical };

  // The content is a child of this node. It is as wide as a vertical view and as long as it needs.
  explicit ScrollView(Node& content, Axis axis = Axis::Vertical);

  Node& content() const { return contentNode; }
  // How far the content is moved from its start (the top, or the left).
  float Offset() const { return offset; }
  void SetOffset(float value);
  // 0 is the start and 1 the end. It holds once the content is next laid out.
  void SetProgress(float share);
  float Progress() const { return wantedProgress.value_or(maxOffset > 0 ? offset / maxOffset : 0); }
  // Scrolls as little as will bring the node into view.
  void Reveal(const Node& descendant) override;
  void StopMoving() { velocity = 0; }

  // With no height of its own, a vertical view is as high as its content, up to `maxLength`.
  Vec2 Measure(float width) override;
  void Arrange(const Box& box) override;
  void HandDown(Inherited& state, const Box& box) const override;
  void Draw(Painter& painter, const Box& box) const override;

  float maxLength = UNBOUNDED;
  Color barColor = BLACK.WithAlpha(0.3f);

 private:
  void Update() override;
  bool TakesDrag() const override { return maxOffset > 0; }
  void OnPress(const Pointer&) override { StopMoving(); }
  void OnDragBegin(const Pointer&) override { dragging = true; }
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer&, bool) override { dragging = false; }
  bool OnScroll(float notches) override;

  Node& contentNode;
  int axis;
  float offset = 0, maxOffset = 0, lastOffset = 0;
  std::optional<float> wantedProgress;
  float velocity = 0;
  bool dragging = false;
};

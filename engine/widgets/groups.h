// Widgets that draw nothing, and act on their node and all under it.
#pragma once

#include "engine/ui/widget.h"

class OpacityGroup final : public Widget {
 public:
  explicit OpacityGroup(float alpha = 1) : alpha(alpha) {}

  void HandDown(Inherited& state, const Box&) const override {
    state.tint.a *= alpha;
    state.catchesPointer &= blocksPointer;
  }

  float alpha;
  // When false, controls still catch a touch but do nothing.
  bool interactable = true;
  // When false, touches pass through to what is behind.
  bool blocksPointer = true;
};

// Hides, and keeps the finger from, all that lies outside the upright box around the node.
class Mask final : public Widget {
 public:
  void HandDown(Inherited& state, const Box& box) const override {
    state.clip = state.clip.Intersection(state.transform.Bounds(box));
  }
};

// While it is enabled, its node is drawn in front of the rest of the canvas: an open list, a piece being dragged.
class Lifted final : public Widget {
 public:
  void HandDown(Inherited& state, const Box&) const override { state.lifted = true; }
};

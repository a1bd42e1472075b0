// A component that takes part in layout, drawing or hit tests. A node may carry several: a panel, a column and a mask.
#pragma once

#include "engine/core/node.h"

class Painter;

// What a node hands down to everything under it.
struct Inherited {
  // From the node's space to the window's pixels.
  Affine transform;
  // Multiplies every colour, opacity included.
  Color tint = WHITE;
  // In pixels.
  Box clip;
  bool catchesPointer = true;
  // Drawn after the rest of its canvas, outside any mask.
  bool lifted = false;
};

class Widget : public Component {
 public:
  Widget* AsWidget() final { return this; }

  // The size that the content needs when it may be this wide, which can be `UNBOUNDED`.
  virtual Vec2 Measure(float /*width*/) { return {}; }
  // The node has its size for this frame. Its children get theirs next.
  virtual void Arrange(const Box& /*box*/) {}
  // Changes how this node and all under it appear.
  virtual void HandDown(Inherited& /*state*/, const Box& /*box*/) const {}
  // `box` is the node's, in its own space. A node is drawn before its children.
  virtual void Draw(Painter& /*painter*/, const Box& /*box*/) const {}

  // A touch on this node goes to it or its ancestors, and not to what lies behind it.
  bool catchesPointer = false;
};

// Something drawn in one colour: an image, a label or a line.
class Graphic : public Widget {
 public:
  Color color = WHITE;
};

// Makes a node with one component on it, and gives the component.
template <class T, class... Args>
T& AddNode(Node& parent, std::string name, const Rect& rect, Args&&... args) {
  return parent.AddChild(std::move(name), rect).Add<T>(std::forward<Args>(args)...);
}

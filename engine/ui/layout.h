// Rows, columns and grids. Each gives its node's active children their places every frame; a child whose rect is
// `floating` keeps its own. A child's size is its rect's, or, where that is 0, what its content needs.
#pragma once

#include "engine/ui/widget.h"

// Calls the function with each enabled widget of the node.
template <class Function>
void ForEachWidget(const Node& node, Function function) {
  for (const auto& component : node.components())
    if (Widget* widget = component->AsWidget(); widget && widget->IsEnabled()) function(*widget);
}

// The size that the node asks for when it may be this wide.
Vec2 MeasureNode(const Node& node, float width);
// Lays the node and all under it out at once, for code that needs sizes before the frame ends.
void LayOutNow(Node& node);

struct StackOptions {
  float gap = 0;
  Insets padding;
  // Where the children lie when they leave room.
  Vec2 align = anchor::CENTER;
  // Children with no size of their own across the stack take all of it.
  bool stretch = false;
};

// Children one after another. When a row is too narrow, those with no width of their own give way, the widest first.
class Stack : public Widget {
 public:
  Vec2 Measure(float width) override;
  void Arrange(const Box& box) override;

  StackOptions options;

 protected:
  Stack(int axis, const StackOptions& options) : options(options), axis(axis) {}

 private:
  struct Item {
    Node* node;
    Vec2 size;
  };

  // `room` is inside the padding. Only a bounded height, and in a row only a `settled` width, is shared out.
  std::vector<Item> SizeChildren(Vec2 room, bool settled) const;
  void ShareOut(std::vector<Item>& items, float room) const;
  float Length(const std::vector<Item>& items) const;
  bool Stretches(const Node& child) const;

  int axis;
};

class Row final : public Stack {
 public:
  explicit Row(const StackOptions& options = {}) : Stack(0, options) {}
};

// From the top down.
class Column final : public Stack {
 public:
  explicit Column(const StackOptions& options = {}) : Stack(1, options) {}
};

struct GridOptions {
  // A width of 0 shares the grid's among the columns; a height of 0 is the tallest child's.
  Vec2 cell;
  Vec2 gap;
  Insets padding;
  // With neither set, as many columns as fit.
  int columns = 0, rows = 0;
  Vec2 align = anchor::CENTER;
  Vec2 startCorner = anchor::TOP_LEFT;
  bool fillsColumnsFirst = false;
  // A last row that is not full is aligned like the whole.
  bool alignsLastRow = false;
};

class Grid final : public Widget {
 public:
  explicit Grid(const GridOptions& options = {}) : options(options) {}

  Vec2 Measure(float width) override;
  void Arrange(const Box& box) override;

  GridOptions options;

 private:
  struct Shape {
    glm::ivec2 counts;
    Vec2 cell, size;
  };

  Shape ShapeOf(const std::vector<Node*>& children, float width) const;
};

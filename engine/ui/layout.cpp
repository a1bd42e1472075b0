/*
 * Works out how big nodes are and hands the children of rows, columns and grids their places.
 * Layout runs from the top down: LayOutWithin settles a node's size, lets its widgets arrange, and
 * only then visits the children, whose slots have just been written. Measuring goes through
 * MeasureNode into the child's own widgets, so one call may run through a whole subtree. Width is
 * settled before height, because Measure takes a width and answers with the height for it.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The children that a layout places. The others lose any place that it gave them before.
std::vector<Node*> PlacedChildren(const Node& node) {
  std::vector<Node*> placed;
  placed.reserve(node.children().size());
  for (const auto& child : node.children()) {
    if (child->rect.floating) {
      // A slot left from before `floating` was set would still count as a place, and LayOutWithin
      // measures no node that has one.
      child->slot.reset();
    } else if (child->IsActiveSelf()) {
      placed.push_back(child.get());
    }
  }
  return placed;
}

bool IsStretched(const Rect& rect, int axis) { return rect.anchorMin[axis] != rect.anchorMax[axis]; }

// Inside a layout the anchors span nothing, so a stretched axis is as free as an automatic one.
bool IsFree(const Rect& rect, int axis) { return rect.size[axis] == 0 || IsStretched(rect, axis); }

Vec2 ContentSize(const Node& node, float width) {
  Vec2 size = node.rect.minSize;
  ForEachWidget(node, [&](Widget& widget) { size = glm::max(size, widget.Measure(width)); });
  return size;
}

float HeightAt(const Node& node, float width) {
  return IsFree(node.rect, 1) ? ContentSize(node, width).y : node.rect.size.y;
}

void LayOutWithin(Node& node, Vec2 parentSize) {
  const Rect& rect = node.rect;
  if (!node.slot && (rect.IsAuto(0) || rect.IsAuto(1))) {
    // An automatic width is measured at the widest allowed. A known width is passed on, so that
    // the height suits the width the node really gets.
    node.contentSize = ContentSize(node, rect.IsAuto(0) ? rect.maxWidth : node.SizeIn(parentSize).x);
    node.contentSize.x = std::min(node.contentSize.x, rect.maxWidth);
  }
  const Vec2 size = node.SizeIn(parentSize);
  ForEachWidget(node, [box = node.BoxOf(size)](Widget& widget) { widget.Arrange(box); });
  for (const auto& child : node.children())
    if (child->IsActiveSelf()) LayOutWithin(*child, size);
}

}  // namespace

Vec2 MeasureNode(const Node& node, float width) {
  const Rect& rect = node.rect;
  if (!IsFree(rect, 0)) return {rect.size.x, HeightAt(node, rect.size.x)};
  // The minimum is applied last and so beats the maximum: with 300 offered, a maximum of 200 and a
  // minimum of 250, the width is 250.
  width = std::max(std::min(width, rect.maxWidth), rect.minSize.x);
  const Vec2 content = ContentSize(node, width);
  return {std::min(content.x, width), IsFree(rect, 1) ? content.y : rect.size.y};
}

void LayOutNow(Node& node) { LayOutWithin(node, node.parent() ? node.parent()->Size() : Vec2()); }

Vec2 Stack::Measure(float width) {
  const Vec2 padding = options.padding.Total();
  const std::vector<Item> items = SizeChildren({width - padding.x, UNBOUNDED}, false);
  Vec2 size;
  size[axis] = Length(items);
  for (const Item& item : items) size[1 - axis] = std::max(size[1 - axis], item.size[1 - axis]);
  return size + padding;
}

void Stack::Arrange(const Box& box) {
  const Box inside = options.padding.Inside(box);
  const int across = 1 - axis;
  const std::vector<Item> items = SizeChildren(inside.Size(), true);
  const float length = Length(items);
  const float start = inside.min[axis] + (inside.Size()[axis] - length) * options.align[axis];
  float used = 0;
  for (const Item& item : items) {
    Vec2 corner;
    // Y points up, so a column counts down from its top: heights of 30 and 20 with a gap of 10
    // make 60, and the children land 30 and 0 above the start.
    corner[axis] = axis == 0 ? start + used : start + length - used - item.size.y;
    corner[across] = inside.min[across] + (inside.Size()[across] - item.size[across]) * options.align[across];
    item.node->slot = Box{corner, corner + item.size};
    used += item.size[axis] + options.gap;
  }
}

std::vector<Stack::Item> Stack::SizeChildren(Vec2 room, bool settled) const {
  std::vector<Item> items;
  for (Node* child : PlacedChildren(node())) {
    if (axis == 1 && settled && Stretches(*child)) {
      const float width = std::min(room.x, child->rect.maxWidth);
      items.push_back({child, {width, HeightAt(*child, width)}});
    } else {
      items.push_back({child, MeasureNode(*child, room.x)});
    }
  }
  if (settled || (axis == 0 && Length(items) > room.x)) ShareOut(items, room[axis]);
  // This has to follow ShareOut, which sets a child's height anew when it changes the width.
  if (axis == 0 && settled) {
    for (Item& item : items)
      if (Stretches(*item.node)) item.size.y = room.y;
  }
  return items;
}

void Stack::ShareOut(std::vector<Item>& items, float room) const {
  float shares = 0;
  std::vector<float> lengths;
  float left = room - Length(items);
  for (const Item& item : items) {
    // A growing child starts from its minimum, and what it measured beyond that goes back into the
    // room to be shared.
    const bool grows = item.node->rect.grow > 0;
    lengths.push_back(grows ? item.node->rect.minSize[axis] : item.size[axis]);
    left += item.size[axis] - lengths.back();
    shares += item.node->rect.grow;
  }

  // Each pass takes an equal part from the widest children, down to the next widest.
  const auto givesWay = [&](size_t i) {
    return axis == 0 && IsFree(items[i].node->rect, 0) && lengths[i] > items[i].node->rect.minSize.x;
  };
  // Widths of 100, 80 and 50 with minimums of 0 are 30 too long for a room of 200 without gaps:
  // the first pass brings 100 down to 80, the second brings both to 75. A pass that does not use
  // up the excess levels two widths or brings a child to its minimum, so twice the number of
  // children is enough.
  for (size_t pass = 0; pass < 2 * items.size() && left < 0; ++pass) {
    float widest = 0, floor = 0, count = 0;
    for (size_t i = 0; i < items.size(); ++i)
      if (givesWay(i)) widest = std::max(widest, lengths[i]);
    for (size_t i = 0; i < items.size(); ++i) {
      if (!givesWay(i)) continue;
      count += lengths[i] == widest;
      floor = std::max(floor, lengths[i] == widest ? items[i].node->rect.minSize.x : lengths[i]);
    }
    if (count == 0) break;
    const float narrowed = std::max(floor, widest + left / count);
    for (size_t i = 0; i < items.size(); ++i)
      if (givesWay(i) && lengths[i] == widest) lengths[i] = narrowed;
    left += (widest - narrowed) * count;
  }

  for (size_t i = 0; i < items.size(); ++i) {
    Item& item = items[i];
    // With 300 left, children that grow by 1 and 2 gain 100 and 200. When the room is already
    // overrun they stay at their minimum.
    if (item.node->rect.grow > 0) lengths[i] += std::max(left, 0.f) * item.node->rect.grow / shares;
    if (axis == 0 && lengths[i] != item.size.x) item.size.y = HeightAt(*item.node, lengths[i]);
    item.size[axis] = lengths[i];
  }
}

float Stack::Length(const std::vector<Item>& items) const {
  // The count is unsigned, so taking one from an empty list would wrap round to a huge number.
  float length = items.empty() ? 0 : options.gap * static_cast<float>(items.size() - 1);
  for (const Item& item : items) length += item.size[axis];
  return length;
}

bool Stack::Stretches(const Node& child) const {
  return IsStretched(child.rect, 1 - axis) || (options.stretch && child.rect.IsAuto(1 - axis));
}

Grid::Shape Grid::ShapeOf(const std::vector<Node*>& children, float width) const {
  const int count = static_cast<int>(children.size());
  if (count == 0) return {};
  const auto divided = [count](int by) { return (count + by - 1) / by; };
  Vec2 cell = options.cell;
  int columns = options.columns > 0 ? options.columns : options.rows > 0 ? divided(options.rows) : count;
  // A width of 320 with cells of 100 and gaps of 10 gives 330 / 110, so 3 columns; the added 0.01
  // keeps a rounding error from losing the third.
  if (options.columns <= 0 && options.rows <= 0 && cell.x > 0 && std::isfinite(width))
    columns = std::clamp(static_cast<int>((width + options.gap.x + 0.01f) / (cell.x + options.gap.x)), 1, count);

  if (cell.x == 0 && std::isfinite(width)) cell.x = (width + options.gap.x) / columns - options.gap.x;
  if (cell.x == 0)
    for (const Node* child : children) cell.x = std::max(cell.x, MeasureNode(*child, UNBOUNDED).x);
  if (cell.y == 0)
    for (const Node* child : children) cell.y = std::max(cell.y, HeightAt(*child, cell.x));

  glm::ivec2 counts{std::min(columns, count), options.rows > 0 ? std::min(options.rows, count) : divided(columns)};
  // Where the columns share the width, those without a child still keep their part: two children
  // in four columns each stay a quarter wide.
  if (options.cell.x == 0) counts.x = columns;
  return {counts, cell, Vec2(counts) * (cell + options.gap) - options.gap};
}

Vec2 Grid::Measure(float width) {
  const Vec2 padding = options.padding.Total();
  return ShapeOf(PlacedChildren(node()), width - padding.x).size + padding;
}

void Grid::Arrange(const Box& box) {
  const Box inside = options.padding.Inside(box);
  const std::vector<Node*> children = PlacedChildren(node());
  const auto [counts, cell, size] = ShapeOf(children, inside.Size().x);
  const Vec2 origin = inside.min + (inside.Size() - size) * options.align;
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 place = options.fillsColumnsFirst ? Vec2(i / counts.y, i % counts.y) : Vec2(i % counts.x, i / counts.x);
    Vec2 fromBottomLeft = glm::mix(place, Vec2(counts - 1) - place, options.startCorner);
    // Seven children in three columns leave one in the last row and two empty cells. Centred, from
    // a start corner on the left, it moves by 2 * (0.5 - 0), one column.
    if (options.alignsLastRow && i >= count - count % counts.x)
      fromBottomLeft.x += static_cast<float>(counts.x - count % counts.x) * (options.align.x - options.startCorner.x);
    const Vec2 corner = origin + fromBottomLeft * (cell + options.gap);
    children[i]->slot = Box{corner, corner + cell};
  }
}

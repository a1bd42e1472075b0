// A line through points of the node's own space, whose origin is its pivot.
#pragma once

#include "engine/ui/widget.h"

class Polyline final : public Graphic {
 public:
  explicit Polyline(Color lineColor = WHITE, float thickness = 4) : thickness(thickness) { color = lineColor; }

  void Draw(Painter& painter, const Box& box) const override;

  std::vector<Vec2> points;
  float thickness;
  bool closed = false;
};

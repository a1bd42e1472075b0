/*
 * Draws a line through its points and rounds the two ends when it is open and opaque; on a
 * translucent line the discs would show where they overlap it.
 */
#include "engine/widgets/polyline.h"

#include "engine/ui/painter.h"

void Polyline::Draw(Painter& painter, const Box&) const {
  if (points.size() < 2) return;
  painter.Line(points, thickness, color, closed);
  if (closed || color.a < 1) return;
  for (const Vec2& end : {points.front(), points.back()}) painter.FillDisc(end, thickness / 2, color);
}

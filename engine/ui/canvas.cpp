/*
 * Registers a canvas with the screen when it is created and fits its node to the window.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/screen.h"

void Canvas::OnCreate() {
  Screen::Current().Register(*this);
  FitToWindow();
}

void Canvas::FitToWindow() {
  const Vec2 window = Screen::Size();
  const Box covered{viewport.min * window, viewport.max * window};
  const Vec2 ratios = covered.Size() / designSize;
  // A 1600 by 900 window and a 1280 by 800 design give 1.25 and 1.125; the smaller makes the
  // canvas about 1422 by 800 units.
  const float scale = std::min(ratios.x, ratios.y);
  node().rect = {.position = covered.Center(), .size = covered.Size() / scale, .scale = {scale, scale}};
}

// The root of a tree of widgets. It covers the window, scaled so that its design size just fits, and so is larger than
// that size on one axis unless the window has the same shape. Its node's ancestors must not move or scale it.
#pragma once

#include "engine/ui/widget.h"

class Canvas final : public Widget {
 public:
  static constexpr Vec2 MENU_SIZE{1280, 800};
  static constexpr Vec2 BOARD_SIZE{1920, 1200};
  // How many of a board's units make one world unit.
  static constexpr float UNITS_PER_WORLD_UNIT = 120;

  explicit Canvas(Vec2 designSize = MENU_SIZE, int sortOrder = 0) : designSize(designSize), sortOrder(sortOrder) {}

  float PixelsPerUnit() const { return node().rect.scale.x; }
  void FitToWindow();

  Vec2 designSize;
  // A higher one is in front; of equals, the newer.
  int sortOrder;
  // The part of the window to cover, as fractions of it.
  Box viewport{{0, 0}, {1, 1}};

 private:
  void OnCreate() override;
};

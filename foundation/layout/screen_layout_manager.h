// Watches the window's size, and sorts its width into three classes.
#pragma once

#include "engine/core/component.h"

enum class ScreenWidthLayout { Small, Medium, Large };

using ScreenWidthEvent = Event<ScreenWidthLayout>;

class ScreenLayoutManager final : public Component {
 public:
  static inline Handle<ScreenLayoutManager> instance;

  // A window too narrow for any class keeps the one it had.
  ScreenWidthLayout GetScreenWidth() const { return currentScreenWidth; }

  // Sizes are in pixels.
  Vector2Event e_OnUpdateWindowSize;
  ScreenWidthEvent e_OnChangeScreenWidth;
  FloatEvent e_OnUpdateHeight;

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void Classify(float width);

  Vec2 lastWindowSize;
  ScreenWidthLayout currentScreenWidth = ScreenWidthLayout::Small;
};

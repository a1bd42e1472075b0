/*
 * Compares the window's size with the last one seen and raises events for what has changed. A new
 * width class is announced first, then the height, then the whole size.
 */
#include "foundation/layout/screen_layout_manager.h"

#include "engine/ui/screen.h"

void ScreenLayoutManager::OnCreate() {
  // The first one created stays the shared instance.
  if (instance) return;
  instance = this;
  lastWindowSize = Screen::Size();
  Classify(lastWindowSize.x);
}

void ScreenLayoutManager::LateUpdate() {
  const Vec2 size = Screen::Size();
  if (size == lastWindowSize) return;
  Classify(size.x);
  if (size.y != lastWindowSize.y) e_OnUpdateHeight.Raise(size.y);
  lastWindowSize = size;
  e_OnUpdateWindowSize.Raise(size);
}

void ScreenLayoutManager::Classify(float width) {
  using enum ScreenWidthLayout;
  constexpr std::pair<float, ScreenWidthLayout> LEAST_WIDTHS[] = {{1600, Large}, {1280, Medium}, {800, Small}};
  // Runs from widest to narrowest, so the first match wins: 1300 is Medium. Below 800 nothing
  // matches and no event is raised.
  for (const auto& [leastWidth, widthClass] : LEAST_WIDTHS) {
    if (width < leastWidth) continue;
    if (std::exchange(currentScreenWidth, widthClass) != widthClass) e_OnChangeScreenWidth.Raise(widthClass);
    return;
  }
}

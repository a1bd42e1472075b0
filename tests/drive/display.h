// A window that no one sees, for the driver to draw the app in.
#pragma once

#include "engine/ui/painter.h"
#include "engine/ui/screen.h"
#include "platform/display/window.h"
#include "tests/drive/driver.h"

class Display {
 public:
  explicit Display(glm::ivec2 size) : window(OrThrow(Window::Open({.size = size, .offscreen = true}))) {}

  // The running app's screen.
  void Draw() {
    Screen::Current().Draw(painter);
    window->Present();
  }

  Bitmap Capture() {
    Draw();
    return painter.ReadPixels();
  }

 private:
  std::unique_ptr<Window> window;
  Painter painter;
};

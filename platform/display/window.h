// The app's window, with its OpenGL ES 3.0 context (colour, depth and stencil) and its input.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/input_event.h"
#include "platform/result.h"

class Window {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{1280, 800};
    // Draws to memory and needs no display.
    bool offscreen = false;
  };

  static Result<std::unique_ptr<Window>> Open(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  glm::ivec2 PixelSize() const;
  // A paste arrives as typed text.
  std::vector<InputEvent> PollEvents();
  // Switches text input on, with the input method's list beside that box, or off.
  void SetTypingPlace(const std::optional<Box>& place);
  // Shows what was drawn, and returns when it is all drawn.
  void Present();

 private:
  struct Native;
  Window();

  Vec2 ToPixels(int x, int y) const;

  std::unique_ptr<Native> native;
  std::optional<Box> typingPlace;
};

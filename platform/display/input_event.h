// One thing that the person did: with the finger (or the mouse, which stands in for it), the keys or the window.
#pragma once

#include <string>

#include "platform/geometry.h"

// A printable key is its lower-case character: `Key('l')`.
enum class Key { None = 0, Backspace = 256, Delete, Tab, Enter, Escape, Left, Right, Up, Down, Home, End };

struct InputEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    // The system took the touch away before it was lifted.
    PointerCancel,
    Scroll,
    KeyDown,
    KeyUp,
    Text,
    // What an input method is still composing.
    Composition,
    FocusLost,
    FocusGained,
    Quit,
  };

  Type type;
  // In pixels from the window's lower left corner.
  Vec2 position;
  // In notches of the wheel; positive is up.
  float scroll = 0;
  Key key = Key::None;
  bool shift = false;
  bool control = false;
  std::string text;
};

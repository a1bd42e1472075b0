// Labels and icons. A label wraps, and shrinks a little rather than leave its box.
#pragma once

#include "engine/widgets/label.h"
#include "foundation/kit/theme.h"

namespace kit {

struct TextOptions {
  // 0, and no colour, are the function's own.
  float size = 0;
  std::optional<Color> color;
  bool bold = false;
  Vec2 align = anchor::CENTER;
  Rect rect;
  bool oneLine = false;
  // Tags such as <b> are read.
  bool rich = false;
};

// These follow the language, and their node is named after the key.
Label& Title(Node& parent, std::string key, TextOptions options = {});
Label& Heading(Node& parent, std::string key, TextOptions options = {});
Label& Body(Node& parent, std::string key, TextOptions options = {});
Label& Caption(Node& parent, std::string key, TextOptions options = {});
// Gives one of those another key.
void SetKey(Label& label, std::string key);

// A text that is no key: a figure, a name, or what its owner has already looked up. Set its `text` at any time.
Label& Plain(Node& parent, std::string text = {}, const TextOptions& options = {});
// Shows what the function gives, asked every frame.
Label& Live(Node& parent, std::function<std::string()> source, const TextOptions& options = {});

// By its name in the Material Icons font: "check", "pause". Its `text` is that name.
Label& Icon(Node& parent, std::string name, float size = 36, Color color = theme::PRIMARY);
// An icon on a disc.
Label& Badge(Node& parent, std::string icon, Color color, const Rect& rect = Rect::Sized(56, 56));
// A tick on green or a cross on red, and the way to turn one into the other.
Label& Mark(Node& parent, bool right, const Rect& rect = Rect::Sized(56, 56));
void SetMark(Label& mark, bool right);

}  // namespace kit

// A text shaped and broken into lines. Its measures are in the font size's units, from its upper left corner with y
// pointing down, and are the same at whatever scale it is rendered.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/font.h"
#include "platform/geometry.h"

class TextLayout {
 public:
  enum class Overflow {
    // A word that is too long sticks out, which `Size()` shows.
    WrapWords,
    BreakWords,
    // One line, ending in "…".
    Ellipsis,
  };

  struct Style {
    Font font;
    float size = 26;
    // From one baseline to the next, in font sizes: the same for every script.
    float lineHeight = 1.3f;
    // 0 is left, 0.5 centred and 1 right.
    float align = 0;
    bool richText = false;

    bool operator==(const Style&) const = default;
  };

  struct Link {
    int index;
    std::string address;
  };

  struct Raster {
    Bitmap bitmap;
    // Of the bitmap's upper left corner, in pixels from the text's.
    Vec2 offset;
  };

  // An infinite width breaks lines only at line feeds.
  TextLayout(const std::string& text, const Style& style, float width, Overflow overflow = Overflow::WrapWords);
  ~TextLayout();

  Vec2 Size() const { return size; }
  // Not counting tags.
  int CharacterCount() const;
  bool HasMissingGlyphs() const;
  // Whether a tag gives a part of it a colour of its own, or it holds an emoji, which is drawn in the emoji's colours.
  bool HasColors() const;
  std::optional<Link> LinkAt(Vec2 point) const;
  // Where the first that many characters stand, as boxes in the text's measures: the lines before the one that holds
  // the next character, reaching out without end above and to the sides, and that line up to it. So a text can be
  // revealed a character at a time without being laid out again.
  std::vector<Box> PartsBefore(int characters) const;

  // For a single line of plain text: where the caret stands before that byte, and the reverse.
  float CaretX(size_t byteOffset) const;
  size_t ByteOffsetAt(float x) const;

  // A text too large for one texture comes in several, which lie side by side and one under another.
  std::vector<Raster> Render(float pixelsPerUnit, Color color) const;

 private:
  struct Shaped;
  std::unique_ptr<Shaped> shaped;
  Vec2 origin, size;
};

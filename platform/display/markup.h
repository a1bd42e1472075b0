// The tags of rich text: <b>, <i>, <u>, <color=#RRGGBB>, <size=30>, <size=80%>, <link="address"> and <br>. Anything
// else in angle brackets is ordinary text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Markup {
  struct Span {
    enum class Kind { Bold, Italic, Underline, Color, Size, Link };

    Kind kind;
    std::string value;
    // Byte offsets into `text`. A tag that is never closed reaches to the end.
    size_t begin = 0, end = std::string::npos;
  };

  static Markup Parse(std::string_view tagged);
  // Makes a name or a server's message safe to put into rich text: it looks the same and holds no tag.
  static std::string Escape(std::string text);

  std::string text;
  std::vector<Span> spans;
};

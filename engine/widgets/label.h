// A text in a box. Set its fields at any time: it is shaped again when one of them has changed.
#pragma once

#include "engine/ui/widget.h"
#include "platform/display/text_layout.h"

struct LabelStyle {
  float size = 26;
  Color color = BLACK;
  Font::Weight weight = Font::Weight::Regular;
  Vec2 align = anchor::CENTER;
  // Best fit: it shrinks as far as this to stay in its box. 0 never shrinks.
  float minSize = 0;
  bool wraps = true;
  bool richText = false;
};

class Label final : public Graphic {
 public:
  explicit Label(std::string text = {}, const LabelStyle& style = {});

  // The size of the text as last laid out.
  Vec2 TextSize() const { return shown ? shown->Size() : Vec2(); }
  // Not counting tags.
  int CharacterCount() { return Natural().CharacterCount(); }
  // The text on one unbroken line, at its full size.
  const TextLayout& Natural();
  std::optional<TextLayout::Link> LinkAt(Vec2 world) const;
  // As last laid out: it sticks out of its box, or a word had to be broken.
  bool IsCutOff() const { return cutOff; }
  bool HasMissingGlyphs() const { return shown && shown->HasMissingGlyphs(); }

  Vec2 Measure(float width) override;
  void Arrange(const Box& box) override;
  void Draw(Painter& painter, const Box& box) const override;

  std::string text;
  float size;
  Font::Weight weight;
  bool italic = false;
  // The family and the locale. Without one it follows `Screen::defaultFont`.
  std::optional<Font> font;
  Vec2 align;
  float minSize;
  bool wraps;
  // Whether tags are read (see `Markup`). Never for text from a user, a device or the server.
  bool richText;
  // For text of unknown length: one line, ending in "…" when it does not fit.
  bool ellipsis = false;
  // A wrapping text shrinks first to stay on one line, and wraps only when that is not enough: a button's word.
  bool keepsOneLine = false;
  float lineHeight = TextLayout::Style().lineHeight;
  // The characters past this many take up their room unseen. Changing it lays nothing out again.
  std::optional<int> visibleCharacters;

 private:
  struct Fitted {
    Vec2 room;
    std::shared_ptr<const TextLayout> layout;
    bool cutOff;
  };

  void ForgetIfChanged();
  const Fitted& FitInto(Vec2 room);
  Fitted Shape(Vec2 room) const;
  Vec2 TopLeftIn(const Box& box) const;

  std::string shapedText;
  TextLayout::Style shapedStyle;
  std::tuple<float, bool, bool, bool> shapedFitting;
  // The last few rooms that layouts asked about.
  std::vector<Fitted> fitted;
  std::shared_ptr<const TextLayout> natural, shown;
  bool cutOff = false;
};

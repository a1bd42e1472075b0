/*
 * Shapes text to fit a box and remembers the results, so that repeated layout of an unchanged
 * label costs little. Measure and Arrange go through FitInto, which first drops everything
 * remembered if the text or its style has changed, then looks the room up or has Shape work it
 * out. Arrange keeps the layout it got, and Draw and LinkAt use that one until the next Arrange.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painter.h"
#include "engine/ui/screen.h"

namespace {

constexpr size_t ROOMS_REMEMBERED = 8;
// Lines have some air above and below, which may overlap the box's edge unseen.
constexpr float SPARE_HEIGHT_IN_SIZES = 0.25f;
constexpr float SPARE_WIDTH = 0.5f;

// At a font size of 40, a text may be 10 units taller than its room and half a unit wider.
bool Fits(Vec2 text, Vec2 room, float fontSize) {
  return text.x <= room.x + SPARE_WIDTH && text.y <= room.y + SPARE_HEIGHT_IN_SIZES * fontSize;
}

}  // namespace

Label::Label(std::string text, const LabelStyle& style)
    : text(std::move(text)),
      size(style.size),
      weight(style.weight),
      align(style.align),
      minSize(style.minSize),
      wraps(style.wraps),
      richText(style.richText) {
  color = style.color;
}

// Every field that affects shaping must be compared here, or a change to it would go on showing
// the old layout. Colour and vertical alignment are left out because they are applied only when
// drawing.
void Label::ForgetIfChanged() {
  const Font& face = font ? *font : Screen::Current().defaultFont;
  const TextLayout::Style& was = shapedStyle;
  const std::tuple fitting(minSize, wraps, ellipsis, keepsOneLine);
  if (natural && text == shapedText && fitting == shapedFitting &&
      std::tie(face.family, face.locale, weight, italic, size, lineHeight, align.x, richText) ==
          std::tie(was.font.family, was.font.locale, was.font.weight, was.font.italic, was.size, was.lineHeight,
                   was.align, was.richText)) {
    return;
  }
  shapedText = text;
  shapedFitting = fitting;
  shapedStyle = {{face.family, face.locale, weight, italic}, size, lineHeight, align.x, richText};
  natural = std::make_shared<TextLayout>(text, shapedStyle, UNBOUNDED);
  fitted.clear();
}

const TextLayout& Label::Natural() {
  ForgetIfChanged();
  return *natural;
}

const Label::Fitted& Label::FitInto(Vec2 room) {
  ForgetIfChanged();
  if (const auto known = std::ranges::find(fitted, room, &Fitted::room); known != fitted.end()) return *known;
  // The room remembered first goes first, however recently it was used.
  if (fitted.size() == ROOMS_REMEMBERED) fitted.erase(fitted.begin());
  return fitted.emplace_back(Shape(room));
}

Label::Fitted Label::Shape(Vec2 room) const {
  using enum TextLayout::Overflow;
  if (text.empty() || Fits(natural->Size(), room, size)) return {room, natural, false};
  // A box that was measured from the text must break it at the same places again.
  const float width = room.x + SPARE_WIDTH;
  // The cap at `size` keeps a large minimum from enlarging the text, and a minimum of 0 turns
  // shrinking off.
  const float smallest = minSize > 0 ? std::min(minSize, size) : size;
  TextLayout::Style style;
  std::shared_ptr<const TextLayout> layout;
  // Steps the size down to the smallest; true once the text fits the room at a line width of `lines`.
  const auto shrinkInto = [&](float lines) {
    // Each step takes a sixteenth, rounded down but at least 1: 40, 38, 36 and so on to 30, then
    // 29. Every call starts again from the full size.
    for (style = shapedStyle;;
         style.size = std::max(smallest, style.size - std::max(1.f, std::floor(style.size / 16)))) {
      layout = std::make_shared<TextLayout>(text, style, lines);
      if (Fits(layout->Size(), room, style.size)) return true;
      if (style.size == smallest) return false;
    }
  };
  const bool wrapping = wraps && !ellipsis;
  // One line at a smaller size is preferred to several at full size.
  if (keepsOneLine && wrapping && shrinkInto(UNBOUNDED)) return {room, layout, false};
  if (shrinkInto(wrapping ? width : UNBOUNDED)) return {room, layout, false};
  if (ellipsis) return {room, std::make_shared<TextLayout>(text, style, width, Ellipsis), false};
  // Nothing fitted, so `style` is at the smallest size here. Wrapping text may now break inside
  // words, and either result is marked as cut off.
  return {room, wraps ? std::make_shared<TextLayout>(text, style, width, BreakWords) : layout, true};
}

Vec2 Label::Measure(float width) {
  const Rect& rect = node().rect;
  const Vec2 needed = FitInto({width, rect.size.y > 0 ? rect.size.y : UNBOUNDED}).layout->Size();
  // Rounding up after taking off a quarter turns 100.2 into 100, which Fits still accepts within
  // its half unit.
  return glm::ceil(needed - SPARE_WIDTH / 2);
}

void Label::Arrange(const Box& box) {
  const Fitted& fit = FitInto(box.Size());
  shown = fit.layout;
  cutOff = fit.cutOff;
}

Vec2 Label::TopLeftIn(const Box& box) const {
  // The y axis points up, so the text's height is added to get from its lower edge to its upper
  // one.
  return box.min + (box.Size() - shown->Size()) * align + Vec2(0, shown->Size().y);
}

void Label::Draw(Painter& painter, const Box& box) const {
  if (shown) painter.DrawText(shown, TopLeftIn(box), color, visibleCharacters);
}

std::optional<TextLayout::Link> Label::LinkAt(Vec2 world) const {
  if (!shown) return std::nullopt;
  const Vec2 offset = node().WorldToLocal(world) - TopLeftIn(node().LocalBox());
  // The layout counts y downwards from its top, hence the change of sign.
  return shown->LinkAt({offset.x, -offset.y});
}

/*
 * Shapes a text with Pango once, in the constructor, and then answers questions about that one
 * layout and draws it with Cairo. The text is made valid UTF-8 and parted from its tags first; the
 * tags become Pango attributes over byte ranges of what remains. Pango places the text somewhere
 * inside the width it was given, and `origin` records where, so the methods that take or give
 * positions add or subtract it. Lengths pass through `ToPango` and `FromPango` on the way in and
 * out.
 */
#include "platform/display/text_layout.h"

#include <pango/pangocairo.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "platform/display/cairo_bitmap.h"
#include "platform/display/line_breaks.h"
#include "platform/display/markup.h"
#include "platform/strings.h"

namespace {

using Kind = Markup::Span::Kind;

// No texture is asked to be larger than this on a side; a larger text is cut into pieces of this size.
constexpr int MAX_RASTER_SIDE = 8192;

// An emoji drawn as a picture: one that is shown so by default, or any that the variation selector asks for so.
bool HasEmoji(std::string_view text) {
  constexpr gunichar AS_PICTURE = 0xFE0F;
  // Stepping by letter relies on valid UTF-8, which the constructor has seen to.
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    const gunichar letter = g_utf8_get_char(at);
    if (letter == AS_PICTURE || u_hasBinaryProperty(static_cast<UChar32>(letter), UCHAR_EMOJI_PRESENTATION))
      return true;
  }
  return false;
}

// To Pango an opacity of 0 means "not set".
int ToPango(float units) { return static_cast<int>(std::lround(units * PANGO_SCALE)); }
// Pango counts in 1024ths of a unit: a size of 26 is 26624 to it.
float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }

// Unhinted and unrounded, so that a layout holds at every scale.
PangoContext* SharedContext() {
  // Made at the first call and kept for good, since each layout is built on it.
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

void SetFont(PangoLayout* layout, const TextLayout::Style& style) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, style.font.family.c_str());
  pango_font_description_set_weight(description, static_cast<PangoWeight>(style.font.weight));
  pango_font_description_set_style(description, style.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is in the layout's own units; a plain one would be in points and depend on
  // the resolution.
  pango_font_description_set_absolute_size(description, ToPango(style.size));
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
}

// With a base size of 26, "150%" gives 39 and "20" gives 20. A value that holds no number gives
// the base size, with or without the percent sign.
float SizeOfTag(const std::string& value, float baseSize) {
  if (!value.ends_with('%')) return ParseFloat(value).value_or(baseSize);
  return baseSize * ParseFloat(value.substr(0, value.size() - 1)).value_or(100) / 100;
}

// The caller takes over the attributes; `SetAttributes` passes them on to the list, which frees
// them.
std::vector<PangoAttribute*> AttributesOf(const Markup::Span& span, const TextLayout::Style& style) {
  switch (span.kind) {
    case Kind::Bold: return {pango_attr_weight_new(PANGO_WEIGHT_BOLD)};
    case Kind::Italic: return {pango_attr_style_new(PANGO_STYLE_ITALIC)};
    case Kind::Underline:
    case Kind::Link: return {pango_attr_underline_new(PANGO_UNDERLINE_SINGLE)};
    case Kind::Size: {
      const float size = SizeOfTag(span.value, style.size);
      // The line height goes along with the size, as the one set for the whole text is reckoned
      // from the base size. At a size of 39 and a `lineHeight` of 1.3 it is 50.7.
      return {pango_attr_size_new_absolute(ToPango(size)),
              pango_attr_line_height_new_absolute(ToPango(size * style.lineHeight))};
    }
    case Kind::Color: {
      PangoColor color;
      guint16 alpha = 0;
      // A colour that cannot be read adds nothing, and its letters keep the colour given to
      // `Render`.
      if (!pango_color_parse_with_alpha(&color, &alpha, span.value.c_str())) return {};
      return {pango_attr_foreground_new(color.red, color.green, color.blue)};
    }
  }
  return {};
}

void SetAttributes(PangoLayout* layout, const Markup& markup, const TextLayout::Style& style,
                   TextLayout::Overflow overflow) {
  PangoAttrList* list = pango_attr_list_new();
  // Without a range an attribute covers the whole text. The list owns what is inserted.
  const auto add = [list](PangoAttribute* attribute, size_t begin = 0, size_t end = G_MAXUINT) {
    attribute->start_index = begin;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
  };
  add(pango_attr_language_new(pango_language_from_string(style.font.locale.c_str())));
  add(pango_attr_line_height_new_absolute(ToPango(style.size * style.lineHeight)));
  // Only a break that a soft hyphen asked for gets a hyphen.
  add(pango_attr_insert_hyphens_new(Contains(markup.text, "\u00AD")));
  // Left to itself Pango breaks Korean after any syllable, Chinese and Japanese after any character and Thai between
  // any two words. Where no break is left that fits, the caller breaks words.
  if (overflow == TextLayout::Overflow::WrapWords) {
    for (const std::string_view run : UnbreakableRuns(markup.text)) {
      // Pango wants byte offsets. A run is a view into `markup.text` itself, so the distance
      // between the pointers is its offset.
      const size_t begin = run.data() - markup.text.data();
      add(pango_attr_allow_breaks_new(false), begin, begin + run.size());
    }
  }
  // These come after the attributes for the whole text, because Pango lets the later of two of the
  // same kind win where they overlap.
  for (const Markup::Span& span : markup.spans)
    for (PangoAttribute* attribute : AttributesOf(span, style)) add(attribute, span.begin, span.end);
  // The layout holds a reference of its own, so the one from the list's creation is dropped here.
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);
}

}  // namespace

// Keeps the text without its tags beside the layout, because the spans' byte offsets and the
// layout's indices both count in that text.
struct TextLayout::Shaped {
  Markup markup;
  std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout{pango_layout_new(SharedContext()), &g_object_unref};
};

TextLayout::TextLayout(const std::string& text, const Style& style, float width, Overflow overflow)
    : shaped(std::make_unique<Shaped>()) {
  // The text is mended before it is parsed, so that the spans' offsets fit the text that Pango
  // gets.
  shaped->markup = style.richText ? Markup::Parse(ValidUtf8(text)) : Markup{ValidUtf8(text)};
  PangoLayout* layout = shaped->layout.get();
  pango_layout_set_text(layout, shaped->markup.text.c_str(), -1);
  SetFont(layout, style);
  SetAttributes(layout, shaped->markup, style, overflow);
  // Otherwise Pango would swap left and right for a text that begins in a right-to-left script,
  // and `align` would not mean the same side everywhere.
  pango_layout_set_auto_dir(layout, false);
  // Pango numbers left, centre and right 0, 1 and 2, so 0.5 becomes 1. A value in between goes to
  // the nearest: 0.3 gives 0.6 and is centred.
  pango_layout_set_alignment(layout, static_cast<PangoAlignment>(std::lround(style.align * int{PANGO_ALIGN_RIGHT})));
  // To Pango -1 means no limit. The least width of 1 keeps a zero or negative one from being
  // passed on.
  pango_layout_set_width(layout, std::isfinite(width) ? ToPango(std::max(width, 1.f)) : -1);
  pango_layout_set_wrap(layout, overflow == Overflow::WrapWords ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
  if (overflow == Overflow::Ellipsis) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  // A text 100 wide, centred in a width of 400, starts at 150 in the layout. That 150 is taken off
  // again wherever a position is given out.
  origin = {FromPango(logical.x), FromPango(logical.y)};
  size = {FromPango(logical.width), FromPango(logical.height)};
}

TextLayout::~TextLayout() = default;

int TextLayout::CharacterCount() const { return pango_layout_get_character_count(shaped->layout.get()); }

bool TextLayout::HasMissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(shaped->layout.get()) > 0; }

bool TextLayout::HasColors() const {
  return std::ranges::count(shaped->markup.spans, Kind::Color, &Markup::Span::kind) || HasEmoji(shaped->markup.text);
}

// Finds the byte under the point and then the link span that holds it. Only links are counted, so
// the second link has index 1 even when a bold span stands between the two. A point outside the
// text gives no link.
std::optional<TextLayout::Link> TextLayout::LinkAt(Vec2 point) const {
  int at = 0, trailing = 0;
  point += origin;
  if (!pango_layout_xy_to_index(shaped->layout.get(), ToPango(point.x), ToPango(point.y), &at, &trailing)) return {};
  int index = 0;
  for (const Markup::Span& span : shaped->markup.spans) {
    if (span.kind != Kind::Link) continue;
    if (std::cmp_greater_equal(at, span.begin) && std::cmp_less(at, span.end)) return Link{index, span.value};
    ++index;
  }
  return {};
}

float TextLayout::CaretX(size_t byteOffset) const {
  PangoRectangle caret;
  // Pango was given no length and reads up to the first zero byte, so the end is measured in the
  // same way. An offset beyond it puts the caret at the end.
  const size_t inside = std::min(byteOffset, std::string_view(shaped->markup.text.c_str()).size());
  pango_layout_get_cursor_pos(shaped->layout.get(), static_cast<int>(inside), &caret, nullptr);
  return FromPango(caret.x) - origin.x;
}

size_t TextLayout::ByteOffsetAt(float x) const {
  int at = 0, trailing = 0;
  pango_layout_xy_to_index(shaped->layout.get(), ToPango(x + origin.x), 0, &at, &trailing);
  // Pango gives the start of the letter that was hit and how many characters to step over to reach
  // the nearer edge. For a two-byte letter at byte 3, the near half gives 3 and the far half 5.
  return at + ByteOffsetOfCharacter(std::string_view(shaped->markup.text).substr(at), trailing);
}

// Walks down the lines until one reaches past the first hidden character. Whole lines share one
// box, and the line that is partly shown gets its own. With lines at bytes 0 to 9 and 10 to 19 and
// 14 one-byte characters, the first line is whole and the second is shown up to byte 14.
std::vector<Box> TextLayout::PartsBefore(int characters) const {
  constexpr float WITHOUT_END = 1e6f;
  const std::string& text = shaped->markup.text;
  const auto end = static_cast<int>(ByteOffsetOfCharacter(text, std::max(0, characters)));
  std::vector<Box> parts;
  const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> line(
      pango_layout_get_iter(shaped->layout.get()), &pango_layout_iter_free);
  float shownUntil = -WITHOUT_END;
  do {
    PangoLayoutLine* current = pango_layout_iter_get_line_readonly(line.get());
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
    const float top = FromPango(logical.y) - origin.y, bottom = top + FromPango(logical.height);
    // A line that ends exactly at the last shown character counts as whole. The next one then
    // starts at `end`, so `x` stays 0 and it adds no box.
    if (current->start_index + current->length > end) {
      int x = 0;
      if (current->start_index < end) pango_layout_line_index_to_x(current, end, false, &x);
      if (x > 0) parts.push_back({{-WITHOUT_END, top}, {FromPango(logical.x + x) - origin.x, bottom}});
      break;
    }
    shownUntil = bottom;
  } while (pango_layout_iter_next_line(line.get()));
  // Unchanged from its start value when not even the first line is whole.
  if (shownUntil > -WITHOUT_END) parts.push_back({{-WITHOUT_END, -WITHOUT_END}, {WITHOUT_END, shownUntil}});
  return parts;
}

std::vector<TextLayout::Raster> TextLayout::Render(float pixelsPerUnit, Color color) const {
  PangoRectangle ink;
  pango_layout_get_extents(shaped->layout.get(), &ink, nullptr);
  const Vec2 inkMin = Vec2(FromPango(ink.x), FromPango(ink.y)) - origin;
  const Vec2 inkMax = inkMin + Vec2(FromPango(ink.width), FromPango(ink.height));
  // The bitmap follows the ink and not the measured size, as letters may reach outside that, and
  // has a pixel to spare on each side. Ink from 2.3 to 50.6 at a scale of 2 gives an offset of 3
  // and a width of 102 + 1 - 3 = 100 pixels.
  const Vec2 offset = glm::floor(inkMin * pixelsPerUnit) - 1.f;
  const glm::ivec2 pixels = glm::ceil(inkMax * pixelsPerUnit) + 1.f - offset;
  std::vector<Raster> pieces;
  for (int y = 0; y < pixels.y; y += MAX_RASTER_SIDE) {
    for (int x = 0; x < pixels.x; x += MAX_RASTER_SIDE) {
      const Vec2 corner = offset + Vec2(x, y);
      // The last piece in a row or column takes what is left: 10000 pixels become 8192 and 1808.
      pieces.push_back({DrawWithCairo(glm::min(pixels - glm::ivec2(x, y), MAX_RASTER_SIDE),
                                      [&](cairo_t* cairo) {
                                        // The corner is in pixels, so this shift must come before
                                        // the scale; `origin` is in the text's units and comes
                                        // after it.
                                        cairo_translate(cairo, -corner.x, -corner.y);
                                        cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
                                        cairo_set_source_rgb(cairo, color.r, color.g, color.b);
                                        cairo_move_to(cairo, -origin.x, -origin.y);
                                        pango_cairo_show_layout(cairo, shaped->layout.get());
                                      }),
                        corner});
    }
  }
  return pieces;
}

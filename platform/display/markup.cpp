/*
 * Turns tagged text into plain text and spans that point into it by byte offset. Parse walks the
 * input once and offers what stands between brackets to Apply, which adds a line feed, opens or
 * closes a span, or refuses it. While parsing, an end of npos marks a span as open.
 */
#include "platform/display/markup.h"

#include <algorithm>
#include <optional>

#include "platform/strings.h"

namespace {

using Kind = Markup::Span::Kind;

constexpr std::pair<std::string_view, Kind> TAGS[] = {{"b", Kind::Bold},      {"i", Kind::Italic},
                                                      {"u", Kind::Underline}, {"color", Kind::Color},
                                                      {"size", Kind::Size},   {"link", Kind::Link}};

std::optional<Kind> KindOf(std::string_view name) {
  for (const auto& [tag, kind] : TAGS)
    if (tag == name) return kind;
  return std::nullopt;
}

// `tag` is what stands between the brackets. False when it is none of ours.
bool Apply(std::string_view tag, Markup& markup) {
  if (tag == "br") {
    markup.text += '\n';
    return true;
  }
  const bool closes = tag.starts_with('/');
  if (closes) tag.remove_prefix(1);
  const size_t equals = tag.find('=');
  const auto kind = KindOf(tag.substr(0, equals));
  if (!kind) return false;
  if (closes) {
    // Searching from the back closes the innermost open span of this kind, whatever others opened
    // since. A closing tag with nothing to close is swallowed.
    const auto open = std::find_if(markup.spans.rbegin(), markup.spans.rend(), [&](const Markup::Span& span) {
      return span.kind == kind && span.end == std::string::npos;
    });
    if (open != markup.spans.rend()) open->end = markup.text.size();
    return true;
  }
  std::string value(equals == std::string_view::npos ? "" : tag.substr(equals + 1));
  std::erase_if(value, [](char c) { return c == '"' || c == '\''; });
  markup.spans.push_back({*kind, std::move(value), markup.text.size()});
  return true;
}

}  // namespace

Markup Markup::Parse(std::string_view tagged) {
  Markup markup;
  for (size_t at = 0; at < tagged.size(); ++at) {
    const size_t close = tagged[at] == '<' ? tagged.find('>', at) : std::string_view::npos;
    if (close != std::string_view::npos && Apply(tagged.substr(at + 1, close - at - 1), markup)) {
      at = close;
    } else {
      // Of a refused piece only the bracket is copied, so a tag inside it is still found: "1 < 2
      // <b>x" first offers " 2 <b", then "b".
      markup.text += tagged[at];
    }
  }
  for (Span& span : markup.spans) span.end = std::min(span.end, markup.text.size());
  return markup;
}

// The invisible word joiner becomes the first character after the bracket, so Apply knows no such
// tag.
std::string Markup::Escape(std::string text) { return ReplaceAll(std::move(text), "<", "<\u2060"); }

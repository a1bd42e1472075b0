/*
 * Makes labels and icons in the app's styles. The four keyed kinds go through `Keyed`, which fills
 * in a default size and colour, has `Plain` make the label, and adds the component that looks the
 * key up. Live texts also start from `Plain`, while badges and marks are an icon on a round panel.
 * Code that changes a mark finds that panel as the label's parent.
 */
#include "foundation/kit/texts.h"

#include <cmath>

#include "foundation/kit/frames.h"
#include "foundation/localized/localized_text_ui.h"

namespace kit {
namespace {

// A title of 40 may shrink to 26. Body text of 26 would come to 16, so the theme's least size of
// 18 holds instead.
constexpr float SMALLEST_SHARE = 0.65f;
constexpr float ICON_SHARE_OF_BADGE = 0.66f;

class LiveText final : public Component {
 public:
  LiveText(Label& label, std::function<std::string()> source) : label(label), source(std::move(source)) {}

 private:
  // Overwrites the label's text each time, so a text set by hand would not last.
  void LateUpdate() override { label.text = source(); }

  // A reference will do, since `Live` adds this component to the label's own node.
  Label& label;
  std::function<std::string()> source;
};

Label& Keyed(Node& parent, std::string key, TextOptions options, float size, Color color) {
  if (options.size == 0) options.size = size;
  options.color = options.color.value_or(color);
  Label& label = Plain(parent, {}, options);
  // Must come before the next line, which moves the key away. With an empty key the node keeps the
  // name "Text".
  if (!key.empty()) label.node().name = key;
  label.node().Add<LocalizedTextUI>(std::move(key));
  return label;
}

}  // namespace

Label& Title(Node& parent, std::string key, TextOptions options) {
  options.bold = true;
  return Keyed(parent, std::move(key), options, theme::TITLE_SIZE, theme::TEXT);
}

Label& Heading(Node& parent, std::string key, TextOptions options) {
  options.bold = true;
  return Keyed(parent, std::move(key), options, theme::HEADING_SIZE, theme::TEXT);
}

Label& Body(Node& parent, std::string key, TextOptions options) {
  return Keyed(parent, std::move(key), options, theme::BODY_SIZE, theme::TEXT);
}

Label& Caption(Node& parent, std::string key, TextOptions options) {
  return Keyed(parent, std::move(key), options, theme::CAPTION_SIZE, theme::SECOND_TEXT);
}

void SetKey(Label& label, std::string key) {
  auto* localized = label.node().Get<LocalizedTextUI>();
  // A label from `Plain` has no such component, so it gets one here. The key is copied, because
  // the next line still needs it.
  if (!localized) localized = &label.node().Add<LocalizedTextUI>(key);
  key.empty() ? localized->ClearKey() : localized->UpdateKey(std::move(key));
}

Label& Plain(Node& parent, std::string text, const TextOptions& options) {
  // A size of 0 means body size; callers with another default, such as `Keyed`, fill it in first.
  const float size = options.size > 0 ? options.size : theme::BODY_SIZE;
  return AddNode<Label>(parent, "Text", options.rect, std::move(text),
                        LabelStyle{.size = size,
                                   .color = options.color.value_or(theme::TEXT),
                                   .weight = options.bold ? Font::Weight::Bold : Font::Weight::Regular,
                                   .align = options.align,
                                   .minSize = std::max(theme::MIN_TEXT_SIZE, std::floor(size * SMALLEST_SHARE)),
                                   .wraps = !options.oneLine,
                                   .richText = options.rich});
}

Label& Live(Node& parent, std::function<std::string()> source, const TextOptions& options) {
  Label& label = Plain(parent, {}, options);
  label.node().Add<LiveText>(label, std::move(source));
  return label;
}

Label& Icon(Node& parent, std::string name, float size, Color color) {
  // The text is the icon's name, which the font draws as a single glyph. It must not wrap, or the
  // name would be broken up.
  auto& icon = AddNode<Label>(parent, "Icon", Rect::Sized(size, size), std::move(name),
                              LabelStyle{.size = size, .color = color, .wraps = false});
  icon.font = Font{.family = "Material Icons"};
  icon.lineHeight = 1;
  return icon;
}

Label& Badge(Node& parent, std::string icon, Color color, const Rect& rect) {
  Node& disc = Panel(parent, {.color = color, .radius = PanelStyle::ROUND}, rect).node();
  // The icon's size comes from the rect's height, so the rect needs a height of its own. At 56 it
  // is 36.96, rounded to 37.
  return Icon(disc, std::move(icon), std::round(rect.size.y * ICON_SHARE_OF_BADGE), WHITE);
}

Label& Mark(Node& parent, bool right, const Rect& rect) {
  // Icon and disc colour are placeholders until `SetMark` sets both below.
  Label& mark = Badge(parent, {}, WHITE, rect);
  Image& disc = *mark.node().parent()->Get<Image>();
  // A sixteenth of the height: 3.5 on a mark of 56.
  disc.border = rect.size.y / 16;
  disc.borderColor = WHITE;
  SetMark(mark, right);
  return mark;
}

// Needs a label whose parent carries an Image, as `Mark` makes it.
void SetMark(Label& mark, bool right) {
  mark.text = right ? "check" : "close";
  mark.node().parent()->Get<Image>()->color = right ? theme::POSITIVE : theme::NEGATIVE;
}

}  // namespace kit

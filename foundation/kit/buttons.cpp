/*
 * Builds every button from `Tile`, a panel with a `Button` and a press sound. `Worded` adds a row
 * with an optional icon and the text, and the primary, secondary, text and list buttons are
 * variations of it; some change the finished node afterwards, so they depend on the row and label
 * that `Worded` made. `LabelOf` finds that label again for callers.
 */
#include "foundation/kit/buttons.h"

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/kit/frames.h"
#include "foundation/kit/texts.h"
#include "foundation/localized/localized_text_ui.h"

namespace kit {
namespace {

constexpr float MIN_BUTTON_WIDTH = 170;
constexpr float ICON_TO_TEXT_SIZE = 1.3f;
constexpr float CHEVRON_SIZE = 36;
constexpr float OUTLINE = 3;

Button& Worded(Node& parent, std::string key, const ButtonOptions& options, const PanelStyle& style, Color ink) {
  // The key is copied here as the node's name, and may be moved into the label only after that.
  Button& button = Tile(parent, key, options.rect, style, options.sound);
  Node& node = button.node();
  // Raises each side on its own: a minimum of 200 by 0 keeps its width and gets the control
  // height.
  node.rect.minSize = glm::max(node.rect.minSize, {MIN_BUTTON_WIDTH, theme::CONTROL_HEIGHT});
  // The height of the lip is added to the padding, so that the content keeps clear of it.
  node.Add<::Row>(StackOptions{.gap = 12, .padding = {theme::MARGIN, theme::MARGIN, 2, 2 + style.lip}});
  // Text of size 20 gets an icon of 26.
  if (!options.icon.empty()) Icon(node, options.icon, std::round(options.textSize * ICON_TO_TEXT_SIZE), ink);
  Label& label =
      Body(node, std::move(key), {.size = options.textSize, .color = ink, .bold = true, .rect = Rect::Fill()});
  label.lineHeight = 1.15f;
  label.keepsOneLine = true;
  label.node().name = "Text";
  return button;
}

}  // namespace

Button& PrimaryButton(Node& parent, std::string key, const ButtonOptions& options) {
  return Worded(parent, std::move(key), options,
                {.color = options.color, .radius = theme::BUTTON_RADIUS, .lip = theme::BUTTON_LIP}, WHITE);
}

Button& SecondaryButton(Node& parent, std::string key, const ButtonOptions& options) {
  const PanelStyle style{WHITE.Mixed(options.color, 0.1f), theme::BUTTON_RADIUS, OUTLINE,
                         WHITE.Mixed(options.color, 0.45f), theme::BUTTON_LIP};
  return Worded(parent, std::move(key), options, style, options.color);
}

Button& TextButton(Node& parent, std::string key, const ButtonOptions& options) {
  Button& button = Worded(parent, std::move(key), options, {.color = CLEAR}, options.color);
  // Starts again from the caller's minimum, because `Worded` has already widened the node's to at
  // least 170, too much for a few bare words.
  button.node().rect.minSize = glm::max(options.rect.minSize, theme::TOUCH_SIZE);
  button.node().Get<::Row>()->options.padding = {8, 0};
  return button;
}

Button& IconButton(Node& parent, std::string name, std::string icon, const ButtonOptions& options) {
  Rect rect = options.rect;
  // A size that was left at zero becomes a square of the control height.
  if (rect.size == Vec2()) rect.size = Vec2(theme::CONTROL_HEIGHT);
  Button& button =
      Tile(parent, std::move(name), rect, {.color = options.color, .radius = PanelStyle::ROUND}, options.sound);
  // Translucent or strongly green colours count as pale: white, with a green of 1, gets a primary
  // icon, and an opaque colour with a green of 0.5 gets a white one.
  const bool isPale = options.color.a < 1 || options.color.g > 0.8f;
  Icon(button.node(), std::move(icon), std::round(rect.size.y * 0.58f), isPale ? theme::PRIMARY : WHITE);
  return button;
}

Button& ListButton(Node& parent, std::string key, const ButtonOptions& options) {
  // The default colour counts as no choice: the words then take the normal text colour, while the
  // icon stays primary.
  const Color ink = options.color == theme::PRIMARY ? theme::TEXT : options.color;
  Button& button =
      Worded(parent, std::move(key), options, {WHITE, theme::BUTTON_RADIUS, 2, theme::LINE}, options.color);
  Label& label = LabelOf(button);
  label.color = ink;
  label.align = anchor::LEFT;
  label.node().rect.grow = 1;
  StackOptions& row = button.node().Get<::Row>()->options;
  row.gap = theme::GAP;
  // The chevron floats outside the row's flow, so its width is reserved here; without that, the
  // text or what a caller adds could run beneath it.
  row.padding.right += CHEVRON_SIZE;
  Icon(button.node(), "chevron_right", CHEVRON_SIZE, theme::SECOND_TEXT).node().rect =
      Rect::At(anchor::RIGHT, {-theme::GAP, 0}, Vec2(CHEVRON_SIZE)).Floating();
  return button;
}

Button& Tile(Node& parent, std::string name, const Rect& rect, const PanelStyle& style, const std::string& sound) {
  Node& node = AddNode<Image>(parent, std::move(name), rect, style).node();
  auto& button = node.Add<Button>();
  SoundOnPress(button, sound);
  return button;
}

Label& LabelOf(Button& button) {
  // Searches for the localized text and not for just any label; a tile that was never given one
  // ends in the panic, which names the button.
  const auto* localized = button.node().GetInChildren<LocalizedTextUI>();
  if (!localized) Panic(button.node().name + " has no text.");
  return *localized->node().Get<Label>();
}

void SoundOnPress(Control& control, const std::string& sound) {
  // Plays when the pointer goes down, before any click is complete. The name is captured by value,
  // since the reference may be gone by then.
  if (!sound.empty()) control.e_OnPointerDown.Add(control, [sound] { PlaySound(sound); });
}

bool PointerWentDownBeneathPopups() {
  if (!Input::PointerWentDown()) return false;
  const Node* touched = Input::PressedNode();
  const Canvas* layer = touched ? touched->GetInParents<Canvas>() : nullptr;
  // A touch on no node, or on one without a canvas, counts as beneath. A layer at exactly the
  // prompt's order does not.
  return !layer || layer->sortOrder < theme::layer::PROMPT;
}

}  // namespace kit

/*
 * Builds the board's shared parts from the kit's and gives them their place and size in board
 * units. Both pills come from one helper and their text from `BoardLabel`, so they agree in
 * height, face and smallest text. What is handed back sits under the given parent, and the parts
 * that start hidden wait there until their caller shows them.
 */
#include "games/shopping/shopping_list/board_kit.h"

#include "foundation/localized/localized_text_ui.h"

namespace BGame {
namespace {

constexpr float STRIP_Y = 386, STRIP_HEIGHT = 100;
constexpr float ICON_SIZE = 54;
constexpr float SMALLEST_TEXT = theme::MIN_TEXT_SIZE * BOARD_SCALE;

// The rectangle is given no width of its own; `maxWidth` is the bound on it. With an empty `icon`
// the label stands alone in the row.
Label& Pill(Node& parent, std::string name, std::string icon, Vec2 position, float maxWidth) {
  Node& pill = kit::Row(parent, {.gap = 18, .padding = {32, 4}}, Rect::Centered(position, {0, STRIP_HEIGHT}));
  pill.name = std::move(name);
  pill.rect.maxWidth = maxWidth;
  pill.Add<Image>(PanelStyle{.color = theme::CARD, .radius = PanelStyle::ROUND, .shadow = 14});
  if (!icon.empty()) kit::Icon(pill, std::move(icon), ICON_SIZE);
  return BoardLabel(pill, BOARD_TEXT_SIZE, Rect::Sized(0, STRIP_HEIGHT - 12));
}

}  // namespace

Node& MainPanel(Node& parent, std::string picture) {
  return kit::Picture(parent, std::move(picture), Rect::Centered(PANEL_CENTER, PANEL_SIZE)).node();
}

Label& InstructionPill(Node& parent, std::string name, std::string icon) {
  return Pill(parent, std::move(name), std::move(icon), {PANEL_CENTER.x, STRIP_Y}, PANEL_SIZE.x);
}

Label& FigurePill(Node& parent, std::string name, std::string icon) {
  Label& label = Pill(parent, std::move(name), std::move(icon), {SIDE_X, STRIP_Y}, SIDE_WIDTH);
  // Hides the whole pill, which is the label's parent, so a caller who wants to show it must also
  // go up from the label.
  label.node().parent()->SetActive(false);
  return label;
}

Button& OnwardButton(Node& parent, std::string key, std::string icon) {
  const Rect rect = Rect::Centered({SIDE_X, -500}, {SIDE_WIDTH - 32, 128});
  Button& button =
      kit::PrimaryButton(parent, std::move(key),
                         {.icon = std::move(icon), .rect = rect, .color = theme::ACCENT, .textSize = BOARD_TEXT_SIZE});
  // The text size is passed in board units already, but the corner and the lip come from the kit
  // and still have to be scaled.
  Image& face = *button.node().Get<Image>();
  face.radius *= BOARD_SCALE;
  face.lip *= BOARD_SCALE;
  face.shadow = 18;
  button.node().SetActive(false);
  return button;
}

Label& BoardLabel(Node& parent, float size, const Rect& rect, Color color) {
  Label& label = kit::Plain(parent, {}, {.size = size, .color = color, .bold = true, .rect = rect});
  label.minSize = SMALLEST_TEXT;
  label.lineHeight = 1.12f;
  label.node().Add<LocalizedTextUI>().overwriteFontSize = false;
  return label;
}

TweenController& Popping(Node& node) {
  TweenSettings pop = TweenSettings::Pop();
  pop.onShowEaseType = TweenEase::OutBack;
  node.SetActive(false);
  return node.Add<TweenController>(pop);
}

}  // namespace BGame

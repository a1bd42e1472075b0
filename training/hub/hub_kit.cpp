/*
 * Puts together the pieces that several hub pages use out of the kit's cards, rows and labels.
 * Each function adds its nodes under the given parent and returns references into the tree, so the
 * caller can fill or extend what was built.
 */
#include "training/hub/hub_kit.h"

namespace hub_kit {

Node& PageCard(Node& parent, const Rect& rect, float gap) {
  return kit::Card(parent, {.rect = rect, .padding = CARD_PADDING, .gap = gap, .align = anchor::TOP});
}

Node& CardRow(Node& page) { return kit::Row(page, {.gap = theme::GAP, .stretch = true}, Rect::Fill()); }

Figure AddFigure(Node& parent, const char* picture, const char* captionKey, const Rect& rect) {
  Node& row = kit::Row(parent, {.gap = 12, .align = anchor::LEFT}, rect);
  row.name = captionKey;
  kit::Picture(row, picture, Rect::Sized(52, 52));
  Node& words = kit::Column(row, {.stretch = true}, Rect::Grow());
  // Starts out empty. The caller writes the figure through the reference that is returned, while
  // the caption below it is fixed by its key.
  Label& value = kit::Plain(words, {},
                            {.size = theme::HEADING_SIZE,
                             .bold = true,
                             .align = anchor::LEFT,
                             .rect = Rect::Sized(0, 38),
                             .oneLine = true,
                             .rich = true});
  value.node().name = "Value";
  kit::Caption(words, captionKey, {.size = SMALL_TEXT_SIZE, .align = anchor::LEFT}).lineHeight = 1.1f;
  return {row, value};
}

Node& EmptyPage(Node& page, const char* headingKey, const char* hintKey) {
  Node& card = kit::Card(page, {.width = 720, .gap = 12});
  card.name = "Empty";
  kit::Picture(card, "training/empty_history", Rect::Sized(360, 270));
  kit::Heading(card, headingKey);
  kit::Body(card, hintKey, {.color = theme::SECOND_TEXT});
  return card;
}

Node& ChosenMark(Node& parent, Color color) {
  // The one colour serves twice: mixed with white for the ground, and at full strength for the
  // outline.
  const PanelStyle style{WHITE.Mixed(color, 0.14f), theme::BUTTON_RADIUS, 3, color};
  Node& mark = kit::Panel(parent, style, Rect::Fill().Floating()).node();
  mark.name = "Chosen";
  return mark;
}

}  // namespace hub_kit

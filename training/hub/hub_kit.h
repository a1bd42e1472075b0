// The few pieces that the hub's pages share, on top of the app's kit.
#pragma once

#include "foundation/kit/kit.h"

namespace hub_kit {

// Pictures that stand for the figures.
inline constexpr const char *BRAIN = "training/brain", *BICYCLE = "training/bicycle", *HEART = "training/heart";
inline constexpr const char *STOPWATCH = "training/stopwatch", *PEDAL = "training/pedal", *ROUTE = "training/route";
inline constexpr const char *MEDAL = "training/medal", *TROPHY = "training/trophy", *OXYGEN = "training/oxygen";

inline constexpr Insets CARD_PADDING{24, 18};
inline constexpr float SMALL_TEXT_SIZE = 20;
// A ground that sets a tile or a row off from its card.
inline constexpr Color TINT = theme::CARD.Mixed(theme::BACKGROUND, 0.75f);

// A card in a row or column that takes its share of the room and fills from the top.
Node& PageCard(Node& parent, const Rect& rect = Rect::Grow(), float gap = 12);
// A row that fills the page, for its cards.
Node& CardRow(Node& page);

// A picture beside a value with its caption under it. The value's label reads tags.
struct Figure {
  Node& root;
  Label& value;
};
Figure AddFigure(Node& parent, const char* picture, const char* captionKey, const Rect& rect = Rect::Grow());

// A friendly picture and two lines, in place of a page that has nothing to show yet.
Node& EmptyPage(Node& page, const char* headingKey, const char* hintKey);

// Covers its parent, which it marks as the chosen one. It is added before the parent's other children.
Node& ChosenMark(Node& parent, Color color = theme::PRIMARY);

}  // namespace hub_kit

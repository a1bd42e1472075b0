// Where things stand on the game's board, and the few parts that its phases share. The list, the money table and the
// goods take turns in one panel; the stallholder stays in view beside it, above the button that leads on.
#pragma once

#include "foundation/kit/kit.h"

namespace BGame {

// Board units to one of the menus'.
inline constexpr float BOARD_SCALE = 1.5f;
inline constexpr float BOARD_TEXT_SIZE = theme::BODY_SIZE * BOARD_SCALE;
inline constexpr Vec2 PANEL_CENTER{-216, -130}, PANEL_SIZE{1440, 900};
inline constexpr float SIDE_X = 728, SIDE_WIDTH = 400;

// A picture over the whole panel.
Node& MainPanel(Node& parent, std::string picture);
// A pill above the panel. Gives its label.
Label& InstructionPill(Node& parent, std::string name, std::string icon);
// A pill above the stallholder, hidden at first. Gives its label.
Label& FigurePill(Node& parent, std::string name, std::string icon);
// At the foot of the side, hidden at first.
Button& OnwardButton(Node& parent, std::string key, std::string icon);
// A label in the language's face whose text its owner sets.
Label& BoardLabel(Node& parent, float size, const Rect& rect, Color color = theme::TEXT);
// Makes the node pop up and shrink away. It starts hidden.
TweenController& Popping(Node& node);

}  // namespace BGame

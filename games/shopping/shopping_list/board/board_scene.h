// Builds the list on its paper, and the tray of goods with the basket and the checkout.
#pragma once

#include "games/shopping/shopping_list/board/game_base_b.h"
#include "games/shopping/shopping_list/levels.h"

namespace BGame {

inline constexpr const char* REVEAL_KEY = "ShoppingList_Reveal";

// The goods' buttons are named "Good0", "Good1" and so on.
GameBaseB::Widgets BuildBoard(Node& board, Node& moneyTable);
void ApplyListLayout(Grid& grid, int listSize);

}  // namespace BGame

// Builds the money table with its notes and coins, and the card on which the questions are asked.
#pragma once

#include "games/shopping/shopping_list/money/money_manager.h"

namespace BGame {

// The answer buttons are named "Answer0", "Answer1" and so on. Their clicks are left to the caller.
MoneyManager& BuildMoneyTable(Node& board);

}  // namespace BGame

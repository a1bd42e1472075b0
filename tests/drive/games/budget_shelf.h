// A shopper's own arithmetic: what the goods cost and which to buy, from nothing but what the shelf shows.
#pragma once

#include <bit>
#include <climits>
#include <cmath>

#include "games/shopping/budget/budget_tables.h"

// In cents, of a price such as "$12.50" with that many percent more.
inline int CostOf(const std::string& priceText, int percent = 0) {
  return static_cast<int>(std::lround(std::stod(priceText.substr(1)) * (100 + percent)));
}

// The shelf positions of the first choice that answers the question, or of the first that does not. Empty when there is
// none.
inline std::vector<int> FindChoice(const std::vector<int>& costs, BudgetShopper::QuestionMode mode, int asked,
                                   int wallet, bool winning = true) {
  using enum BudgetShopper::QuestionMode;
  const int sign = mode == CHEAPEST ? -1 : 1;
  for (unsigned set = 0; set < 1u << costs.size(); ++set) {
    if (std::popcount(set) != asked) continue;
    std::vector<int> chosen;
    int total = 0, worstChosen = INT_MAX, bestLeft = INT_MIN;
    for (int i = 0; i < std::ssize(costs); ++i) {
      if (set >> i & 1) {
        chosen.push_back(i);
        total += costs[i];
        worstChosen = std::min(worstChosen, sign * costs[i]);
      } else {
        bestLeft = std::max(bestLeft, sign * costs[i]);
      }
    }
    if ((mode == EXACT_AMOUNT ? total == wallet : worstChosen > bestLeft) == winning) return chosen;
  }
  return {};
}

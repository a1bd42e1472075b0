// How a round of the budget game is drawn: its goods, their prices and labels, and its answer. Every round can be won
// from what the shelf shows.
#pragma once

#include "engine/core/random.h"
#include "games/shopping/budget/budget_tables.h"

namespace BudgetShopper {

using Cents = int;
inline constexpr Cents DOLLAR = 100;

// "$12", or "$12.50" when there are cents.
std::string PriceText(Cents amount);
// Always with the cents: "$12.00".
std::string ExactPriceText(Cents amount);

struct Good {
  // With the tax or the discount.
  Cents Value() const { return price + price * percent / 100; }

  // Its line in the shop's table.
  int item = 0;
  // As shown on the shelf.
  Cents price = 0;
  // What its label says: a tax above 0, a discount below. 0 is no label.
  int percent = 0;
};

struct Round {
  QuestionMode mode = QuestionMode::EXACT_AMOUNT;
  // How many goods the question asks for.
  int itemSize = 0;
  // Sets the prices in every kind of round, though only an exact amount shows it.
  Cents wallet = 0;
  // By shelf position.
  std::vector<Good> goods;
  // The positions of a winning choice. An exact amount may have others too.
  std::vector<int> correctItems;
};

// `onSale` holds the items to choose from, at least as many as the row puts on the shelf.
Round DrawRound(const BudgetShopperRoundRow& row, int walletDollars, const std::vector<int>& onSale, Random& random);

// The steps of `DrawRound`. Whole-dollar prices in those ratios that add up to the wallet, the largest share last.
std::vector<float> SharePrices(std::vector<float> ratios, float wallet);
// A whole-dollar price near those used and unlike them all. It sorts the list, which must not be empty.
float GenerateRandomPrice(std::vector<float>& usedValues, float wallet, Random& random);
// The good with that label, and with a price in tens that makes the sum an easy one.
Good WithLabel(Good good, int percent);

// Each rounds the values, halves to even, and lets the last make the sum `totalSum` again.
std::vector<float> RoundToInt(std::vector<float> values, float totalSum);
std::vector<float> RoundToTenths(std::vector<float> values, float totalSum);
std::vector<float> RoundToQuarter(std::vector<float> values, float totalSum);

}  // namespace BudgetShopper

// The budget game's tables: three rounds for each level (`assets/levels/budget.csv`) and each shop's goods.
#pragma once

#include "training/session/level_table.h"

namespace BudgetShopper {

inline constexpr int ROUNDS = 3;
// The goods that the shelf holds.
inline constexpr int MAX_ITEMSIZE = 12;
// In percent. A round draws from the first few, so the easy ones come first.
inline constexpr std::array discountRate{50, 25, 20, 10, 30, 40, 60}, taxRate{25, 10, 15, 12, 7, 5, 3};

enum class QuestionMode { EXACT_AMOUNT, MOST_EXPENSIVE, CHEAPEST };

struct BudgetShopperRoundRow {
  // On the shelf, and asked for.
  int numGoods, itemSize;
  QuestionMode questionMode;
  // How many goods get a label, and how many of the rates it may have.
  int numTaxOrDiscounted, taxOrDiscountedRate;
  // Those of a level's first row hold for the whole level.
  int incrementPoints, passingGameScorePercentage;
  float gameplayAttentionThreshold;
};

using Levels = LevelTable<BudgetShopperRoundRow>;

Result<Levels> ReadLevels(const Result<TextTable>& table);

struct ItemData {
  std::string sprite;
  // Degrees.
  float zRotation;
  // What it would cost in a real shop. A round makes its own prices.
  float minPrice, maxPrice;
  // Says at which levels it is on sale.
  int category;
};

// A shop's table has no column names. A line is "picture,least price,highest price,category", and the picture may be
// followed by " tilt " and an angle. At every level the shop must have enough on sale to fill the shelf.
Result<std::vector<ItemData>> ReadItemData(std::string_view file, std::string_view csv);
// `assets/levels/budget_<shop>.csv`.
Result<std::vector<ItemData>> LoadItemData(std::string_view shop);

// The indices of the goods that are on sale at that level.
std::vector<int> ItemsOnSale(const std::vector<ItemData>& items, int level);

}  // namespace BudgetShopper

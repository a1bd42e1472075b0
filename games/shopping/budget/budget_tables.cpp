/*
 * Reads the budget game's level table and the goods of a shop, and refuses a table that could not
 * fill the shelf. Faults are gathered on the row being read and come back as a failed Result that
 * names the file and row. ItemsOnSale serves both the check at loading and the choice of goods for
 * a level, so the two follow the same rule.
 */
#include "games/shopping/budget/budget_tables.h"

#include "engine/core/assets.h"
#include "foundation/util/csv_handler.h"
#include "platform/strings.h"

namespace BudgetShopper {
namespace {

constexpr std::string_view TILT = " tilt ";
constexpr float HIGHEST_PRICE = 9999;

// The ranges overlap: level 3 sells categories 1 and 2, and from level 9 on both 3 and 4 are sold.
// A category without a case, such as 0, is on sale at every level.
bool SuitsLevel(int category, int level) {
  switch (category) {
    case 1: return level <= 3;
    case 2: return level >= 3 && level <= 7;
    case 3: return level >= 8;
    case 4: return level >= 9;
    default: return true;
  }
}

ItemData ReadItem(TableRow& row) {
  const std::string name = row.Text("Picture");
  const size_t tilt = name.find(TILT);
  // "apple tilt 15" gives the picture "budget/apple" and an angle of 15. Without the separator the
  // whole name is the picture and the angle is 0.
  const std::optional<float> angle = tilt == std::string::npos ? 0 : ParseFloat(name.substr(tilt + TILT.size()));
  row.Require(angle.has_value(), "the tilt is not a number");
  return {.sprite = "budget/" + name.substr(0, tilt),
          .zRotation = angle.value_or(0),
          .minPrice = row.Float("MinPrice", 0, HIGHEST_PRICE),
          .maxPrice = row.Float("MaxPrice", 0, HIGHEST_PRICE),
          .category = row.Int("Category", 0, 99)};
}

}  // namespace

Result<Levels> ReadLevels(const Result<TextTable>& table) {
  return ReadLevelTable(table, ROUNDS, [](TableRow& row) {
    // The limit on Rates is the length of taxRate. It also suits discountRate, which is just as
    // long, so keep the two equal.
    const BudgetShopperRoundRow round{
        .numGoods = row.Int("Goods", 1, MAX_ITEMSIZE),
        .itemSize = row.Int("Asked", 1, MAX_ITEMSIZE),
        .questionMode = QuestionMode{row.Int("Question", 0, static_cast<int>(QuestionMode::CHEAPEST))},
        .numTaxOrDiscounted = row.Int("Labels", 0, MAX_ITEMSIZE),
        .taxOrDiscountedRate = row.Int("Rates", 0, std::ssize(taxRate)),
        .incrementPoints = row.Int("Points", 1, 1000),
        .passingGameScorePercentage = row.Int("PassPercent", 0, 100),
        .gameplayAttentionThreshold = row.Float("Attention", 0, 1)};
    row.Require(round.itemSize <= round.numGoods, "more goods are asked for than are on the shelf");
    return round;
  });
}

Result<std::vector<ItemData>> ReadItemData(std::string_view file, std::string_view csv) {
  // These names stand in for the missing heading and must keep the order of the cells.
  const std::vector<std::string> columns{"Picture", "MinPrice", "MaxPrice", "Category"};
  std::vector<ItemData> items;
  for (const CsvRow& cells : CSVHandler::CsvToStringArr2D(Trim(DecodeToUtf8(csv)), 0, ',')) {
    TableRow row(columns, cells, static_cast<int>(items.size()));
    // The cell count is checked before ReadItem, which looks its cells up by column and so needs
    // them all to be there.
    row.Require(cells.size() >= columns.size(), fmt::format("it has {} cells, not {}", cells.size(), columns.size()));
    if (!row.FirstFault()) items.push_back(ReadItem(row));
    if (row.FirstFault()) return Fail("{}, row {}: {}", file, row.index + 1, *row.FirstFault());
  }
  // Runs once all rows are in, since only the whole table shows whether each level has its 12
  // goods. The row reported is the last one.
  for (int level = 1; level <= MAX_LEVEL; ++level)
    if (const size_t count = ItemsOnSale(items, level).size(); count < MAX_ITEMSIZE)
      return Fail("{}, row {}: the table ends with {} goods for level {}, and needs {}", file, items.size(), count,
                  level, MAX_ITEMSIZE);
  return items;
}

Result<std::vector<ItemData>> LoadItemData(std::string_view shop) {
  const std::string file = fmt::format("levels/budget_{}.csv", shop);
  const Result<std::string> csv = ReadTextAsset(file);
  if (!csv) return Fail("{} cannot be read", file);
  return ReadItemData(file, *csv);
}

// The result points into `items` by index, so it holds only while that vector keeps its order.
std::vector<int> ItemsOnSale(const std::vector<ItemData>& items, int level) {
  std::vector<int> onSale;
  for (int i = 0; i < std::ssize(items); ++i)
    if (SuitsLevel(items[i].category, level)) onSale.push_back(i);
  return onSale;
}

}  // namespace BudgetShopper

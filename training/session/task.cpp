/*
 * Binds a place to its category and level table at construction, then turns a level into the short
 * texts shown for it. A lookup clamps the level, derives a row from it and reads that row's cells.
 */
#include "training/session/task.h"

#include "training/session/duration_text.h"
#include "training/session/level_table.h"
#include "training/session/session_manager.h"

namespace {

constexpr int ROUNDS_PER_LEVEL = 3;

std::vector<std::string> Cells(const std::string& tableName, int row, std::initializer_list<int> columns) {
  const Result<TextTable> table = TextTable::Load(tableName);
  std::vector<std::string> cells;
  for (const int column : columns) {
    // A failed load is carried into every cell, so the result still has one entry per column,
    // which the front() call below relies on.
    const Result<std::string> cell = table ? table->CellAt(row, column) : Failure{table.error()};
    if (!cell) Log::Warning("{}", cell.error());
    cells.push_back(cell ? *cell : "--");
  }
  return cells;
}

}  // namespace

// levelSettings is computed from cognitiveCategory, so that member must stay declared before it.
Task::Task(LocationID location)
    : locationID(location),
      locationName(PlaceNameKey(location)),
      cognitiveCategory(CategoryOf(location)),
      levelSettings(LevelTableOf(cognitiveCategory)) {}

std::vector<std::string> Task::GetSignificantValues(int level) const {
  level = ClampLevel(level);
  const int row = level - 1;
  // Tables with a row per round start level 4 at row 9 (3 * 3); the others use row 3 directly.
  const int firstRound = row * ROUNDS_PER_LEVEL;
  switch (cognitiveCategory) {
    case Category::Working_Memory: return Cells(levelSettings, row, {3, 1});
    case Category::Delayed_Memory: return Cells(levelSettings, row, {1});
    case Category::Sustained_Attention:
      // The level plays no part here.
      return {FormatTime(SessionManager::instance->GetCHighestSustainedAttention(), false, true)};
    case Category::Quantitative_Reasoning:
      return {std::to_string(WalletOfLevel(level)), Cells(levelSettings, firstRound, {2}).front()};
    case Category::Spatial_Memory: return Cells(levelSettings, firstRound, {5});
    case Category::ShortTerm_Memory: return Cells(levelSettings, firstRound, {1, 2});
  }
  return {""};
}

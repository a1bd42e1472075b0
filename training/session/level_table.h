// The level tables of the games, `assets/levels/<game>.csv`: a line of column names, then the rows of level 1, level 2
// and so on. A game reads its whole table into plain structs as its scene starts, and so checks every cell at once:
//
//   Result<LevelTable<Level>> table = LoadLevelTable("dimsum", /*rowsPerLevel=*/1, [](TableRow& row) {
//     const Level level{.dishes = row.Int("Dishes", 1, 40), .hidden = row.Int("Hidden", 1, 4)};
//     row.Require(level.hidden < level.dishes, "more dishes are hidden than served");
//     return level;
//   });
//
// A failure reads "levels/dimsum.csv, row 4: Hidden is 9, not a whole number from 1 to 4". Rows are numbered as the
// file's lines are, so the column names are row 1.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/result.h"

inline constexpr int MAX_LEVEL = 10;

constexpr int ClampLevel(int level) { return std::clamp(level, 1, MAX_LEVEL); }

// One row being read. A cell that is missing or outside its limits gives the lower limit, so a reader runs on without
// testing each value; the row remembers its first fault.
class TableRow {
 public:
  TableRow(const std::vector<std::string>& columns, const std::vector<std::string>& cells, int index)
      : index(index), columns(columns), cells(cells) {}

  // Both limits are allowed.
  int Int(std::string_view column, int min, int max);
  float Float(std::string_view column, float min, float max);
  // "True" or "False", in any letter case.
  bool Bool(std::string_view column);
  // Must not be empty.
  std::string Text(std::string_view column);
  // For a rule over several cells. `fault` says what is wrong when it does not hold.
  void Require(bool holds, std::string_view fault);

  const std::optional<std::string>& FirstFault() const { return firstFault; }

  // From 0, the column names not counted.
  const int index;

 private:
  std::string Cell(std::string_view column);

  const std::vector<std::string>& columns;
  const std::vector<std::string>& cells;
  std::optional<std::string> firstFault;
};

// A table as text. Every row has a cell for each column, and cells are trimmed.
class TextTable {
 public:
  // `assets/levels/<name>.csv`.
  static Result<TextTable> Load(std::string_view name);
  // `file` is what a failure calls the table.
  static Result<TextTable> Parse(std::string file, std::string_view csv);

  // Turns each row into what `readRow(TableRow&)` returns, and fails on the first row with a fault.
  template <class ReadRow, class Row = std::invoke_result_t<ReadRow&, TableRow&>>
  Result<std::vector<Row>> ReadRows(ReadRow readRow) const {
    std::vector<Row> read;
    for (int index = 0; index < RowCount(); ++index) {
      TableRow row(columns, rows[index], index);
      read.push_back(readRow(row));
      if (row.FirstFault()) return FaultAt(index, *row.FirstFault());
    }
    return read;
  }

  int RowCount() const { return static_cast<int>(rows.size()); }
  // Fails at the first row that is missing or one too many.
  Status ExpectRows(int count) const;
  // By place, both counted from 0.
  Result<std::string> CellAt(int row, int column) const;

 private:
  Failure FaultAt(int index, std::string_view fault) const;

  std::string file;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// The checked rows of all ten levels.
template <class Row>
struct LevelTable {
  // Levels count from 1 and are held to those there are; rounds count from 0.
  const Row& At(int level, int round = 0) const { return rows.at((ClampLevel(level) - 1) * rowsPerLevel + round); }

  std::vector<Row> rows;
  int rowsPerLevel = 1;
};

template <class ReadRow, class Row = std::invoke_result_t<ReadRow&, TableRow&>>
Result<LevelTable<Row>> ReadLevelTable(const Result<TextTable>& text, int rowsPerLevel, ReadRow readRow) {
  if (!text) return Failure{text.error()};
  if (const Status whole = text->ExpectRows(MAX_LEVEL * rowsPerLevel); !whole) return Failure{whole.error()};
  Result<std::vector<Row>> rows = text->ReadRows(readRow);
  if (!rows) return Failure{rows.error()};
  return LevelTable<Row>{std::move(*rows), rowsPerLevel};
}

template <class ReadRow>
auto LoadLevelTable(std::string_view game, int rowsPerLevel, ReadRow readRow) {
  return ReadLevelTable(TextTable::Load(game), rowsPerLevel, readRow);
}

// A table without levels, such as a game's goods or weights: any number of rows but none.
template <class ReadRow, class Row = std::invoke_result_t<ReadRow&, TableRow&>>
Result<std::vector<Row>> LoadTable(std::string_view name, ReadRow readRow) {
  const Result<TextTable> text = TextTable::Load(name);
  if (!text) return Failure{text.error()};
  return text->ReadRows(readRow);
}

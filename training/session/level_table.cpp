/*
 * Turns CSV text into checked rows. TextTable::Parse makes sure that every row has as many cells
 * as there are columns, and TableRow relies on this when it looks up a cell by column name. Faults
 * in cells do not stop a reader: Require keeps them until ReadRows asks, and FaultAt adds the file
 * and row.
 */
#include "training/session/level_table.h"

#include "engine/core/assets.h"
#include "foundation/util/csv_handler.h"
#include "platform/strings.h"

namespace {

// The line of the file that holds the row at index 0.
constexpr int FIRST_ROW_LINE = 2;

std::string Shown(const std::string& cell) { return cell.empty() ? "empty" : cell; }

}  // namespace

// Finds the cell by its column's position, the first one if a name occurs twice. A missing column
// gives an empty cell; the caller then finds fault with that as well, but the first fault stands.
std::string TableRow::Cell(std::string_view column) {
  const auto found = std::ranges::find(columns, column);
  if (found != columns.end()) return cells[found - columns.begin()];
  Require(false, fmt::format("there is no column {}", column));
  return {};
}

int TableRow::Int(std::string_view column, int min, int max) {
  const std::string cell = Cell(column);
  if (const auto value = ParseInt(cell); value && *value >= min && *value <= max) return *value;
  Require(false, fmt::format("{} is {}, not a whole number from {} to {}", column, Shown(cell), min, max));
  return min;
}

float TableRow::Float(std::string_view column, float min, float max) {
  const std::string cell = Cell(column);
  // A NaN fails both comparisons and so counts as a fault.
  if (const auto value = ParseFloat(cell); value && *value >= min && *value <= max) return *value;
  Require(false, fmt::format("{} is {}, not a number from {} to {}", column, Shown(cell), min, max));
  return min;
}

bool TableRow::Bool(std::string_view column) {
  const std::string cell = Cell(column);
  const std::string word = ToLower(cell);
  Require(word == "true" || word == "false", fmt::format("{} is {}, not True or False", column, Shown(cell)));
  return word == "true";
}

std::string TableRow::Text(std::string_view column) {
  std::string cell = Cell(column);
  Require(!cell.empty(), fmt::format("{} is empty", column));
  return cell;
}

void TableRow::Require(bool holds, std::string_view fault) {
  // Later faults often follow from the first, so they are dropped.
  if (!holds && !firstFault) firstFault = fault;
}

Result<TextTable> TextTable::Load(std::string_view name) {
  const std::string file = fmt::format("levels/{}.csv", name);
  const Result<std::string> csv = ReadTextAsset(file);
  if (!csv) return Fail("{} cannot be read", file);
  return Parse(file, *csv);
}

Result<TextTable> TextTable::Parse(std::string file, std::string_view csv) {
  TextTable table;
  table.file = std::move(file);
  // Trimmed as a whole before the split, so that line breaks at the end of the file are gone by
  // then.
  CsvRows lines = CSVHandler::CsvToStringArr2D(Trim(DecodeToUtf8(csv)), 0, ',');
  for (CsvRow& line : lines)
    for (std::string& cell : line) cell = Trim(cell);
  table.columns = lines.front();
  table.rows.assign(lines.begin() + 1, lines.end());

  if (table.rows.empty()) return table.FaultAt(0, "the table has no rows");
  // Without this check a short row would let TableRow::Cell read past its end.
  for (int index = 0; index < table.RowCount(); ++index)
    if (const size_t cells = table.rows[index].size(); cells != table.columns.size())
      return table.FaultAt(index, fmt::format("it has {} cells for {} columns", cells, table.columns.size()));
  return table;
}

Status TextTable::ExpectRows(int count) const {
  if (RowCount() == count) return {};
  // The smaller count is the index of the first row at odds. With 10 wanted, 8 rows give index 8,
  // the first missing one, and 12 give index 10, the first extra one.
  return FaultAt(std::min(RowCount(), count),
                 fmt::format("the table has {} rows of values, not {}", RowCount(), count));
}

Result<std::string> TextTable::CellAt(int row, int column) const {
  if (row < 0 || row >= RowCount()) return FaultAt(row, "there is no such row");
  if (column < 0 || column >= std::ssize(columns)) return FaultAt(row, fmt::format("there is no cell {}", column + 1));
  return rows[row][column];
}

Failure TextTable::FaultAt(int index, std::string_view fault) const {
  // Index 0 is reported as row 2, because the column names take the first line.
  return Fail("{}, row {}: {}", file, index + FIRST_ROW_LINE, fault);
}

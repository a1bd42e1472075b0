/*
 * Turns delimited text into rows of string fields and back, and reads and writes such text on
 * disk. Both parsers go through ReadRows, which cuts the text at '\n', skips the top lines and
 * hands each remaining line to the caller's splitter. Read and write errors go back to the caller
 * as a failed Result.
 */
#include "foundation/util/csv_handler.h"

#include "platform/strings.h"

namespace CSVHandler {
namespace {

template <class SplitLine>
CsvRows ReadRows(std::string_view csv, int topLinesToExclude, SplitLine splitLine) {
  const std::vector<std::string> lines = Split(csv, '\n');
  CsvRows rows;
  for (size_t i = topLinesToExclude; i < lines.size(); ++i) rows.push_back(splitLine(lines[i]));
  return rows;
}

}  // namespace

CsvRows CsvToStringArr2D(std::string_view csv, int topLinesToExclude, char separator) {
  return ReadRows(csv, topLinesToExclude, [&](const std::string& line) { return Split(line, separator); });
}

CsvRows CsvToStringArr2D(std::string_view csv, int topLinesToExclude, const Pattern& csvSplitRegexPattern,
                         char significantChar1, char significantChar2) {
  // Curly quotes take several bytes in UTF-8, so the single-char trimming below could not match
  // them.
  const std::string straightened = ReplaceAll(ReplaceAll(std::string(csv), "“", "\""), "”", "\"");
  return ReadRows(straightened, topLinesToExclude, [&](const std::string& line) {
    CsvRow row = csvSplitRegexPattern.FindAll(line);
    for (std::string& field : row) {
      // With ',' and '"', the match `,"a b"` becomes `"a b"`, then `a b"`, then `a b`. A field
      // made up of the trimmed character alone ends up empty.
      field.erase(0, field.find_first_not_of(significantChar1));
      field.erase(0, field.find_first_not_of(significantChar2));
      field.erase(field.find_last_not_of(significantChar2) + 1);
      field = ReplaceAll(std::move(field), "<space>", "    ");
    }
    return row;
  });
}

Result<Path> WriteCsv(std::string_view content, const Path& directory, const std::string& filename) {
  Path path = directory / (Contains(filename, ".csv") ? filename : filename + ".csv");
  if (const Status written = WriteFileAtomically(path, content); !written) return Failure{written.error()};
  return path;
}

Result<std::string> ReadCsvContentAsBytes(const Path& filename) {
  Result<std::string> bytes = ReadFile(filename);
  if (!bytes) return bytes;
  return DecodeToUtf8(*bytes);
}

std::string StringArr2DToString(const CsvRows& rows, std::string_view header) {
  std::vector<std::string> lines;
  if (!header.empty()) lines.emplace_back(header);
  // Cells are joined with nothing between them.
  for (const CsvRow& row : rows) lines.push_back(Join(row, ""));
  return Join(lines, "\n");
}

}  // namespace CSVHandler

// The two readers that every text table, level table and option list goes through, and a writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/pattern.h"
#include "platform/storage/files.h"

using CsvRow = std::vector<std::string>;
using CsvRows = std::vector<CsvRow>;

namespace CSVHandler {

// No quoting and no trimming. Every line is a row: a text that ends in a line break ends in a row of one empty field.
CsvRows CsvToStringArr2D(std::string_view csv, int topLinesToExclude, char separator);
// A field is a match of the pattern, less its leading `significantChar1` and its outer `significantChar2`. Curly
// quotes are read as straight ones, and "<space>" as four blanks.
CsvRows CsvToStringArr2D(std::string_view csv, int topLinesToExclude, const Pattern& csvSplitRegexPattern,
                         char significantChar1, char significantChar2);

// Adds ".csv" to a name that holds none, and gives the path written.
Result<Path> WriteCsv(std::string_view content, const Path& directory, const std::string& filename);
// The file's text as UTF-8, whichever encoding its byte-order mark names.
Result<std::string> ReadCsvContentAsBytes(const Path& filename);
std::string StringArr2DToString(const CsvRows& rows, std::string_view header);

}  // namespace CSVHandler

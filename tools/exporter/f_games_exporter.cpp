/*
 * Builds CSV text from the lists its owner has filled in and writes it out whole. Each export
 * first puts its own file name into the shared path, then collects its lines and hands them to
 * ExportToCSV, so the path afterwards names the file just written.
 */
#include "tools/exporter/f_games_exporter.h"

#include "platform/log.h"
#include "platform/strings.h"

namespace {

// A comma would begin another column.
std::string Cell(const std::string& text) {
  // Quotes inside a quoted cell are doubled: 5" plate, blue becomes "5"" plate, blue".
  return text.find_first_of(",\"\n") == std::string::npos ? text : '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

std::string NameLine(const std::string& name) {
  // "Spring Onion" has the key Spring_Onion, with a dash in the CN column.
  return fmt::format("{},{}, - \n", Cell(ReplaceAll(name, " ", "_")), Cell(name));
}

}  // namespace

Status FGamesExporter::ExportItemInfo() {
  filePath.replace_filename(prefix + "_Items.csv");
  std::string data = "KEY,EN\n";
  for (const WhosWhoItemInfo& item : ItemInfo)
    for (size_t n = 0; n < item.itemDescriptions.size(); ++n)
      data += fmt::format("{}_{:02}_Desc{},{}\n", prefix, item.itemID, n, Cell(item.itemDescriptions[n]));
  return ExportToCSV(data);
}

Status FGamesExporter::ExportWetMarketInfo() {
  filePath.replace_filename(prefix + "_ItemsTranslationFiles.csv");
  std::string data = "KEY,EN,CN\n";
  for (const WetMarketItemInfo& item : Wetmarket) data += NameLine(item.marketItemName);
  for (const std::string& topping : toppings) data += NameLine(topping);
  return ExportToCSV(data);
}

Status FGamesExporter::ExportToCSV(std::string_view data) const {
  // For text that is all white space the search gives npos, and npos + 1 wraps to 0, so nothing is
  // kept.
  const std::string trimmed(data.substr(0, data.find_last_not_of(" \t\r\n") + 1));
  const Status written = WriteFileAtomically(filePath, trimmed + "\n");
  if (written) Log::Info("Data exported to CSV: {}", filePath.string());
  return written;
}

// tamsel-export: writes the tables of text keys for translators.
#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "foundation/text/text_manager.h"
#include "foundation/util/csv_handler.h"
#include "platform/strings.h"
#include "tools/exporter/f_games_exporter.h"

namespace {

// The range shown for --place must agree with PLACES below, which is what the parser enforces.
constexpr const char* USAGE = "[--place 1-3] [--market FILE] [--toppings FILE] [--out DIR]";
constexpr int PLACES = 3;

// The lines of the file that the option names, and none without the option.
Result<std::vector<std::string>> ReadNames(const CommandLine& options, const std::string& option) {
  std::vector<std::string> names;
  if (!options.Has(option)) return names;
  const Result<std::string> text = CSVHandler::ReadCsvContentAsBytes(*options.Text(option));
  if (!text) return Failure{text.error()};
  // Lines that are blank once trimmed are skipped, so a final newline adds no nameless item.
  for (const std::string& line : Split(*text, '\n'))
    if (std::string name = Trim(line); !name.empty()) names.push_back(std::move(name));
  return names;
}

Status ExportMarket(FGamesExporter& exporter, const CommandLine& options) {
  const auto items = ReadNames(options, "--market"), toppings = ReadNames(options, "--toppings");
  // Either option may be missing, which leaves its list empty. If both files fail, the error of
  // the items is the one reported.
  if (!items || !toppings) return Failure{items ? toppings.error() : items.error()};
  for (const std::string& name : *items) exporter.Wetmarket.push_back({.marketItemName = name});
  exporter.toppings = *toppings;
  return exporter.ExportWetMarketInfo();
}

// The tables hold keys. An engine with no window turns them into English, as it does for the game.
Status ExportCharacters(FGamesExporter& exporter, WhosWhoItemInfo::FID place) {
  // The clock and the services are declared before the engine that uses them, so they are
  // destroyed after it.
  SystemClock clock;
  const std::unique_ptr<AndroidServices> android = DesktopServices();
  Engine engine({.clock = clock, .android = *android, .assetFolder = ShippedAssetFolder()});
  // The texts must be loaded before the descriptions are decoded below.
  engine.LoadScene("Texts", [](Node& root) {
    root.Add<TextManager>();
    root.Add<TextManager>(TextListObject::OfGame({"whos_who"}));
  });
  const auto characters = WhosWho::LoadCharacters(place);
  if (!characters) return Failure{characters.error()};
  exporter.ItemInfo = *characters;
  for (WhosWhoItemInfo& character : exporter.ItemInfo)
    for (std::string& description : character.itemDescriptions) description = WhosWho::DecodeDescription(description);
  return exporter.ExportItemInfo();
}

Status Export(std::span<char*> words) {
  const Result<CommandLine> options = CommandLine::Parse(words, USAGE);
  // A parse failure is passed on into place, so the one check below covers both, and options can
  // be used freely after it.
  const Result<int> place = options ? options->Number("--place", 1, 1, PLACES) : Failure{options.error()};
  if (!place) return Fail("{}\nusage: tamsel-export {}", place.error(), USAGE);

  // The prefix counts places from 1 but FID from 0: --place 2 gives "F2" and FID 1.
  FGamesExporter exporter{.prefix = fmt::format("F{}", *place)};
  // The file name is kept because the export replaces the last part of the path. With "out" alone
  // that would be the folder itself; with "out/data.csv" the result is "out/F1_Items.csv".
  if (const auto folder = options->Text("--out")) exporter.filePath = *folder / exporter.filePath.filename();
  // Either name list selects the market table; --place then affects only the prefix.
  const Status exported = options->Has("--market") || options->Has("--toppings")
                              ? ExportMarket(exporter, *options)
                              : ExportCharacters(exporter, WhosWhoItemInfo::FID{*place - 1});
  // Printed after the export, which sets the final file name.
  if (exported) fmt::print("{}\n", exporter.filePath.string());
  return exported;
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program's own name.
  const Status exported = Export({argv + 1, argv + argc});
  if (!exported) fmt::print(stderr, "tamsel-export: {}\n", exported.error());
  return exported ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Writes tables of text keys for translators: the descriptions of Who's Who, and the names of market items and
// toppings. The app reads none of them.
#pragma once

#include "games/attention/whos_who/whos_who_item_info.h"
#include "games/shopping/market_items/wet_market_item_info.h"
#include "platform/storage/files.h"

struct FGamesExporter {
  // "<prefix>_Items.csv".
  Status ExportItemInfo();
  // "<prefix>_ItemsTranslationFiles.csv".
  Status ExportWetMarketInfo();
  // To `filePath`, whose folder is made when it is missing.
  Status ExportToCSV(std::string_view data) const;

  std::string prefix = "F1";
  std::vector<WhosWhoItemInfo> ItemInfo;
  std::vector<WetMarketItemInfo> Wetmarket;
  std::vector<std::string> toppings;
  // Each export gives it its own file name.
  Path filePath = "Assets/ExportedData/data.csv";
};

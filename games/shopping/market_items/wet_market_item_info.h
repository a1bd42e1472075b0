// The description of a market item for the older set of tiles, which a scene may carry in the place of the shopping
// list's own.
#pragma once

#include <string>
#include <vector>

struct WetMarketItemInfo {
  int marketItemID = 0;
  // A text key.
  std::string marketItemName;
  std::string marketItemSprite;
  // Degrees.
  float marketItemRotation = 0;
  // Taken off the picture's size.
  float widthReduce = 0, heightReduce = 0, buyingMarketItemDisplayReduce = 0;
  bool isBought = false;
  int listOrder = 0;
  bool hasAlternateImage = false;
  std::string AlternateImage;
  std::vector<std::string> toppingPool;
  std::string assignedTopping;
};

// What a game may change of an item without touching its description, which must outlive it.
struct WetMarketInfoData {
  explicit WetMarketInfoData(const WetMarketItemInfo& info)
      : listOrder(info.listOrder),
        ItemInfoSO(&info),
        assignedTopping(info.assignedTopping),
        marketItemID(info.marketItemID),
        toppingPool(info.toppingPool) {}

  bool isBought = false;
  int listOrder;
  const WetMarketItemInfo* ItemInfoSO;
  std::string assignedTopping;
  int marketItemID;
  std::vector<std::string> toppingPool;
};

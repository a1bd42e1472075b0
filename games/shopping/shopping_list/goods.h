// What the three stalls sell, how each good looks (`assets/levels/shopping_list_goods.csv`), and the draws that make a
// shopping list and fill the stall.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "platform/result.h"

namespace BGame {

// clang-format off
enum class ItemID {
  B1_Apple = 1, B1_Banana, B1_Beef, B1_Broccoli, B1_CaiXin, B1_Chicken, B1_Grape, B1_Grouper, B1_Lemon, B1_LongBeans,
  B1_Mangosteen, B1_Mutton, B1_Papaya, B1_Pomfret, B1_Salmon, B1_StarFruit, B1_Watermelon, B1_Crab, B1_Prawn,
  B1_Oyster, B1_Lobster,
  B2_BlueSlippers = 50, B2_Shirt, B2_BlueShoes, B2_BlueJeans, B2_GreenShirt, B2_GreenSlippers, B2_BlueButtonUp,
  B2_GreyCap, B2_BrownLongSkirt, B2_RedLongSkirt, B2_PurpleButtonUp, B2_RedShirt, B2_RedShoes, B2_RedSocks,
  B2_RedDress, B2_RedShortSkirt, B2_GreenShortSkirt, B2_Singlet, B2_StrawHat, B2_YellowCap, B2_YellowSocks,
  B2_YellowJeans, B2_YellowSinglet, B2_YellowShorts, B2_BrownShorts,
  B3_ChocolateIceCream = 100, B3_CornIceCream, B3_MintIceCream, B3_StrawberryIceCream, B3_VanillaIceCream,
  B3_TaroIceCream,
  B3_BlueberryCream = 150, B3_CustardCream, B3_ChocolateSauce, B3_HoneySauce, B3_ChocolateChips, B3_MMs, B3_Nuts,
  B3_RainbowSprinkles, B3_StrawberrySauce,
};
// clang-format on

// The goods on offer at once, and the ice creams made for one play.
inline constexpr int BUY_BUTTON_COUNT = 15;

struct ItemSetup {
  ItemID itemID{};
  // The text key of its name.
  std::string name;
  std::string sprite;
  // In degrees.
  float spriteRotation = 0;
  // Taken off the icon's size. A topping's `heightReduce` is added instead.
  float widthReduce = 0, heightReduce = 0;
  bool hasAlternateImage = false;
  std::string altIcon;
};

struct MarketItemSO {
  ItemID GetID() const { return IconConfig.itemID; }
  const ItemSetup& GetConfig() const { return IconConfig; }
  const std::string& GetIconSprite(bool isAlt) const {
    return isAlt && IconConfig.hasAlternateImage ? IconConfig.altIcon : IconConfig.sprite;
  }

  ItemSetup IconConfig;
};

// An ice cream: a flavour and a topping.
struct ItemPair {
  bool operator==(const ItemPair&) const = default;

  ItemID Main{}, Topping{};
};

using Goods = std::vector<MarketItemSO>;

struct Catalogue {
  Goods food, clothes, flavours, toppings;
};

// Fails unless every stall has enough goods to fill its buttons.
Result<Catalogue> LoadCatalogue();

std::vector<ItemID> IdsOf(const Goods& goods);
// The id must be among the goods.
const ItemSetup& SetupOf(const Goods& goods, ItemID id);
// In the current language.
std::string IceCreamName(const ItemSetup& flavour, const ItemSetup& topping);

// That many different ice creams, or all there can be.
std::vector<ItemPair> DrawIceCreams(const std::vector<ItemID>& flavours, const std::vector<ItemID>& toppings, int count,
                                    Random& random);

// That many different goods, in the order drawn.
template <class Good>
std::vector<Good> DrawList(std::vector<Good> inventory, int count, Random& random) {
  std::vector<Good> list;
  while (std::ssize(list) < count && !inventory.empty()) {
    const auto drawn = inventory.begin() + random.Next(static_cast<int>(inventory.size()));
    list.push_back(*drawn);
    inventory.erase(drawn);
  }
  return list;
}

// The list's goods among enough others to fill the buttons, in random order.
template <class Good>
std::vector<Good> DrawOffer(std::vector<Good> inventory, const std::vector<Good>& list, size_t buttons,
                            Random& random) {
  std::erase_if(inventory, [&](const Good& good) { return std::ranges::count(list, good) > 0; });
  random.Shuffle(inventory);
  inventory.resize(buttons - list.size());
  inventory.insert(inventory.end(), list.begin(), list.end());
  random.Shuffle(inventory);
  return inventory;
}

}  // namespace BGame

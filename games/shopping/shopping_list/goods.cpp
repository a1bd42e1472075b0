/*
 * Reads the table of goods into one catalogue, sorted by ranges of ids, and refuses it if a stall
 * could not fill its buttons. The other functions work on lists taken from that catalogue: they
 * look up a good's setup, put together an ice cream's name and draw different ice creams. They
 * rely on each id standing once, which the loading has checked.
 */
#include "games/shopping/shopping_list/goods.h"

#include <set>

#include "foundation/text/text_manager.h"
#include "training/session/level_table.h"

namespace BGame {
namespace {

constexpr std::string_view GOODS_TABLE = "shopping_list_goods";
constexpr const char* PICTURE_FOLDER = "shopping_list/";
constexpr std::string_view NO_PICTURE = "-";
constexpr float MAX_ROTATION = 180, MAX_REDUCTION = 80;

struct Group {
  ItemID first, last;
  Goods Catalogue::* goods;
};

// Both ends belong to a range, and the ids between two ranges belong to none: food ends at 21 and
// clothes begin at 50, so 30 has no group. A good added to the enum must fall inside a range here,
// or its row is refused.
constexpr Group GROUPS[] = {
    {ItemID::B1_Apple, ItemID::B1_Lobster, &Catalogue::food},
    {ItemID::B2_BlueSlippers, ItemID::B2_BrownShorts, &Catalogue::clothes},
    {ItemID::B3_ChocolateIceCream, ItemID::B3_TaroIceCream, &Catalogue::flavours},
    {ItemID::B3_BlueberryCream, ItemID::B3_StrawberrySauce, &Catalogue::toppings},
};

const Group* GroupOf(ItemID id) {
  const Group* group = std::ranges::find_if(GROUPS, [id](const Group& g) { return id >= g.first && id <= g.last; });
  return group == std::end(GROUPS) ? nullptr : group;
}

ItemSetup ReadGood(TableRow& row) {
  const std::string alternate = row.Text("AlternatePicture");
  const bool hasAlternate = alternate != NO_PICTURE;
  return {.itemID = static_cast<ItemID>(row.Int("Id", 1, static_cast<int>(ItemID::B3_StrawberrySauce))),
          .name = row.Text("Name"),
          .sprite = PICTURE_FOLDER + row.Text("Picture"),
          .spriteRotation = row.Float("Rotation", -MAX_ROTATION, MAX_ROTATION),
          .widthReduce = row.Float("WidthReduce", -MAX_REDUCTION, MAX_REDUCTION),
          .heightReduce = row.Float("HeightReduce", -MAX_REDUCTION, MAX_REDUCTION),
          .hasAlternateImage = hasAlternate,
          .altIcon = hasAlternate ? PICTURE_FOLDER + alternate : ""};
}

}  // namespace

Result<Catalogue> LoadCatalogue() {
  std::set<ItemID> seen;
  const auto setups = LoadTable(GOODS_TABLE, [&](TableRow& row) {
    const ItemSetup setup = ReadGood(row);
    // `ReadGood` checks only the outer limits, 1 to 158, so an id in a gap between two groups gets
    // this far.
    row.Require(GroupOf(setup.itemID), "no good has that Id");
    row.Require(seen.insert(setup.itemID).second, "that Id stands twice");
    return setup;
  });
  if (!setups) return Failure{setups.error()};

  Catalogue catalogue;
  // `GroupOf` may give null, but the ids here have passed the check above, so its result is used
  // directly.
  for (const ItemSetup& setup : *setups) (catalogue.*GroupOf(setup.itemID)->goods).push_back({setup});
  const size_t iceCreams = catalogue.flavours.size() * catalogue.toppings.size();
  // Ice creams are counted as pairs: 3 flavours and 5 toppings make 15, just enough for the
  // buttons.
  if (std::min({catalogue.food.size(), catalogue.clothes.size(), iceCreams}) < BUY_BUTTON_COUNT)
    return Fail("levels/{}.csv: a stall has fewer than {} goods", GOODS_TABLE, BUY_BUTTON_COUNT);
  return catalogue;
}

std::vector<ItemID> IdsOf(const Goods& goods) {
  std::vector<ItemID> ids;
  for (const MarketItemSO& good : goods) ids.push_back(good.GetID());
  return ids;
}

// The reference points into `goods` and is good only as long as that list is neither changed nor
// destroyed.
const ItemSetup& SetupOf(const Goods& goods, ItemID id) {
  const auto good = std::ranges::find(goods, id, &MarketItemSO::GetID);
  if (good == goods.end()) Panic("The stall does not sell that good.");
  return good->GetConfig();
}

std::string IceCreamName(const ItemSetup& flavour, const ItemSetup& topping) {
  std::string name;
  // `@` stands for the flavour and `#` for the topping, so each language can put them in its own
  // order.
  for (const char letter : Localized("IceCreamWithTopping")) {
    if (letter == '@' || letter == '#') {
      name += Localized(letter == '@' ? flavour.name : topping.name);
    } else {
      name += letter;
    }
  }
  return name;
}

std::vector<ItemPair> DrawIceCreams(const std::vector<ItemID>& flavours, const std::vector<ItemID>& toppings, int count,
                                    Random& random) {
  std::vector<ItemPair> made;
  // The cap lets the loop end when fewer pairs exist than are asked for: 2 flavours and 3 toppings
  // give 6, even for a count of 15. Neither list may repeat an id, or the cap would be higher than
  // the number of different pairs. A flavour whose toppings are used up adds nothing, and another
  // is drawn.
  while (made.size() < std::min<size_t>(count, flavours.size() * toppings.size())) {
    const ItemID flavour = random.Pick(flavours);
    std::vector<ItemID> unused = toppings;
    std::erase_if(unused, [&](ItemID topping) { return std::ranges::count(made, ItemPair{flavour, topping}) > 0; });
    if (!unused.empty()) made.push_back({flavour, random.Pick(unused)});
  }
  return made;
}

}  // namespace BGame

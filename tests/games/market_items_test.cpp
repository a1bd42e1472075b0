/*
 * Checks the market's item tile and the exporter of its texts. The tile is built alone on a stage
 * from plain widgets, without a game around it. Its tests follow it from typing the name to
 * showing the picture and topping, and through a reset halfway. The exporter test writes into a
 * temporary folder and compares whole files.
 */
#include <gmock/gmock.h>

#include "foundation/kit/kit.h"
#include "foundation/text/text_manager.h"
#include "games/shopping/market_items/market_item_properties.h"
#include "games/shopping/market_items/toppings_assign.h"
#include "tests/drive/driver.h"
#include "tools/exporter/f_games_exporter.h"

namespace {

class MarketTile : public testing::Test {
 protected:
  MarketTile() {
    driver.ShowAlone([this](Node& root) {
      root.AddChild("Texts").Add<TextManager>(TextListObject::OfGame({"shopping_list"}));
      Node& node = kit::Stage(root).AddChild("Tile", Rect::Sized(300, 300));
      const auto topping = [&node](const char* key) { return &node.AddChild(key).Add<ToppingProperty>(key); };
      toppings = &node.Add<ToppingsAssign>(std::vector{topping("Nuts"), topping("Jelly")});
      picture = &kit::Picture(node, {});
      name = &kit::Plain(node);
      tile = &node.Add<MarketItemProperties>(
          MarketItemProperties::Widgets{*picture, kit::Panel(node, {}), node.AddChild("Check"), node.AddChild("Ex"),
                                        node.AddChild("Focus"), node.AddChild("Ripple"), *name, kit::Plain(node),
                                        kit::Plain(node)},
          MarketItemProperties::Look{{100, 100}, {60, 60}}, &info);
    });
  }

  // The tile is given this object's address, so it stands before the driver: members are destroyed
  // in reverse order, and the info outlives the tile. The last two numbers come off the 100 by 100
  // picture, giving 90 by 80, and 15 is its rotation.
  WetMarketItemInfo info{7, "Açaí", "budget/grapes", 15, 10, 20};
  Driver driver;
  MarketItemProperties* tile;
  ToppingsAssign* toppings;
  Image* picture;
  Label* name;
};

TEST_F(MarketTile, TypesItsNameAndThenShowsThePictureWithItsTopping) {
  // With a single candidate the random choice is certain. The topping comes before the display
  // name because the name includes it.
  toppings->AssignRandomToppings({"Jelly"});
  tile->AssignDisplayName();
  tile->StartTyping();
  driver.RunFor(0.15);
  // Typing must go by characters and not bytes, since the second letter takes two bytes in UTF-8
  // and would otherwise be cut in half.
  EXPECT_EQ(name->text, "Aç");
  EXPECT_FALSE(picture->IsEnabled() || driver.Sees("Jelly"));

  driver.RunFor(3);
  EXPECT_EQ(name->text, "Açaí with Jelly");
  EXPECT_TRUE(picture->IsEnabled() && driver.Sees("Jelly") && !driver.Sees("Nuts"));
  EXPECT_EQ(std::tuple(tile->itemID, picture->picture, picture->node().rect.size, picture->node().rect.rotation),
            std::tuple(7, "budget/grapes", Vec2(90, 80), 15));

  // The name is saved before the topping is removed, and it must stay "Jelly" when another topping
  // is shown.
  toppings->SaveOriginalToppingName();
  toppings->RemoveToppings();
  toppings->AssignSpecificTopping("Nuts");
  EXPECT_TRUE(driver.Sees("Nuts") && !driver.Sees("Jelly"));
  EXPECT_EQ(toppings->originalTopping, "Jelly");
}

TEST_F(MarketTile, ATouchActsOnceAndAResetEndsAllThatItWasDoing) {
  int touches = 0;
  tile->itemClickAction = [&touches] { ++touches; };
  tile->AssignDisplayName();
  tile->StartTyping();
  driver.Tap("Tile");
  // The reset comes in the middle of typing. The 3 seconds below would finish the name, as they do
  // in the test above, if the typing went on. The tap after the reset must not reach the action
  // either.
  tile->ResetItem();
  driver.Tap("Tile");
  driver.RunFor(3);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(name->text, "");
  EXPECT_FALSE(picture->IsEnabled() || driver.Sees("Check"));
}

TEST(Exporter, WritesAKeyForEachTextAndReportsAFileThatItCannotWrite) {
  const TempFolder folder;
  // The folder "new" does not exist yet, so the export has to create it. Item numbers are padded
  // to two digits in the keys, and a text with a comma is put in quotes.
  FGamesExporter exporter{.ItemInfo = {{.itemID = 3, .itemDescriptions = {"I like tea.", "Yes, I swim."}},
                                       {.itemID = 12, .itemDescriptions = {"I sing."}}},
                          .Wetmarket = {{.marketItemName = "Red Apple"}},
                          .toppings = {"Nuts"},
                          .filePath = folder.path() / "new/data.csv"};
  ASSERT_TRUE(exporter.ExportItemInfo() && exporter.ExportWetMarketInfo());
  EXPECT_EQ(*ReadFile(folder.path() / "new/F1_Items.csv"),
            "KEY,EN\nF1_03_Desc0,I like tea.\nF1_03_Desc1,\"Yes, I swim.\"\nF1_12_Desc0,I sing.\n");
  EXPECT_EQ(*ReadFile(folder.path() / "new/F1_ItemsTranslationFiles.csv"),
            "KEY,EN,CN\nRed_Apple,Red Apple, - \nNuts,Nuts, -\n");

  // The path now lies beneath new/data.csv, and the failed export must be reported by its return
  // value.
  exporter.filePath /= "data.csv";
  EXPECT_FALSE(exporter.ExportItemInfo());
}

}  // namespace

/*
 * Builds the scene for one shopping place. The location picks a row of PLACES, which supplies the
 * backdrop, the instruction pictures, the goods and their text key, so the places share the rest
 * of the construction. The money table and the stall go on one board, and the game object then
 * receives references to both, along with the buttons and the levels. Last, the answer buttons are
 * wired to the game.
 */
#include "games/shopping/shopping_list/shopping_list_scene.h"

#include "games/shopping/shopping_list/board/board_scene.h"
#include "games/shopping/shopping_list/board/stalls.h"
#include "games/shopping/shopping_list/board_kit.h"
#include "games/shopping/shopping_list/money/money_scene.h"
#include "games/shopping/shopping_list/shopping_list_activity.h"
#include "training/activity/activity_scene.h"

using namespace BGame;

namespace {

using Game = BrainTrainingActivity_BGame;

// In the place of the instruction line, which is never shown with it, so that it hides no answer or mark.
constexpr Vec2 BANNER_POSITION{-144, 234};

struct Place {
  const char* backdrop;
  // What the names of its own instruction pictures begin with.
  const char* howTo;
  const char* goodsKey;
  // A pointer to a member, so that this constant table can name a part of a catalogue that is
  // loaded only later.
  Goods Catalogue::* goods;
};

// Indexed by SetOf(location), so the rows must keep the order of the location sets.
constexpr Place PLACES[LOCATION_SET_COUNT] = {
    {"wet_market_backdrop", "", "ShoppingList_Food", &Catalogue::food},
    {"clothes_cart_backdrop", "clothes_", "ShoppingList_Clothes", &Catalogue::clothes},
    {"ice_cream_cart_backdrop", "ice_cream_", "ShoppingList_IceCreams", &Catalogue::flavours},
};

GameScene SceneOf(LocationID location, const Place& place) {
  // The prefix goes before the first and third pictures only: "ice_cream_" gives
  // "shopping_list/ice_cream_how_to_1", while the second picture is the same everywhere.
  return {.location = location,
          .backdrop = fmt::format("shopping_list/{}", place.backdrop),
          .texts = {"shopping_list"},
          .instructions = {{fmt::format("shopping_list/{}how_to_1", place.howTo), "ShoppingList_HowTo1"},
                           {"shopping_list/how_to_2", "ShoppingList_HowTo2"},
                           {fmt::format("shopping_list/{}how_to_3", place.howTo), "ShoppingList_HowTo3"}},
          .titleKey = "ShoppingList_Title",
          .bannerPosition = BANNER_POSITION};
}

GameBaseB& AddStall(Node& board, GameBaseB::Widgets widgets, const Place& place, const Catalogue& catalogue) {
  // The member pointer also decides the kind of stall: the row that names the flavours gets the
  // handler that takes toppings too.
  if (place.goods != &Catalogue::flavours)
    return board.Add<WetMarketHandler>(std::move(widgets), catalogue.*place.goods);
  return board.Add<IceCreamCartHandler>(std::move(widgets), catalogue.flavours, catalogue.toppings);
}

Label& AddTimeHint(Node& paper) {
  const Rect foot = Rect::At(anchor::BOTTOM, {0, 19}, {1200, 54});
  return kit::Caption(paper, "ShoppingList_RevealTime",
                      {.size = theme::CAPTION_SIZE * BOARD_SCALE, .rect = foot, .oneLine = true});
}

}  // namespace

void BuildShoppingListScene(Node& root, LocationID location) {
  // Both loads are checked before the activity frame is built, so a failure shows the broken-game
  // scene and not half a board.
  auto levels = LoadLevelTable(LevelTableOf(Category::Delayed_Memory), 1, ReadLevelRow);
  if (!levels) return BuildBrokenGameScene(root, levels.error());
  const Result<Catalogue> catalogue = LoadCatalogue();
  if (!catalogue) return BuildBrokenGameScene(root, catalogue.error());
  const Place& place = PLACES[SetOf(location)];
  const ActivityFrame frame = BuildActivityFrame(root, SceneOf(location, place));

  // The money table comes first because building the board needs its canvas.
  MoneyManager& money = BuildMoneyTable(frame.board);
  GameBaseB& stall =
      AddStall(frame.board, BuildBoard(frame.board, money.widgets.moneyManagerCanvas), place, *catalogue);
  Button& proceed = OnwardButton(frame.board, "ShoppingList_Remembered", "thumb_up");
  Button& done = OnwardButton(frame.board, "ShoppingList_DoneCounting", "check");
  done.node().Add<kit::PopIn>();

  auto& game =
      root.Add<Game>(frame.parts,
                     Game::Widgets{.game = stall,
                                   .moneyManager = money,
                                   .rememberShopping_TimeText = AddTimeHint(stall.widgets.ShoppingListParent.node()),
                                   .countMoneyProceed = proceed,
                                   .doneCountingBtn = done,
                                   .proceedTransition = Popping(proceed.node()),
                                   .itemClassfication = place.goodsKey,
                                   .rememberBannerMessage = "ShoppingList_Remember"},
                     std::move(*levels));
  // The handler holds a reference to its choice, so the elements of choices must not move in
  // memory while the buttons can be clicked.
  for (const AnswerButton& choice : money.widgets.choices)
    choice.button.OnClick(game, [&game, &choice] { game.CheckAnswerAmount(choice); });
}

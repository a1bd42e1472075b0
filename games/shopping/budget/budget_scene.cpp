/*
 * Builds the game's scene for one location. The tables are read first, and if either fails an
 * error scene takes the place of the game. Otherwise come the common frame, the pools of tiles and
 * receipt lines, and then the shelf, dot, receipt, question and foot. The game itself is added
 * last, because it is handed references to all of these. The pools' builders make blank pieces,
 * which ShopItem::Offer and ReceiptItem::List fill in later.
 */
#include "games/shopping/budget/budget_scene.h"

#include "devices/attention/attention_scene.h"
#include "foundation/kit/kit.h"
#include "games/shopping/budget/budget_activity.h"
#include "training/activity/activity_scene.h"
#include "training/activity/pause_behaviours.h"

using namespace BudgetShopper;

namespace {

using Game = BrainTrainingActivity_BudgetShopper;

// Each names its backdrop and its table of goods.
constexpr std::array SHOPS{"clothes_cart", "provision_shop", "fruit_stall"};
// Each page needs both a picture and a text with its number.
constexpr int INSTRUCTION_PAGES = 4;

// From the middle of the stage. All three backdrops have their shelf and their seller here.
constexpr Vec2 SHELF_CENTER{-154, -50}, SHELF_SIZE{900, 428};
// The side column reaches from 474 - 150 = 324 to 624. The question and the foot, 924 wide around
// -154, end at 308, which leaves a gap of 16.
constexpr float QUESTION_Y = 240, FOOT_Y = -346, SIDE_X = 474, SIDE_WIDTH = 300;
// A row of tiles stands on each plank.
constexpr float TILE_HEIGHT = 200, PLANK_GAP = 28;

constexpr Color RECEIPT_DARK = Color::Hex(0x111827), DOT_RED = Color::Hex(0xD9332B);

std::string Art(std::string_view name) { return fmt::format("budget/{}", name); }

// The word keeps clear of the arrow on the left and of the discount tag's notch on the right, and a long one shrinks
// further than a label usually may, as a tag's print does.
constexpr Insets TAG_WORDS{25, 12, 0, 3};
constexpr float TAG_TEXT_SIZE = 23, TAG_SMALLEST_TEXT = 14;

// Gives the words, whose parent must stay the tag's picture: an empty text hides the label by
// switching that parent off.
Label& AddTag(Node& tile, std::string_view picture) {
  Node& tag = kit::Picture(tile, Art(picture), Rect::At(anchor::TOP, {0, 6}, {148, 42})).node();
  Label& words = kit::Plain(
      tag, {}, {.size = TAG_TEXT_SIZE, .color = WHITE, .bold = true, .rect = Rect::Fill(TAG_WORDS), .oneLine = true});
  words.minSize = TAG_SMALLEST_TEXT;
  return words;
}

Node& BuildTile(Node& holder) {
  Button& button = kit::Tile(holder, "Good", {}, {}, {});
  Node& tile = button.node();
  Image& heat = kit::Panel(tile, {.radius = PanelStyle::ROUND}, Rect::Centered({0, -41}, {96, 4}));
  Image& picture = kit::Picture(tile, {}, Rect::Centered({0, 12}));
  Label& price = kit::Plain(
      tile, {}, {.size = 40, .bold = true, .rect = Rect::At(anchor::BOTTOM, {0, 5}, {124, 52}), .oneLine = true});
  // Both badges hang out over the tile's edge by 5, the basket to the left and the mark to the
  // right, so they can show together.
  const auto badgeAt = [](Vec2 side, float overhang) { return Rect::At(side, {overhang, -16}, {44, 44}); };
  price.minSize = theme::HEADING_SIZE;
  Node& basket = *kit::Badge(tile, "shopping_basket", theme::PRIMARY, badgeAt(anchor::LEFT, -5)).node().parent();
  // The two tags lie in the same place, which works because a good carries a discount or a tax but
  // not both.
  Label& discount = AddTag(tile, "discount_tag");
  Label& tax = AddTag(tile, "tax_tag");
  Label& mark = kit::Mark(tile, true, badgeAt(anchor::RIGHT, 5));
  // Added once the parts exist, since the component keeps references to them. The tile's own image
  // serves as the selection background, so its style changes with each selection and verdict.
  auto& item =
      tile.Add<ShopItem>(ShopItem::Widgets{basket, heat, *tile.Get<Image>(), picture, discount, tax, price, mark});
  button.OnClick(item, &ShopItem::OnClick);
  return tile;
}

// The line's own colour shows as its frame.
Node& BuildReceiptLine(Node& holder) {
  Button& button = kit::Tile(holder, "ReceiptLine", Rect::Sized(0, 72), {.radius = 14}, {});
  Node& line = button.node();
  // The plate is inset by 3, which leaves a rim of the line's image for SetFeedback to colour. Its
  // corners of 11 are the line's 14 less that inset, so the rim keeps an even width.
  Node& plate = kit::Panel(line, {RECEIPT_DARK, 11}, Rect::Fill(3)).node();
  Node& mount = kit::Panel(plate, {theme::CARD, 8}, Rect::At(anchor::LEFT, {4, 0}, {60, 58})).node();
  Image& picture = kit::Picture(mount, {}, Rect::Sized(52, 52));
  // Rich text, because List adds the label under the price with tags for colour and size.
  Label& price = kit::Plain(plate, {},
                            {.size = 30,
                             .color = WHITE,
                             .bold = true,
                             .align = anchor::RIGHT,
                             .rect = Rect::Fill({70, 12, 0, 0}),
                             .oneLine = true,
                             .rich = true});
  price.lineHeight = 1.1f;
  // The picture's mount ends at 4 + 60 = 64, so the mark stands 8 clear of it.
  Label& mark = kit::Mark(plate, true, Rect::At(anchor::LEFT, {72, 0}, {38, 38}));
  auto& item = line.Add<ReceiptItem>(ReceiptItem::Widgets{picture, *line.Get<Image>(), price, mark});
  button.OnClick(item, &ReceiptItem::OnClick);
  return line;
}

ShelfLayouts AddShelf(Node& parent) {
  const auto layout = [](int columns, float width, float gap) {
    return ItemListInfo{{}, {width, TILE_HEIGHT}, {gap, PLANK_GAP}, columns};
  };
  // Each layout fits the shelf's 900 by 428. Six columns take 6 * 138 + 5 * 13 = 893 and four take
  // 4 * 196 + 3 * 24 = 856, while two rows take 200 + 28 + 200 = 428 exactly. A wider tile or gap
  // has to be checked against these sums.
  return {.itemsGridLayout = AddNode<Grid>(parent, "Shelf", Rect::Centered(SHELF_CENTER, SHELF_SIZE)),
          .twoByTwoLayout = layout(2, 240, 48),
          .originalLayout = layout(4, 196, 24),
          .twoBySixLayout = layout(6, 138, 13),
          .originalGridPosition = SHELF_CENTER,
          .twoBySixGridPosition = SHELF_CENTER};
}

FocusPhase& AddFocusDot(Node& parent, VudoziderAttentionReader& reader) {
  const PanelStyle disc{.color = theme::CARD, .radius = PanelStyle::ROUND, .shadow = 16};
  Node& dot = kit::Panel(parent, disc, Rect::Centered(SHELF_CENTER, {340, 340})).node();
  dot.name = "FocusDot";
  AddRipple(dot, Rect::Fill(8), DOT_RED);
  kit::Picture(dot, Art("focus_dot"), Rect::Sized(220, 220));
  // Centred 150 below the middle of a disc whose radius is 170, so the message lies over its lower
  // edge. The dot is still up when time runs out, and both are shown together until the phase
  // ends.
  Node& missed =
      kit::Pill(parent, Rect::Centered(SHELF_CENTER - Vec2(0, 150), {0, theme::CONTROL_HEIGHT}), theme::ACCENT);
  kit::Heading(missed, "Budget_Missed", {.color = WHITE, .oneLine = true});
  // The phase belongs to the parent and not to the dot, because it switches the dot itself on and
  // off.
  return parent.Add<FocusPhase>(reader, dot, missed);
}

struct ReceiptParts {
  Node& paper;
  ScrollView& lines;
  Label& total;
};

ReceiptParts AddReceipt(Node& parent) {
  Image& paper = kit::Picture(parent, Art("receipt"), Rect::Centered({SIDE_X, -81}, {SIDE_WIDTH, 450}));
  paper.fit = Image::Fit::Stretch;
  paper.node().Add<kit::PopIn>();
  Node& column = kit::Column(paper.node(), {.gap = 4, .stretch = true}, Rect::Fill({20, 20, 24, 26}));
  kit::Caption(column, "Budget_Receipt", {.bold = true, .oneLine = true});
  ScrollView& lines = kit::Scroll(column, Rect::Grow(), 5);
  // Takes away the padding of the scrolled column, as the paper's own column already keeps the
  // lines off the edges.
  lines.content().Get<Column>()->options.padding = {};
  Node& foot = kit::Panel(column, {RECEIPT_DARK, 11}, Rect::Sized(0, 54)).node();
  foot.Add<Row>(StackOptions{.gap = 8, .padding = {14, 0}});
  kit::Body(foot, "Budget_Total", {.color = WHITE, .oneLine = true});
  kit::Spacer(foot);
  return {paper.node(), lines, kit::Plain(foot, {}, {.size = 34, .bold = true, .oneLine = true, .rich = true})};
}

// Gives the text. Its parent must stay the card, since that is how the card is found when the game
// is given its widgets.
Label& AddQuestion(Node& parent) {
  Node& card =
      kit::Card(parent, {.rect = Rect::Centered({SHELF_CENTER.x, QUESTION_Y}, {924, 100}), .padding = {28, 8}});
  card.name = "Question";
  return kit::Plain(card, {}, {.size = 32, .rect = Rect::Grow(), .rich = true});
}

// Gives the amount, whose parent is the pill.
Label& AddWallet(Node& foot) {
  Node& pill = kit::Pill(foot, Rect::Sized(0, 84));
  pill.name = "Wallet";
  kit::Picture(pill, Art("wallet"), Rect::Sized(64, 64));
  kit::Body(pill, "Budget_Wallet", {.oneLine = true});
  return kit::Plain(pill, {}, {.size = 48, .color = theme::PRIMARY, .bold = true, .oneLine = true});
}

Node& AddTapHint(Node& foot) {
  Node& pill = kit::Pill(foot, Rect::Sized(0, theme::TOUCH_SIZE));
  pill.name = "TapHint";
  kit::Icon(pill, "touch_app");
  kit::Caption(pill, "Budget_TapToReturn");
  return pill;
}

GameScene SceneOf(LocationID location, std::string_view shop) {
  GameScene scene{.location = location,
                  .backdrop = Art(fmt::format("{}_backdrop", shop)),
                  .texts = {"budget"},
                  .titleKey = "Budget_Title",
                  .bannerPosition = SHELF_CENTER};
  // Pages count from 1: the first shows "budget/how_to_1" with the text "Budget_HowTo1".
  for (int page = 1; page <= INSTRUCTION_PAGES; ++page)
    scene.instructions.push_back({Art(fmt::format("how_to_{}", page)), fmt::format("Budget_HowTo{}", page)});
  return scene;
}

}  // namespace

void BuildBudgetScene(Node& root, LocationID location) {
  // The location's set is the index into the shops, so set 0 is the clothes cart. A set beyond the
  // last shop throws here.
  const std::string_view shop = SHOPS.at(SetOf(location));
  auto levels = ReadLevels(TextTable::Load("budget"));
  auto items = LoadItemData(shop);
  // Checked before anything is built, so the error scene starts from an untouched root. If both
  // tables fail, the error of the levels is the one shown.
  if (!levels || !items) return BuildBrokenGameScene(root, levels ? items.error() : levels.error());
  const ActivityFrame frame = BuildActivityFrame(root, SceneOf(location, shop));
  // A tile that is already selected is not listed again, so the receipt needs no more lines than
  // the shelf has tiles, and both pools have the same size.
  ObjectPoolHandler::Of(root).AddPool({Game::TILE_POOL, BuildTile, MAX_ITEMSIZE});
  ObjectPoolHandler::Of(root).AddPool({Game::RECEIPT_POOL, BuildReceiptLine, MAX_ITEMSIZE});

  // The time to answer is measured, so the prices cannot be studied during a pause.
  Node& counter = AddNode<OpacityGroup>(frame.stage, "Shop", Rect::Fill()).node();
  counter.Add<DisableCanvasGroupOnPause>();
  const ShelfLayouts shelf = AddShelf(counter);
  FocusPhase& focus = AddFocusDot(counter, frame.parts.inActivityMenu.attentionBarReader);
  const ReceiptParts receipt = AddReceipt(counter);
  Label& question = AddQuestion(counter);
  Node& foot = kit::Row(counter, {}, Rect::Centered({SHELF_CENTER.x, FOOT_Y}, {924, 84}));
  Label& wallet = AddWallet(foot);
  kit::Spacer(foot);
  Node& hint = AddTapHint(foot);
  // The receipt's lower edge is at -81 - 225 = -306 and the button's upper edge at -350 + 38 =
  // -312, so moving either one can make them overlap.
  Button& done = kit::PrimaryButton(counter, "Budget_Pay",
                                    {.icon = "shopping_cart",
                                     .rect = Rect::Centered({SIDE_X, FOOT_Y - 4}, {SIDE_WIDTH - 16, 76}),
                                     .textSize = theme::HEADING_SIZE});
  done.node().Add<kit::PopIn>();

  // The widgets are matched by position. Several neighbours are plain nodes, such as the paper and
  // the list of lines, or the hint and the button, so swapping them would still compile. The
  // tables are moved out here and must not be read afterwards.
  auto& game = root.Add<Game>(
      frame.parts,
      Game::Widgets{shelf, focus, receipt.paper, receipt.lines.content(), receipt.total, *wallet.node().parent(),
                    wallet, *question.node().parent(), question, hint, done.node()},
      std::move(*levels), std::move(*items));
  done.OnClick(game, &Game::OnCheckout);
  // Scrolls to the end so that the newest line is in view. The capture refers to the scroll view
  // itself and not to the local struct, so it stays valid after this function returns.
  game.e_OnItemListed.Add(receipt.lines, [&lines = receipt.lines] { lines.SetProgress(1); });
}

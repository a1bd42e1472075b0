/*
 * Builds the node tree of the shopping list's board and hands its parts to the game as a set of
 * widgets. The list and the stall are separate canvases that both start hidden, and the money
 * table is built elsewhere and only passed through. List entries come from a pool, while the
 * stall's buttons and the basket's pictures are all made at once. Much of the layering rests on
 * the order in which nodes are added. ApplyListLayout is called separately, as it depends on the
 * length of the list.
 */
#include "games/shopping/shopping_list/board/board_scene.h"

#include "devices/attention/attention_scene.h"
#include "games/shopping/shopping_list/board_kit.h"

namespace BGame {
namespace {

constexpr Vec2 LIST_CENTER{14, -26}, LIST_SIZE{1300, 700};
constexpr float BELOW_THE_SCREEN = -1842;
constexpr float CARD_RADIUS = 30;
constexpr float NAME_HEIGHT = 112, GOOD_NAME_HEIGHT = 88;
constexpr float RIPPLE_REACH = 1.5f;
// Shorter than the quickest name takes to be typed and shown, so that it is over before the next focus phase.
constexpr Seconds MISSED_TIME = 0.7f;

// In the order in which they fill.
constexpr Vec2 BASKET_PLACES[MAX_LIST_SIZE] = {{-34, 34}, {38, 36}, {-84, 44},  {82, 46},  {0, 72},
                                               {-66, 74}, {68, 76}, {-30, 108}, {36, 112}, {0, 40}};

// Anchored to both bottom corners, so the width follows the parent and the size gives only the
// difference. With a margin of 10, a parent 264 wide gets a strip 244 wide.
Rect AlongTheFoot(float height, float margin) {
  return {.anchorMin = anchor::BOTTOM_LEFT,
          .anchorMax = anchor::BOTTOM_RIGHT,
          .pivot = anchor::BOTTOM,
          .position = {0, 10},
          .size = {-2 * margin, height}};
}

GoodPicture BuildGoodPicture(Node& parent, const Rect& rect) {
  Image& icon = kit::Picture(parent, {}, rect);
  // The second picture is a child that fills the first, so it follows every move and change of
  // size.
  return {icon, kit::Picture(icon.node(), {}, Rect::Fill())};
}

FocusPoint BuildFocusPoint(Node& parent, float size, Color rippleColor) {
  Node& focus = parent.AddChild("FocusPoint", Rect::Sized(size, size));
  // Added before the point's own picture so as to lie beneath it. For a size of 250 the ripple is
  // 375 across.
  Node& ripple = AddRipple(focus, Rect::Centered({}, Vec2(size * RIPPLE_REACH)), rippleColor);
  kit::Picture(focus, "common/focus_point", Rect::Fill());

  // A child of `parent` and not of the focus point, so each can pop in and hide without the other.
  Node& missed = kit::Row(parent, {.padding = {30, 14}}, {.maxWidth = 300});
  missed.name = "Missed";
  missed.Add<Image>(PanelStyle{.color = theme::ACCENT, .radius = PanelStyle::ROUND});
  kit::Heading(missed, "ShoppingList_Missed", {.size = BOARD_TEXT_SIZE + 3, .color = WHITE, .oneLine = true});
  TweenController& flash = Popping(missed);
  // Set after Popping, so that these values replace whatever it chose.
  flash.showDuration = MISSED_TIME;
  flash.onShowEaseType = TweenEase::OutExpo;
  return {Popping(focus), flash, ripple};
}

TweenController& BuildMark(Node& parent, bool right) {
  // The mark is only the sign inside the disc. Its parent is taken so that the disc pops in as a
  // whole.
  Node& disc = *kit::Mark(parent, right, Rect::At(anchor::TOP_RIGHT, {8, 8}, {96, 96})).node().parent();
  disc.name = right ? "Bought" : "NotBought";
  return Popping(disc);
}

Node& BuildListEntry(Node& holder) {
  Node& entry = holder.AddChild("ListEntry");
  // This outline belongs to the entry and not to the card, so it stays in place as an empty slot
  // when the card's contents are hidden or scaled.
  entry.Add<Image>(PanelStyle{.color = CLEAR, .radius = CARD_RADIUS, .border = 3, .borderColor = theme::LINE});
  Image& card = kit::Panel(entry, {.radius = CARD_RADIUS});
  Node& contents = card.node();
  // The last inset, 112 + 4 = 116, leaves room at the foot for the name.
  const GoodPicture icon = BuildGoodPicture(contents, Rect::Fill({14, 14, 14, NAME_HEIGHT + 4}));
  entry.Add<ShoppingListItem>(ShoppingListItem::Widgets{
      .contents = contents,
      .IconShadow = card,
      .Icon = icon,
      .ItemName = BoardLabel(contents, BOARD_TEXT_SIZE, AlongTheFoot(NAME_HEIGHT, 14)),
      .focusPoint = BuildFocusPoint(contents, 250, theme::PRIMARY),
      .correctObj = BuildMark(contents, true),
      .wrongObj = BuildMark(contents, false),
      .alternateImageScale = icon.icon.node().rect.size,
  });
  return entry;
}

AddToCartButton& BuildBuyButton(Node& grid, int index) {
  constexpr float LIP = 7;
  Button& button =
      kit::Tile(grid, fmt::format("Good{}", index), {}, {.color = theme::CARD, .radius = 24, .lip = LIP}, {});
  // Setup makes the button unclickable, and the goods should not look faded during that time.
  button.disabledAlpha = 1;
  Image& frame = kit::Panel(button.node(), {.radius = 26, .border = 9}, Rect::Fill(-2));
  // As a child of the frame, the badge appears and vanishes with it. AddToCartButton colours the
  // badge through this label's parent, so the label must stay directly inside it.
  Label& mark = kit::Badge(frame.node(), {}, theme::PRIMARY, Rect::At(anchor::TOP_RIGHT, {}, {62, 62}));
  Node& contents = button.node().AddChild("Contents", Rect::Fill());
  return button.node().Add<AddToCartButton>(AddToCartButton::Widgets{
      .btn = button,
      .Contents = contents,
      .icon = BuildGoodPicture(contents, Rect::At(anchor::TOP, {0, -10}, {174, 174})),
      .label = BoardLabel(contents, 31, AlongTheFoot(GOOD_NAME_HEIGHT, 10)),
      .SelectorBG = frame,
      .mark = mark,
  });
}

Basket BuildBasket(Node& parent) {
  // The checkout button stands on this card too.
  const PanelStyle style{.color = theme::CARD, .radius = theme::CARD_RADIUS * BOARD_SCALE, .shadow = 18};
  Node& card = kit::Panel(parent, style, Rect::Centered({SIDE_X, -340}, {SIDE_WIDTH, 480})).node();
  card.Add<kit::PopIn>();
  Node& basket = kit::Picture(card, "shopping_list/basket", Rect::At(anchor::TOP, {0, -8}, {330, 330})).node();
  std::vector<GoodPicture> goods;
  // One picture for each place, in the order of the table, so the first good bought lies at the
  // first place.
  for (const Vec2& place : BASKET_PLACES) goods.push_back(BuildGoodPicture(basket, Rect::Centered(place, {116, 116})));
  // Comes after the goods so that the basket's front covers them and they seem to lie inside. The
  // count is added later still, to remain readable on top.
  kit::Picture(basket, "shopping_list/basket_front", Rect::Fill());
  const PanelStyle tag{.color = theme::CARD, .radius = PanelStyle::ROUND};
  Node& count = kit::Panel(basket, tag, Rect::Centered({0, -84}, {170, 72})).node();
  return {card, std::move(goods), BoardLabel(count, 45, Rect::Fill())};
}

Node& HiddenCanvas(Node& board, std::string name) {
  Node& canvas = board.AddChild(std::move(name), Rect::Fill());
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

GameBaseB::Widgets BuildBoard(Node& board, Node& moneyTable) {
  // The grid for the entries is built empty below; the pool supplies up to MAX_LIST_SIZE of them.
  ObjectPoolHandler::Of(board).AddPool({LIST_ENTRY_POOL, BuildListEntry, MAX_LIST_SIZE});

  Node& listCanvas = HiddenCanvas(board, "ShoppingList");
  Node& paper = MainPanel(listCanvas, "shopping_list/list_paper");
  // Both ends share the same x, so the paper rises straight up from below the screen.
  auto& slide = paper.Add<TweenController>(TweenSettings::Slide({PANEL_CENTER.x, BELOW_THE_SCREEN}, PANEL_CENTER));

  Node& buyCanvas = HiddenCanvas(board, "Stall");
  Node& tray = MainPanel(buyCanvas, "shopping_list/goods_tray");
  tray.Add<kit::PopIn>();
  // Five cells of 264 and four gaps of 18 make a row 1392 wide.
  Node& offer = kit::Grid(tray, {.cell = {264, 272}, .gap = {18, 18}, .columns = 5}, Rect::Centered({0, 3}));
  // The nodes under the grid own the buttons. These are plain pointers in index order, valid only
  // as long as the board lives.
  std::vector<AddToCartButton*> buttons;
  for (int index = 0; index < BUY_BUTTON_COUNT; ++index) buttons.push_back(&BuildBuyButton(offer, index));

  Label& instruction = InstructionPill(board, "Instruction", "lightbulb");
  // Braced initializers run in the order written, and many of them add nodes, so moving a line can
  // change what covers what. The focus point has to follow the goods on the tray, and the checkout
  // button has to follow the basket, on whose card it stands.
  return {
      .rememberShoppingList_Canvas = listCanvas,
      .ShoppingListParent = slide,
      .ShoppingGrid = AddNode<Grid>(paper, "Entries", Rect::Centered(LIST_CENTER, LIST_SIZE)),
      .ItemAmountlist = FigurePill(board, "Revealed", {}),
      .TimerText = FigurePill(board, "Timer", "timer"),
      .moneyManagement_Canvas = moneyTable,
      .buyingMarketItem_Canvas = buyCanvas,
      .buyGridCG = offer.Add<OpacityGroup>(),
      .ShoppingListFocusPoint = BuildFocusPoint(tray, 400, WHITE),
      .BuyButtons = std::move(buttons),
      .basket = BuildBasket(buyCanvas),
      .ProceedToCheckout = OnwardButton(buyCanvas, "ShoppingList_Checkout", "shopping_basket"),
      .InstructionTextPopup = {instruction, Popping(*instruction.node().parent())},
      .revealBannerMessage = REVEAL_KEY,
      .buySelectMessage = "ShoppingList_Select",
  };
}

void ApplyListLayout(Grid& grid, int listSize) {
  const ShoppingListLayoutInfo layout = LayoutOfList(listSize, true);
  // One or two entries are centred; from three on they fill the grid from the top left.
  grid.options = {
      .cell = {layout.cellSize_X, layout.cellSize_Y},
      .gap = {layout.spacing_X, layout.spacing_Y},
      .padding = Insets(layout.padding_Left, layout.padding_Right, layout.padding_Top, layout.padding_Bottom),
      .columns = layout.column_Constraint_Count,
      .align = listSize < 3 ? anchor::CENTER : anchor::TOP_LEFT};
  // Dividing the size by the scale that is applied next keeps the visible area at 1300 by 700. At
  // a scale of 0.8 the grid lays out its cells in 1625 by 875. The scale must not be 0.
  grid.node().rect.size = LIST_SIZE / layout.gridScale;
  grid.node().rect.scale = Vec2(layout.gridScale);
}

}  // namespace BGame

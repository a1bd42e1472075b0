/*
 * Puts a round's goods on the board and sends the player's taps to the running game. A tile is
 * filled from a good, and a receipt line then copies what it needs from the tile, so the two share
 * a shelf position and a value. The pieces decide nothing themselves: a tile turns selected only
 * when the game has accepted it. The shelf's grid is set up anew from the number of goods.
 */
#include "games/shopping/budget/budget_pieces.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text_manager.h"
#include "games/shopping/budget/budget_activity.h"

namespace BudgetShopper {
namespace {

constexpr Seconds POP_DURATION = 0.3f;
constexpr int MOST_IN_TWO_COLUMNS = 3, MOST_IN_FOUR_COLUMNS = 8;

constexpr Color NO_HEAT{0.75f, 0.75f, 0.75f, 1}, RIGHT_HEAT{0, 1, 0, 1}, WRONG_HEAT{1, 0, 0, 1};

constexpr PanelStyle TileStyle(Color ground, float border, Color edge) {
  return {.color = ground, .radius = theme::BUTTON_RADIUS, .border = border, .borderColor = edge, .shadow = 6};
}

constexpr PanelStyle INACTIVE = TileStyle(theme::CARD, 2, theme::LINE);
constexpr PanelStyle ACTIVE = TileStyle(Color::Hex(0xFFEFC2), 7, theme::PRIMARY);
constexpr PanelStyle CORRECT = TileStyle(Color::Hex(0xDDF3DF), 7, theme::POSITIVE);
constexpr PanelStyle WRONG = TileStyle(Color::Hex(0xFBE0DC), 7, theme::NEGATIVE);

BrainTrainingActivity_BudgetShopper& Game() {
  // The cast is unchecked, so it holds only while the current activity is the budget game.
  return static_cast<BrainTrainingActivity_BudgetShopper&>(*BrainTrainingActivity::instance);
}

// An empty text takes the label away.
void WriteLabel(Label& label, std::string text) {
  label.node().parent()->SetActive(!text.empty());
  label.text = std::move(text);
}

void ShowMark(Label& mark, std::optional<bool> correct) {
  mark.node().parent()->SetActive(correct.has_value());
  if (correct) kit::SetMark(mark, *correct);
}

}  // namespace

Routine PopUp(Node& node, Seconds delay) {
  // Shrunk to nothing before it is activated, or the node would stand at full size during the
  // delay.
  node.rect.scale = {};
  node.SetActive(true);
  if (delay > 0) co_await Wait(delay, TimeBase::Play);
  co_await Over(
      POP_DURATION, [&node](float t) { node.rect.scale = Vec2(Ease(TweenEase::OutCubic, t)); }, TimeBase::Play);
}

std::string InReceiptInk(bool green, std::string_view text) {
  return fmt::format("<color={}>{}</color>", green ? "#27FF00" : "#FF1B00", text);
}

void ShopItem::Offer(int position, const Good& good, const ItemData& item) {
  // This wipes the last good's labels first. A good without a percentage writes neither label, so
  // both stay hidden.
  Reset(true);
  index = position;
  value = good.Value();
  ui.itemUI.picture = item.sprite;
  ui.itemUI.node().rect.rotation = item.zRotation;
  ui.priceUI.text = PriceText(good.price);
  // The sign only chooses the label: -20 is written as a discount of 20.
  if (good.percent < 0) WriteLabel(ui.discountUI, Localized("Budget_Discount", -good.percent));
  if (good.percent > 0) WriteLabel(ui.taxAmountUI, Localized("Budget_Tax", good.percent));
}

Routine ShopItem::AppearRoutine(Seconds delay) {
  co_await PopUp(node(), delay);
  PlaySound("ButtonClick2");
}

void ShopItem::OnClick() {
  // The tile does not deselect itself here. It stays selected until Reset is called on it.
  if (b_On) return Game().OnClickItemReset(index);
  if (Game().OnClickItem(index)) SetSelected(true);
}

void ShopItem::Reset(bool init) {
  SetSelected(false);
  ui.heatmap.color = NO_HEAT;
  ShowMark(ui.mark, std::nullopt);
  if (!init) return;
  WriteLabel(ui.discountUI, {});
  WriteLabel(ui.taxAmountUI, {});
  ui.priceUI.text.clear();
  index = -1;
  value = 0;
}

void ShopItem::SetSelected(bool selected) {
  b_On = selected;
  ui.itemObj.SetActive(selected);
  ui.selectionBG.SetStyle(selected ? ACTIVE : INACTIVE);
  ui.itemUI.node().rect.size = selected ? selectedSpriteSize : originalItemSpriteSize;
}

void ShopItem::SetSelectionFeedback(bool correct) const {
  // Only the looks change. The tile still counts as selected, and Reset takes the colours and the
  // mark away again.
  ui.selectionBG.SetStyle(correct ? CORRECT : WRONG);
  ui.heatmap.color = correct ? RIGHT_HEAT : WRONG_HEAT;
  ShowMark(ui.mark, correct);
}

void ReceiptItem::List(const ShopItem& tile) {
  index = tile.index;
  value = tile.value;
  ui.itemUI.picture = tile.ui.itemUI.picture;
  ui.itemUI.node().rect.rotation = tile.ui.itemUI.node().rect.rotation;
  ui.BG.color = NO_HEAT;
  ShowMark(ui.mark, std::nullopt);
  ui.priceUI.text = tile.ui.priceUI.text;
  if (!tile.HasLabel()) return;
  // Offer writes at most one of the two labels, so one that is not a discount is a tax. A discount
  // goes under the price in green, a tax in red.
  const bool isDiscount = !tile.ui.discountUI.text.empty();
  const Label& label = isDiscount ? tile.ui.discountUI : tile.ui.taxAmountUI;
  ui.priceUI.text += "\n" + InReceiptInk(isDiscount, fmt::format("<size=25>{}</size>", label.text));
}

// The same request as a tap on the selected tile, since both carry the same index.
void ReceiptItem::OnClick() { Game().OnClickItemReset(index); }

void ReceiptItem::SetFeedback(bool correct) const {
  ui.BG.color = correct ? RIGHT_HEAT : WRONG_HEAT;
  ShowMark(ui.mark, correct);
}

void ShelfLayouts::ResetItemListGrid() const {
  Rect& rect = itemsGridLayout.node().rect;
  rect.position = originalGridPosition;
  rect.scale = originalGridSize;
  itemsGridLayout.options = {.align = anchor::TOP, .alignsLastRow = true};
}

void ShelfLayouts::ConfigureItemLayout(int numGoods) const {
  // Without this, the position and scale of a round with six columns would carry over into the
  // next. With it, 3 goods get the first layout, 4 to 8 the second, and 9 or more the third with
  // its own position and scale.
  ResetItemListGrid();
  const ItemListInfo* layout = numGoods <= MOST_IN_TWO_COLUMNS ? &twoByTwoLayout : &originalLayout;
  if (numGoods > MOST_IN_FOUR_COLUMNS) {
    layout = &twoBySixLayout;
    itemsGridLayout.node().rect.position = twoBySixGridPosition;
    itemsGridLayout.node().rect.scale = twoBySixGridSize;
  }
  GridOptions& grid = itemsGridLayout.options;
  grid.padding = layout->padding;
  grid.cell = layout->cellSize;
  grid.gap = layout->spacing;
  grid.columns = layout->column_Constraint_Count;
}

}  // namespace BudgetShopper

// The things on the budget game's board: a good on the shelf, a line of the receipt, and the shelf's layouts.
#pragma once

#include "engine/ui/layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "games/shopping/budget/budget_round.h"

namespace BudgetShopper {

// Shows the node and lets it swell into place, on the clock of play.
Routine PopUp(Node& node, Seconds delay = 0);
// In the receipt's bright green or red, as rich text.
std::string InReceiptInk(bool green, std::string_view text);

class ShopItem final : public Component {
 public:
  struct Widgets {
    // Shown while the good is selected.
    Node& itemObj;
    Image &heatmap, &selectionBG, &itemUI;
    // The parent of each is the label that it is written on.
    Label &discountUI, &taxAmountUI;
    Label& priceUI;
    // A tick or a cross. Its parent is its disc.
    Label& mark;
  };

  static constexpr Vec2 originalItemSpriteSize{96, 96}, selectedSpriteSize{104, 104};

  explicit ShopItem(const Widgets& widgets) : ui(widgets) {}

  void Offer(int position, const Good& good, const ItemData& item);
  void Appear(Seconds delay) { StartRoutine(AppearRoutine(delay)); }
  void OnClick();
  // Deselects it. With `init` it also forgets its good.
  void Reset(bool init);
  void SetSelectionFeedback(bool correct) const;
  bool IsSelected() const { return b_On; }
  bool HasLabel() const { return !ui.discountUI.text.empty() || !ui.taxAmountUI.text.empty(); }

  const Widgets ui;
  // Its shelf position.
  int index = -1;
  Cents value = 0;

 private:
  Routine AppearRoutine(Seconds delay);
  void SetSelected(bool selected);

  bool b_On = false;
};

class ReceiptItem final : public Component {
 public:
  struct Widgets {
    Image &itemUI, &BG;
    Label &priceUI, &mark;
  };

  explicit ReceiptItem(const Widgets& widgets) : ui(widgets) {}

  void List(const ShopItem& tile);
  void OnClick();
  // In the place of the price and its label, what the good really costs.
  void ShowValue() const { ui.priceUI.text = ExactPriceText(value); }
  void SetFeedback(bool correct) const;

  const Widgets ui;
  // Those of its tile.
  int index = -1;
  Cents value = 0;
};

struct ItemListInfo {
  Insets padding;
  Vec2 cellSize, spacing;
  int column_Constraint_Count = 0;
};

struct ShelfLayouts {
  void ResetItemListGrid() const;
  void ConfigureItemLayout(int numGoods) const;

  Grid& itemsGridLayout;
  // For up to 3, up to 8, and more goods.
  ItemListInfo twoByTwoLayout, originalLayout, twoBySixLayout;
  Vec2 originalGridPosition, twoBySixGridPosition;
  Vec2 originalGridSize{1, 1}, twoBySixGridSize{1, 1};
};

}  // namespace BudgetShopper

// The two kinds of stall. At one a good is a single item; at the other an ice cream, which is right only with both its
// flavour and its topping. Choosing, checking out and marking the list are the same at both.
#pragma once

#include "games/shopping/shopping_list/board/game_base_b.h"

namespace BGame {

template <class Good>
class Stall : public GameBaseB {
 public:
  using GameBaseB::GameBaseB;

  void GenerateMarketItems(int numberOfItems) override;
  bool IsOnList(const AddToCartButton& btn) const override { return std::ranges::count(ShoppingList, GoodOf(btn)) > 0; }
  bool IsPassed() const override { return Cart.size() == ShoppingList.size(); }

  std::vector<Good> ShopInventory, ShoppingList;
  // What has been chosen; after the checkout, only those of them that are on the list.
  std::vector<Good> Cart;

 private:
  virtual std::vector<Good> DrawInventory() const = 0;
  virtual void SetUpList() = 0;
  virtual void SetUpButton(size_t index, Good good) const = 0;
  virtual Good GoodOf(const AddToCartButton& btn) const = 0;

  void BuyButtonClick(AddToCartButton& btn) override;
  void Checkout() override;
  Routine CheckAnswerRoutine() override;
};

extern template class Stall<ItemID>;
extern template class Stall<ItemPair>;

// Also serves the clothes cart.
class WetMarketHandler final : public Stall<ItemID> {
 public:
  WetMarketHandler(Widgets widgets, Goods AllItems) : Stall(std::move(widgets)), AllItems(std::move(AllItems)) {}

  // Each word of a name on the list gets a line of its own.
  bool isNameMultiline = false;

 private:
  std::vector<ItemID> DrawInventory() const override { return IdsOf(AllItems); }
  void SetUpList() override;
  void SetUpButton(size_t index, ItemID good) const override;
  ItemID GoodOf(const AddToCartButton& btn) const override { return btn.CurrentID(); }

  Goods AllItems;
};

class IceCreamCartHandler final : public Stall<ItemPair> {
 public:
  IceCreamCartHandler(Widgets widgets, Goods flavours, Goods Toppings)
      : Stall(std::move(widgets)), AllItems(std::move(flavours)), Toppings(std::move(Toppings)) {}

 private:
  std::vector<ItemPair> DrawInventory() const override;
  void SetUpList() override;
  void SetUpButton(size_t index, ItemPair good) const override;
  ItemPair GoodOf(const AddToCartButton& btn) const override { return btn.Pair().value(); }

  Goods AllItems, Toppings;
};

}  // namespace BGame

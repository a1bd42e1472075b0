/*
 * Draws what is on the list and on sale, keeps the cart, and marks the list after checkout, for
 * single goods and ice creams alike. `Cart` changes meaning on the way: it holds all chosen goods
 * while the player is choosing, and after `Checkout` just those that are on the list, which
 * `CheckAnswerRoutine` then looks up.
 */
#include "games/shopping/shopping_list/board/stalls.h"

namespace BGame {
namespace {

constexpr Seconds ENTRY_GROW_TIME = 0.3f, TIME_PER_MARK = 1, RESULT_DELAY = 0.6f;

}  // namespace

template <class Good>
void Stall<Good>::GenerateMarketItems(int numberOfItems) {
  Log::Error("ATTEMPT GENERATE POOL OF {} items", numberOfItems);
  Cart.clear();
  // Each draw builds on the one before: the list comes from the inventory, and the offer from
  // both, so the order is fixed.
  ShopInventory = DrawInventory();
  ShoppingList = DrawList(ShopInventory, numberOfItems, Random::Shared());
  SetUpList();
  const std::vector<Good> offer = DrawOffer(ShopInventory, ShoppingList, widgets.BuyButtons.size(), Random::Shared());
  for (size_t index = 0; index < offer.size(); ++index) SetUpButton(index, offer[index]);
  HideOffer();
}

template <class Good>
void Stall<Good>::BuyButtonClick(AddToCartButton& btn) {
  // With a list of three, the third choice enables the checkout, a fourth is ignored, and giving
  // one back disables it again.
  if (btn.Selected()) {
    std::erase(Cart, GoodOf(btn));
  } else if (Cart.size() < ShoppingList.size()) {
    Cart.push_back(GoodOf(btn));
  } else {
    return;
  }
  btn.OnClick(!btn.Selected());
  widgets.ProceedToCheckout.interactable = Cart.size() == ShoppingList.size();
  RefreshBasket();
}

template <class Good>
void Stall<Good>::Checkout() {
  widgets.ProceedToCheckout.interactable = false;
  widgets.ProceedToCheckout.node().SetActive(false);
  Cart.clear();
  for (const AddToCartButton* button : widgets.BuyButtons) {
    button->SetClickable(false);
    if (button->Selected() && IsOnList(*button)) Cart.push_back(GoodOf(*button));
  }
  // Enters the result phase, whose routine reads `Cart`, so the cart must be complete by now.
  GameBaseB::Checkout();
}

template <class Good>
Routine Stall<Good>::CheckAnswerRoutine() {
  for (size_t index = 0; index < ShoppingList.size(); ++index) {
    // Both lists have to run in the same order, as `SetUpList` makes them.
    const ShoppingListItem& entry = *ShoppingListItems[index];
    co_await LerpScale(entry.widgets.contents, {1, 1}, ENTRY_GROW_TIME);
    entry.CheckItemFeedback(std::ranges::count(Cart, ShoppingList[index]) > 0);
    co_await Wait(TIME_PER_MARK);
  }
  StartTimer(RESULT_DELAY, false, [this] { callbacks.OnCallResult(IsPassed()); });
}

// The template's bodies are in this source file, so a stall for another type of good needs a line
// here.
template class Stall<ItemID>;
template class Stall<ItemPair>;

void WetMarketHandler::SetUpList() {
  for (const ItemID good : ShoppingList) {
    Log::Error("Attemp Create Item objects");
    ShoppingListItem& entry = AddListEntry();
    entry.multiline = isNameMultiline;
    entry.Initialize(SetupOf(AllItems, good));
  }
}

void WetMarketHandler::SetUpButton(size_t index, ItemID good) const {
  widgets.BuyButtons[index]->Setup(SetupOf(AllItems, good));
}

std::vector<ItemPair> IceCreamCartHandler::DrawInventory() const {
  return DrawIceCreams(IdsOf(AllItems), IdsOf(Toppings), BUY_BUTTON_COUNT, Random::Shared());
}

void IceCreamCartHandler::SetUpList() {
  Log::Error("countcheck {}", ShopInventory.size());
  Log::Error("POOL GENERATED {}", ShoppingList.size());
  for (const ItemPair& good : ShoppingList) {
    // The two halves of a pair are looked up in different tables.
    const ItemSetup &flavour = SetupOf(AllItems, good.Main), &topping = SetupOf(Toppings, good.Topping);
    Log::Error("{},{}", flavour.name, topping.name);
    Log::Error("ADD {}, {}", flavour.name, topping.name);
    Log::Error("GOT MAIN {} ", flavour.name);
    Log::Error("GOT topping {}", topping.name);
    AddListEntry().Initialize(flavour, topping);
  }
}

void IceCreamCartHandler::SetUpButton(size_t index, ItemPair good) const {
  widgets.BuyButtons[index]->Setup(SetupOf(AllItems, good.Main), SetupOf(Toppings, good.Topping));
  Log::Error("DONE SETUP {}", index);
}

}  // namespace BGame

/*
 * Picks a topping for an ice cream and switches its picture on or off. The name and the picture
 * are held separately, so that the name can be read while the picture is still hidden. The random
 * choices remove the previous topping first, and ShowCurrentTopping later reveals the new one.
 */
#include "games/shopping/market_items/toppings_assign.h"

#include "engine/core/random.h"

void ToppingsAssign::OnEnable() {
  for (const ToppingProperty* topping : toppingsList) topping->node().SetActive(false);
}

void ToppingsAssign::AssignRandomToppings() {
  RemoveToppings();
  if (toppingsList.empty()) return;
  currentTopping = Random::Shared().Pick(toppingsList);
  toppingText = currentTopping->ToppingName;
}

void ToppingsAssign::AssignRandomToppings(const std::vector<std::string>& toppingNames) {
  RemoveToppings();
  if (toppingNames.empty()) return;
  toppingText = Random::Shared().Pick(toppingNames);
  // A name without a picture in the list still becomes the topping's text, but then there is
  // nothing to show.
  for (ToppingProperty* topping : toppingsList)
    if (topping->ToppingName == toppingText) currentTopping = topping;
}

void ToppingsAssign::AssignSpecificTopping(const std::string& toppingName) {
  toppingText = toppingName;
  for (ToppingProperty* topping : toppingsList) {
    if (topping->ToppingName != toppingName) continue;
    currentTopping = topping;
    ShowCurrentTopping();
  }
}

void ToppingsAssign::ShowCurrentTopping() const {
  if (currentTopping) currentTopping->node().SetActive(true);
}

void ToppingsAssign::RemoveToppings() {
  if (currentTopping) currentTopping->node().SetActive(false);
  currentTopping = nullptr;
  toppingText.clear();
}

void ToppingsAssign::Reset() {
  RemoveToppings();
  // RemoveToppings leaves this saved name alone; only a full reset forgets it.
  originalTopping.clear();
}

// The toppings of an ice cream's tile: a picture for each, of which one at a time is the current.
#pragma once

#include "engine/core/node.h"

class ToppingProperty final : public Component {
 public:
  explicit ToppingProperty(std::string name) : ToppingName(std::move(name)) {}

  // A text key.
  const std::string ToppingName;
};

class ToppingsAssign final : public Component {
 public:
  explicit ToppingsAssign(std::vector<ToppingProperty*> toppings) : toppingsList(std::move(toppings)) {}

  // These two choose a topping, of all or of those named, and leave it hidden.
  void AssignRandomToppings();
  void AssignRandomToppings(const std::vector<std::string>& toppingNames);
  // Shows it too.
  void AssignSpecificTopping(const std::string& toppingName);
  void ShowCurrentTopping() const;
  void RemoveToppings();
  void SaveOriginalToppingName() { originalTopping = currentTopping ? currentTopping->ToppingName : ""; }
  void Reset();

  // The current topping's name.
  const std::string& ToppingText() const { return toppingText; }

  std::string originalTopping;

 private:
  void OnEnable() override;

  std::vector<ToppingProperty*> toppingsList;
  ToppingProperty* currentTopping = nullptr;
  std::string toppingText;
};

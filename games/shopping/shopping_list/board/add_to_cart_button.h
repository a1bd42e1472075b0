// A good on offer, which a tap puts into the basket or takes out again, and a plainer button that only shows a good.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "games/shopping/shopping_list/board/good_picture.h"

namespace BGame {

class AddToCartButton final : public Component {
 public:
  struct Widgets {
    Button& btn;
    // Scaled to nothing until the goods are revealed.
    Node& Contents;
    GoodPicture icon;
    Label& label;
    // The frame of a chosen good, and the mark on its corner.
    Image& SelectorBG;
    Label& mark;
  };

  explicit AddToCartButton(const Widgets& widgets) : widgets(widgets) {}

  // With a topping it is an ice cream.
  void Setup(const ItemSetup& configuration, const std::optional<ItemSetup>& p_subID = {});
  void ApplyImageAdjustments() const;
  void OnClick(bool select);
  void SetClickable(bool val) const { widgets.btn.interactable = val; }
  // Frames it as a right or a wrong choice.
  void Toggle(bool isCorrect) const;

  bool CheckId(ItemID idTocHeck) const { return idTocHeck == CurrentID(); }
  ItemID CurrentID() const { return config.itemID; }
  std::optional<ItemID> SubID() const;
  std::optional<ItemPair> Pair() const;
  bool Selected() const { return selected; }
  // Gives another picture this good.
  void ShowOn(const GoodPicture& picture) const { picture.Show(config, topping); }

  const Widgets widgets;

 private:
  void Frame(Color color, std::string icon) const;

  ItemSetup config;
  std::optional<ItemSetup> topping;
  bool selected = false;
};

class MarketItemButton final : public Component {
 public:
  MarketItemButton(Image& Icon, Label& ItemName, Button& button) : Icon(Icon), ItemName(ItemName), button(button) {}

  void SetUpButton(const ItemSetup& config);
  // In place of all that a click did before.
  void RegisterAction(Action axn);

  ItemID ID{};

 private:
  Image& Icon;
  Label& ItemName;
  Button& button;
};

}  // namespace BGame

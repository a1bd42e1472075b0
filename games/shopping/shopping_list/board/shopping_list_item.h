// An entry of the shopping list: hidden behind its focus point, then typed out, and in the end marked bought or not.
#pragma once

#include "engine/widgets/label.h"
#include "foundation/pool/object_pool_handler.h"
#include "games/shopping/shopping_list/board/focus_point.h"
#include "games/shopping/shopping_list/board/good_picture.h"

namespace BGame {

inline constexpr PoolType LIST_ENTRY_POOL = PoolType::PoolObject1;

class ShoppingListItem final : public Component {
 public:
  struct Widgets {
    // All that is scaled when the list is marked. The entry's own node keeps its place on the paper.
    Node& contents;
    // The card behind the picture and the name.
    Image& IconShadow;
    GoodPicture Icon;
    Label& ItemName;
    FocusPoint focusPoint;
    TweenController& correctObj;
    TweenController& wrongObj;
    Vec2 alternateImageScale;
  };

  explicit ShoppingListItem(const Widgets& widgets) : widgets(widgets) {}

  // With a topping it is an ice cream. Nothing of it shows yet.
  void Initialize(const ItemSetup& currentIconInfo, const std::optional<ItemSetup>& toppingIconInfo = {});
  // Types the name, then shows the picture.
  Routine RevealItem();
  // Leaves the name as far as it has been typed.
  void StopTyping() { typing = false; }
  void CheckItemFeedback(bool isCorrect) const;
  void ResetItem() const;

  // Whether the current language has a size of its own for the name.
  bool HasCustomNameSize() const;
  // The largest size at which the whole name fits.
  float FittingNameSize() const;
  void SetNameSize(float size) const { widgets.ItemName.size = size; }

  void ApplyImageAdjustments() const { widgets.Icon.Adjust(config); }
  void RevertImageToOriginalScale() const { widgets.Icon.RevertToOriginalSize(); }
  void ChangeToAlternateImage() const;

  bool IsRevealed() const { return widgets.Icon.icon.node().IsActiveSelf(); }
  ItemID GetID() const { return config.itemID; }
  Vec2 GetVectorID() const;
  std::optional<ItemPair> Pair() const;

  const Widgets widgets;
  // Each word of the name gets a line of its own. Set it before `Initialize`.
  bool multiline = false;

 private:
  void ShowPicture(bool shown) const;

  ItemSetup config;
  std::optional<ItemSetup> subConfig;
  bool typing = false;
};

}  // namespace BGame

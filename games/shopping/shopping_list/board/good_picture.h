// The picture of a good. A topping is drawn in the same frame as the ice creams, and so simply lies over one.
#pragma once

#include "engine/widgets/image.h"
#include "games/shopping/shopping_list/goods.h"

namespace BGame {

class GoodPicture {
 public:
  // The topping's node is a child that fills the icon's.
  GoodPicture(Image& icon, Image& topping)
      : icon(icon),
        topping(topping),
        originalSize(icon.node().rect.size),
        originalToppingSize(topping.node().rect.size) {}

  void Show(const ItemSetup& good, const std::optional<ItemSetup>& onTop) const {
    icon.picture = good.sprite;
    RevertToOriginalSize();
    Adjust(good);
    topping.node().SetActive(onTop.has_value());
    if (!onTop) return;
    topping.picture = onTop->sprite;
    topping.node().rect.size = originalToppingSize + Vec2(0, onTop->heightReduce);
  }

  void RevertToOriginalSize() const { icon.node().rect.size = originalSize; }

  void Adjust(const ItemSetup& good) const {
    icon.node().rect.rotation = good.spriteRotation;
    icon.node().rect.size -= Vec2(good.widthReduce, good.heightReduce);
  }

  Image& icon;
  Image& topping;

 private:
  Vec2 originalSize, originalToppingSize;
};

}  // namespace BGame

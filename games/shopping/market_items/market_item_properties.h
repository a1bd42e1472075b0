// A tile of the older set: it types an item's name, then shows its picture, and tells when it is touched.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/transitions/tween_controller.h"
#include "games/shopping/market_items/wet_market_item_info.h"

class MarketItemProperties final : public Component {
 public:
  struct Widgets {
    Image &marketItemImage, &marketItemBackground;
    Node &marketItemResultIcon_Check, &marketItemResultIcon_Ex, &focusPointImage, &RippleObj;
    Label &marketItemText, &buyingMarketItemText;
    // Its node has the transition that hides both it and the focus point.
    Label& missedText;
  };

  struct Look {
    Vec2 imageOriginalScale, alternateImageScale;
    Color originalImageColor = WHITE, originalTextColor = BLACK;
  };

  // The description, which may be null, must outlive its use here.
  MarketItemProperties(const Widgets& widgets, const Look& look, WetMarketItemInfo* itemInfo)
      : itemInfo(itemInfo), ui(widgets), look(look) {}

  // Without an `itemInfo` there is no name and no picture to apply.
  void ApplyMarketItemInfo();
  void RevertImageToOriginalScale() const { ui.marketItemImage.node().rect.size = look.imageOriginalScale; }
  void ApplyImageAdjustments() const;
  void ChangeToAlternateImage() const;
  void AssignDisplayName();
  void AssignBuyingMarketItemText() const;
  void ClearToppings() const;
  void ResetItem();

  void StartTyping() { RestartRoutine(typing, showTextCharactersTyping()); }
  void StopTyping() { typing.Stop(); }

  WetMarketItemInfo* itemInfo;
  std::optional<WetMarketInfoData> itemData;
  Action itemClickAction;
  int itemID = 0;
  std::string itemDisplayName;
  Seconds charTypeSpeed = 0.1f;

 private:
  void OnCreate() override;
  void OnEnable() override { ShowPicture(false); }

  Routine showTextCharactersTyping();
  std::string FullName() const;
  void ShowPicture(bool show) const;

  Widgets ui;
  Look look;
  Color originalBackgroundColor;
  RoutineHandle typing;
};

/*
 * Runs a tile that types out an item's name and then uncovers its picture. AssignDisplayName must
 * come before StartTyping, because the typing reads the name stored there and not the description.
 * When the name is complete, the routine applies the picture, shows the chosen topping and turns
 * the image on. ResetItem stops all this and clears the tile for another item. The description is
 * shared and may be null, so the methods that read it check it first.
 */
#include "games/shopping/market_items/market_item_properties.h"

#include "engine/ui/control.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "games/shopping/market_items/toppings_assign.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace {

// From the name's last character to the picture.
constexpr Seconds REVEAL_DELAY = 0.2f;

}  // namespace

void MarketItemProperties::OnCreate() {
  // Kept so that ResetItem can undo a later change of colour.
  originalBackgroundColor = ui.marketItemBackground.color;
  node().GetOrAdd<PointerArea>().e_OnPointerDown.Add(*this, [this] {
    // A copy, since the action may reset the tile.
    if (const Action action = itemClickAction) action();
  });
  if (!itemInfo) return;
  itemID = itemInfo->marketItemID;
  ui.marketItemImage.node().rect.rotation = itemInfo->marketItemRotation;
}

void MarketItemProperties::ApplyMarketItemInfo() {
  if (!itemInfo) return;
  itemID = itemInfo->marketItemID;
  ui.marketItemImage.picture = itemInfo->marketItemSprite;
  ui.marketItemImage.node().rect.rotation = itemInfo->marketItemRotation;
  // The adjustment subtracts from the current size, so the original size has to be restored first.
  // Otherwise a picture 200 wide with a widthReduce of 20 would be 180 after the first call and
  // 160 after the second.
  RevertImageToOriginalScale();
  ApplyImageAdjustments();
  ui.RippleObj.SetActive(false);
}

void MarketItemProperties::ApplyImageAdjustments() const {
  if (!itemInfo) return;
  const Vec2 size = ui.marketItemImage.node().rect.size -= Vec2(itemInfo->widthReduce, itemInfo->heightReduce);
  Log::Info("itemSize: ({}, {})", size.x, size.y);
}

void MarketItemProperties::ChangeToAlternateImage() const {
  if (!itemInfo) return;
  ui.marketItemImage.picture = itemInfo->AlternateImage;
  ui.marketItemImage.node().rect.size = look.alternateImageScale;
}

std::string MarketItemProperties::FullName() const {
  if (!itemInfo) return {};
  std::string name = Localized(itemInfo->marketItemName);
  const auto* toppings = node().Get<ToppingsAssign>();
  if (!toppings || toppings->ToppingText().empty()) return name;
  // The localized phrase marks the place of the ice cream's name with "@" and that of the topping
  // with "#".
  return ReplaceAll(ReplaceAll(Localized("IceCreamWithTopping"), "@", name), "#", Localized(toppings->ToppingText()));
}

void MarketItemProperties::AssignDisplayName() {
  // The label stays blank while the full name waits in itemDisplayName for the typing.
  ui.marketItemText.text = " ";
  itemDisplayName = FullName();
}

void MarketItemProperties::AssignBuyingMarketItemText() const {
  ui.buyingMarketItemText.text = FullName();
  ui.buyingMarketItemText.SetEnabled(true);
}

void MarketItemProperties::ClearToppings() const {
  // Empties the pool of the shared description, so other users of it are affected too. The copy in
  // itemData keeps its names.
  if (itemInfo) itemInfo->toppingPool.clear();
}

Routine MarketItemProperties::showTextCharactersTyping() {
  PlaySound("ItemReveal");
  ui.marketItemText.text.clear();
  // At the default speed "Egg" takes three steps of 0.1 seconds, and the picture follows 0.2
  // seconds later. An empty name goes straight to that last delay.
  for (size_t typed = 1; typed <= CharacterCount(itemDisplayName); ++typed) {
    ui.marketItemText.text = FirstCharacters(itemDisplayName, typed);
    co_await Wait(charTypeSpeed);
  }
  co_await Wait(REVEAL_DELAY, TimeBase::Play);
  PlaySound("Woosh");
  // The picture and its size are set while the image is still off, so that the previous item's
  // picture does not flash up.
  ApplyMarketItemInfo();
  if (const auto* toppings = node().Get<ToppingsAssign>()) toppings->ShowCurrentTopping();
  ShowPicture(true);
  ui.marketItemText.color = look.originalTextColor;
}

void MarketItemProperties::ShowPicture(bool show) const {
  ui.marketItemImage.SetEnabled(show);
  ui.marketItemBackground.SetEnabled(show);
}

void MarketItemProperties::ResetItem() {
  // Must stop first: a routine still running would turn the picture on again after the reset.
  StopTyping();
  itemInfo = nullptr;
  itemClickAction = nullptr;
  itemData.reset();

  RevertImageToOriginalScale();
  ShowPicture(false);
  for (Node* part : {&ui.marketItemResultIcon_Check, &ui.marketItemResultIcon_Ex, &ui.RippleObj})
    part->SetActive(false);
  for (Label* label : {&ui.marketItemText, &ui.buyingMarketItemText}) {
    label->text.clear();
    // Only the typed name's label stays on. The other waits for AssignBuyingMarketItemText to
    // enable it.
    label->SetEnabled(label == &ui.marketItemText);
  }
  ui.marketItemText.color = look.originalTextColor;
  ui.marketItemImage.color = look.originalImageColor;
  ui.marketItemBackground.color = originalBackgroundColor;

  auto& transition = ui.missedText.node().GetOrAdd<TweenController>();
  transition.OnHide(&ui.focusPointImage);
  transition.OnHide();
  ui.focusPointImage.rect.size = {1, 1};
  ui.focusPointImage.SetActive(true);
  ui.missedText.SetEnabled(false);
}

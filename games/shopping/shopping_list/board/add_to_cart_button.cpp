/*
 * Holds the state and look of a good on offer. Setup fills the button but leaves it hidden and
 * locked, so its owner must scale up the contents and call SetClickable before it can be used.
 * After that OnClick records each choice, and Toggle recolours the same frame to give the verdict.
 * The plainer button at the end only shows a good and passes on its clicks.
 */
#include "games/shopping/shopping_list/board/add_to_cart_button.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/kit/theme.h"
#include "foundation/text/text_manager.h"

namespace BGame {
namespace {

constexpr float FRAME_TINT = 0.16f;
constexpr Color CHOSEN = WHITE.Mixed(theme::HIGHLIGHT, 0.4f);

}  // namespace

void AddToCartButton::Setup(const ItemSetup& configuration, const std::optional<ItemSetup>& p_subID) {
  config = configuration;
  topping = p_subID;
  ApplyImageAdjustments();
  widgets.label.text = topping ? IceCreamName(config, *topping) : Localized(config.name);
  widgets.Contents.rect.scale = {0, 0};
  selected = false;
  widgets.SelectorBG.node().SetActive(false);
  SetClickable(false);
}

void AddToCartButton::ApplyImageAdjustments() const {
  ShowOn(widgets.icon);
  const Vec2 size = widgets.icon.icon.node().rect.size;
  Log::Info("itemSize: ({}, {})", size.x, size.y);
}

void AddToCartButton::OnClick(bool select) {
  selected = select;
  Frame(theme::PRIMARY, "shopping_basket");
  // Replaces the pale fill that Frame has just set, so the order of these two matters.
  widgets.SelectorBG.color = CHOSEN;
  widgets.SelectorBG.node().SetActive(select);
  PlaySound(select ? "ButtonClick2" : "ButtonClick1");
}

// Leaves `selected` as it was, so Selected still tells what the player chose after the verdict is
// shown. The frame is switched on because a good that was not chosen has it hidden.
void AddToCartButton::Toggle(bool isCorrect) const {
  Frame(isCorrect ? theme::POSITIVE : theme::NEGATIVE, isCorrect ? "check" : "close");
  widgets.SelectorBG.node().SetActive(true);
}

void AddToCartButton::Frame(Color color, std::string icon) const {
  widgets.SelectorBG.color = WHITE.Mixed(color, FRAME_TINT);
  widgets.SelectorBG.borderColor = color;
  widgets.mark.text = std::move(icon);
  // The mark's parent must have an Image, the badge's disc, as the pointer is used without a
  // check.
  widgets.mark.node().parent()->Get<Image>()->color = color;
}

std::optional<ItemID> AddToCartButton::SubID() const {
  if (!topping) return std::nullopt;
  return topping->itemID;
}

// Only an ice cream has a pair; a good without a topping gives nothing.
std::optional<ItemPair> AddToCartButton::Pair() const {
  if (!topping) return std::nullopt;
  return ItemPair{CurrentID(), topping->itemID};
}

void MarketItemButton::SetUpButton(const ItemSetup& config) {
  ID = config.itemID;
  Icon.picture = config.sprite;
  ItemName.text = Localized(config.name);
}

void MarketItemButton::RegisterAction(Action axn) {
  // Without this, registering again would run the old action along with the new one.
  button.e_OnClick.Clear();
  button.OnClick(*this, std::move(axn)).OnClick([] {
    PlaySound("ButtonClick2");
    PlaySound("ButtonClick3");
  });
}

}  // namespace BGame

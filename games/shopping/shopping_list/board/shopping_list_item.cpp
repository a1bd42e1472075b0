/*
 * Prepares an entry from a good, types its name, and marks it at the end. `Initialize` clears what
 * an earlier use left and fills in picture and name while both stay hidden; `RevealItem` uncovers
 * them and `CheckItemFeedback` colours the card. The size methods let the board find one size for
 * all names.
 */
#include "games/shopping/shopping_list/board/shopping_list_item.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/kit/motion.h"
#include "foundation/localized/localized_text_ui.h"
#include "foundation/text/text_manager.h"

namespace BGame {
namespace {

constexpr Seconds CHAR_TYPE_SPEED = 0.1f, PAUSE_AFTER_TYPING = 0.2f, MARK_DELAY = 0.3f;
constexpr float LARGEST_NAME = 45, SMALLEST_NAME = 30, NAME_SIZE_STEP = 3;
constexpr Color TYPING_COLOR = theme::NEGATIVE;
constexpr Color BG_DEFAULT = Color::Hex(0xC8E4E6), BG_CORRECT = Color::Hex(0xCDEBC5), BG_WRONG = Color::Hex(0xF9D6D0);

}  // namespace

void ShoppingListItem::Initialize(const ItemSetup& currentIconInfo, const std::optional<ItemSetup>& toppingIconInfo) {
  config = currentIconInfo;
  subConfig = toppingIconInfo;
  ResetItem();
  widgets.Icon.Show(config, subConfig);
  std::string name = subConfig ? IceCreamName(config, *subConfig) : Localized(config.name);
  if (multiline) std::ranges::replace(name, ' ', '\n');
  widgets.ItemName.text = std::move(name);
}

void ShoppingListItem::ResetItem() const {
  widgets.focusPoint.Reset();
  Dismiss(widgets.correctObj);
  Dismiss(widgets.wrongObj);
  widgets.contents.rect.scale = {1, 1};
  widgets.IconShadow.color = BG_DEFAULT;
  widgets.ItemName.color = theme::TEXT;
  // The text stays in place and merely has no visible characters, so typing just raises this
  // number.
  widgets.ItemName.visibleCharacters = 0;
  ShowPicture(false);
}

void ShoppingListItem::ShowPicture(bool shown) const {
  widgets.IconShadow.SetEnabled(shown);
  // `IsRevealed` reads this node's active state, so an entry counts as revealed once its picture
  // is shown.
  widgets.Icon.icon.node().SetActive(shown);
}

Routine ShoppingListItem::RevealItem() {
  Label& name = widgets.ItemName;
  ShowPicture(false);
  name.color = TYPING_COLOR;
  PlaySound("ItemReveal");
  typing = true;
  // `StopTyping` ends the loop at the next step. A name of six characters takes 0.6 seconds; if
  // stopped after three, those three stay and the picture still follows.
  for (int typed = 1; typing && typed <= name.CharacterCount(); ++typed) {
    name.visibleCharacters = typed;
    co_await Wait(CHAR_TYPE_SPEED);
  }
  co_await Wait(PAUSE_AFTER_TYPING, TimeBase::Play);
  PlaySound("Woosh");
  name.color = theme::TEXT;
  ShowPicture(true);
  kit::Pulse(widgets.Icon.icon.node());
}

void ShoppingListItem::CheckItemFeedback(bool isCorrect) const {
  widgets.IconShadow.color = isCorrect ? BG_CORRECT : BG_WRONG;
  Appear(isCorrect ? widgets.correctObj : widgets.wrongObj, MARK_DELAY);
  PlaySound(isCorrect ? "RevealCorrect" : "RevealWrong");
}

bool ShoppingListItem::HasCustomNameSize() const {
  const auto& sizes = widgets.ItemName.node().Get<LocalizedTextUI>()->fontSizes;
  return std::ranges::count(sizes, TextManager::CurrentLanguage(), &LocalizedTextUI::CustomFontSize::language) > 0;
}

float ShoppingListItem::FittingNameSize() const {
  const Label& name = widgets.ItemName;
  // Measures on a separate label, so the one on the paper does not change. Sizes go down from 45
  // in steps of 3: a name that is cut off at 42 but not at 39 gets 39. 30 is the floor and is
  // returned without a test.
  Label trial(name.text, {.size = LARGEST_NAME, .weight = name.weight});
  trial.font = name.font;
  trial.lineHeight = name.lineHeight;
  for (; trial.size > SMALLEST_NAME; trial.size -= NAME_SIZE_STEP) {
    trial.Arrange(name.node().LocalBox());
    if (!trial.IsCutOff()) break;
  }
  return trial.size;
}

void ShoppingListItem::ChangeToAlternateImage() const {
  widgets.Icon.icon.picture = config.altIcon;
  // `RevertImageToOriginalScale` undoes this size but not the picture.
  widgets.Icon.icon.node().rect.size = widgets.alternateImageScale;
}

Vec2 ShoppingListItem::GetVectorID() const {
  return {static_cast<int>(config.itemID), subConfig ? static_cast<int>(subConfig->itemID) : 0};
}

std::optional<ItemPair> ShoppingListItem::Pair() const {
  if (!subConfig) return std::nullopt;
  return ItemPair{config.itemID, subConfig->itemID};
}

}  // namespace BGame

/*
 * Moves the board from phase to phase and reveals things step by step. `ChangeState` starts a
 * phase; the list and buying phases then put up a banner, open a flower and start a countdown.
 * Either the activity reports enough concentration or the countdown ends, and whichever comes
 * first claims the reveal and restarts the single `currentCoroutine`. That closes the flower,
 * shows the entry or the goods, and for the list opens the next flower. The timer, its actions and
 * `toNextItem` are shared, so a phase has to set them up before it relies on them.
 */
#include "games/shopping/shopping_list/board/game_base_b.h"

#include <cmath>

#include "foundation/audio/audio_manager.h"
#include "foundation/kit/motion.h"
#include "foundation/text/text_manager.h"

namespace BGame {
namespace {

constexpr Seconds FOCUS_TIME = 20;
constexpr Seconds LIST_DELAY = 0.4f, REVEAL_DELAY = 0.5f, GROW_TIME = 0.2f;
constexpr int SECONDS_PER_MINUTE = 60;

// In the order of `STATE`.
constexpr const char* STATE_NAMES[] = {"None",
                                       "Initialize",
                                       "RememberShoppingList",
                                       "MoneyManagement",
                                       "MoneyManagementQuestionaire",
                                       "BuyingMarketItem",
                                       "ResultScreen"};

// By value, since the action may replace itself.
void Run(Action action) {
  if (action) action();
}

}  // namespace

void InstructionLine::Show(std::string_view key, Action then) const {
  label.text = Localized(key);
  Appear(transition, 0, std::move(then));
}

void GameBaseB::OnCreate() {
  for (AddToCartButton* button : widgets.BuyButtons) {
    button->widgets.btn.e_OnClick.Clear();
    button->widgets.btn.OnClick(*this, [this, button] { BuyButtonClick(*button); });
  }
}

void GameBaseB::ChangeState(STATE NextState) {
  Log::Info("AttemptRun{}", STATE_NAMES[static_cast<int>(NextState)]);
  if (NextState == STATE::MoneyManagementQuestionaire) return Run(callbacks.MoneyManagementQuestion);
  // A repeated state is dropped, so its start cannot run twice; the money phase is the exception
  // and may be started again.
  if (NextState == STATE::None || (NextState == currentState && NextState != STATE::MoneyManagement)) return;
  switch (currentState = NextState) {
    case STATE::Initialize: return OnInitialize();
    case STATE::RememberShoppingList: return OnStartRememberItems();
    case STATE::MoneyManagement: return OnStartMoneyGame();
    case STATE::BuyingMarketItem: return OnBuyMarketItems();
    default: return OnShowResults();
  }
}

void GameBaseB::ResetValues() {
  // The routine stops first, since it works on the entries that are handed back to the pool below.
  currentCoroutine.Stop();
  toNextItem = true;
  currentItem = 0;
  ClearTimer();
  callbacks = {};
  Dismiss(widgets.ShoppingListParent);
  Dismiss(widgets.InstructionTextPopup.transition);
  widgets.ShoppingListFocusPoint.Reset();
  widgets.ItemAmountlist.node().parent()->SetActive(false);
  widgets.buyingMarketItem_Canvas.SetActive(false);
  for (const Handle<ShoppingListItem>& entry : std::exchange(ShoppingListItems, {})) {
    entry->ResetItem();
    ObjectPoolHandler::Store(entry->node());
  }
}

void GameBaseB::ShowOnly(const Node& canvas) const {
  for (Node* each :
       {&widgets.rememberShoppingList_Canvas, &widgets.moneyManagement_Canvas, &widgets.buyingMarketItem_Canvas})
    each->SetActive(each == &canvas);
}

void GameBaseB::OnInitialize() {
  Dismiss(widgets.InstructionTextPopup.transition);
  ShowOnly(widgets.rememberShoppingList_Canvas);
  ClearTimer();
  currentCoroutine.Stop();
}

void GameBaseB::OnStartRememberItems() {
  Appear(widgets.ShoppingListParent, LIST_DELAY, [this] {
    PlaySound("PaperShow");
    widgets.ItemAmountlist.node().parent()->SetActive(true);
    if (callbacks.CallFocusBanner) callbacks.CallFocusBanner([this] { DisplayShoppingItems(); });
  });
}

void GameBaseB::OnStartMoneyGame() {
  Vanish(widgets.InstructionTextPopup.transition);
  ShowOnly(widgets.moneyManagement_Canvas);
}

void GameBaseB::OnBuyMarketItems() {
  // The last entry's reveal has used up `toNextItem`, so it is set again for the goods. The timer
  // stays paused until the flower has opened and `StartTimer` releases it.
  toNextItem = pauseTimer = true;
  OnTimerTic = callbacks.CheckFocus;
  Dismiss(widgets.InstructionTextPopup.transition);
  ShowOnly(widgets.buyingMarketItem_Canvas);
  widgets.ShoppingListFocusPoint.Reset();
  widgets.ProceedToCheckout.node().SetActive(false);
  callbacks.CallFocusBanner(
      [this] { widgets.InstructionTextPopup.Show(widgets.revealBannerMessage, [this] { OpenShopFocusPoint(); }); });
}

void GameBaseB::OnShowResults() {
  Dismiss(widgets.InstructionTextPopup.transition);
  ShowOnly(widgets.rememberShoppingList_Canvas);
  // The entries shrink to nothing here, and `CheckAnswerRoutine` grows them back one by one.
  for (const Handle<ShoppingListItem>& entry : ShoppingListItems) entry->widgets.contents.rect.scale = {0, 0};
  ClearTimer();
  RestartRoutine(currentCoroutine, CheckAnswerRoutine());
}

ShoppingListItem& GameBaseB::AddListEntry() {
  Node& entry = ObjectPoolHandler::Of(node()).Spawn(LIST_ENTRY_POOL, widgets.ShoppingGrid.node());
  entry.SetActive(true);
  return *ShoppingListItems.emplace_back(entry.Get<ShoppingListItem>());
}

void GameBaseB::DisplayShoppingItems() {
  currentItem = 0;
  OnTimerTic = callbacks.CheckFocus;
  // Needs at least one entry, since `front` is not checked. A size set for the current language is
  // kept; otherwise all entries share one.
  if (!ShoppingListItems.front()->HasCustomNameSize()) MakeNamesOneSize();
  ShowNext();
}

void GameBaseB::MakeNamesOneSize() const {
  // The smallest fitting size wins: if three names fit at 45, 39 and 42, all three are set to 39.
  float size = UNBOUNDED;
  for (const Handle<ShoppingListItem>& entry : ShoppingListItems) size = std::min(size, entry->FittingNameSize());
  for (const Handle<ShoppingListItem>& entry : ShoppingListItems) entry->SetNameSize(size);
}

void GameBaseB::ShowNext() {
  Run(callbacks.StartAttentionBars);
  toNextItem = true;
  const FocusPoint& focusPoint = ShoppingListItems[currentItem]->widgets.focusPoint;
  if (currentItem > 0) {
    focusPoint.Open();
  } else {
    widgets.InstructionTextPopup.Show(widgets.revealBannerMessage, [&focusPoint] {
      PlaySound("ButtonClick4");
      focusPoint.Open();
    });
  }
  // The countdown starts together with the instruction line, not after it as for the goods. Its 20
  // seconds end in a reveal marked as timed out, unless the player has claimed it before.
  StartTimer(FOCUS_TIME, false, [this] {
    if (ClaimReveal()) RestartRoutine(currentCoroutine, RevealShoppingListRoutine(true));
  });
}

void GameBaseB::OpenShopFocusPoint() {
  PlaySound("ButtonClick4");
  widgets.ShoppingListFocusPoint.Open([this] {
    StartTimer(FOCUS_TIME, false, [this] {
      if (ClaimReveal()) RestartRoutine(currentCoroutine, RevealGridItemsRoutine(true));
    });
  });
}

bool GameBaseB::ClaimReveal() {
  // Reads and clears the flag in one step. If the player succeeds after 12 seconds, the flag turns
  // false and the timer pauses with 8 left; a later call gets false and starts nothing.
  if (!std::exchange(toNextItem, false)) return false;
  pauseTimer = true;
  return true;
}

void GameBaseB::ShowRevealedItem() {
  if (ClaimReveal()) RestartRoutine(currentCoroutine, RevealShoppingListRoutine(false));
}

void GameBaseB::ShowShopchoices() {
  if (ClaimReveal()) RestartRoutine(currentCoroutine, RevealGridItemsRoutine(false));
}

Node& GameBaseB::GetCurrentFocusPos() const {
  if (currentItem < ShoppingListItems.size()) return ShoppingListItems[currentItem]->widgets.Icon.icon.node();
  return widgets.ShoppingListFocusPoint.focusPointImage.node();
}

Routine GameBaseB::CloseFocusPoint(FocusPoint focusPoint, bool TimeOut) {
  co_await Wait(REVEAL_DELAY);
  // The routine does not wait for the flower or the word to go; the callback reports that, while
  // the reveal goes on.
  focusPoint.Close(TimeOut, TimeOut ? callbacks.OnFocusFail : callbacks.OnFocusSuccess);
  if (!TimeOut) co_await NextFrame();
}

Routine GameBaseB::RevealShoppingListRoutine(bool TimeOut) {
  ShoppingListItem& entry = *ShoppingListItems[currentItem];
  co_await CloseFocusPoint(entry.widgets.focusPoint, TimeOut);
  co_await entry.RevealItem();
  co_await Wait(REVEAL_DELAY);
  if (++currentItem < ShoppingListItems.size()) {
    ShowNext();
  } else {
    co_await callbacks.AfterShoppingListRoutine();
  }
}

Routine GameBaseB::RevealGridItemsRoutine(bool TimeOut) {
  co_await CloseFocusPoint(widgets.ShoppingListFocusPoint, TimeOut);
  Node& grid = widgets.buyGridCG.node();
  // Starts from nothing, as the tray keeps its full size after an earlier growth and would
  // otherwise appear all at once.
  grid.rect.scale = {0, 0};
  widgets.buyGridCG.alpha = 1;
  co_await LerpScale(grid, {1, 1}, GROW_TIME);
  widgets.InstructionTextPopup.Show(widgets.buySelectMessage);
  for (const AddToCartButton* button : widgets.BuyButtons) {
    co_await LerpScale(button->widgets.Contents, {1, 1}, GROW_TIME);
    button->SetClickable(true);
    co_await NextFrame();
  }
  widgets.buyGridCG.blocksPointer = true;
  RefreshBasket();
  widgets.basket.node.SetActive(true);
  widgets.ProceedToCheckout.node().SetActive(true);
}

void GameBaseB::HideOffer() const {
  widgets.buyGridCG.alpha = 0;
  widgets.buyGridCG.blocksPointer = false;
  widgets.basket.node.SetActive(false);
  widgets.ProceedToCheckout.interactable = false;
}

void GameBaseB::RefreshBasket() const {
  const Basket& basket = widgets.basket;
  size_t chosen = 0;
  // Goods fill the basket in the order of the buttons, not of the clicks. With two chosen, places
  // 0 and 1 are shown and the rest hidden. `at` throws if more are chosen than there are places.
  for (const AddToCartButton* button : widgets.BuyButtons)
    if (button->Selected()) button->ShowOn(basket.goods.at(chosen++));
  for (size_t place = 0; place < basket.goods.size(); ++place)
    basket.goods[place].icon.node().SetActive(place < chosen);
  basket.count.text = fmt::format("{}/{}", chosen, ShoppingListItems.size());
  kit::Pulse(*basket.count.node().parent());
}

void GameBaseB::StartTimer(Seconds duration, bool display, Action OntimerDone) {
  // Drops an event of the previous countdown, so `AddTimedEvent` has to come after `StartTimer`.
  TimedEvent = nullptr;
  if (OntimerDone) OnTimerDone = std::move(OntimerDone);
  TimerPill().SetActive(display);
  timer = duration;
  DisplayTime(timer);
  pauseTimer = false;
}

void GameBaseB::StopTimer() {
  pauseTimer = true;
  // `OnTimerDone` survives a stop, so a later `StartTimer` with an empty action can still use it;
  // `ClearTimer` drops that too.
  OnTimerTic = TimedEvent = nullptr;
  timer = 0;
  TimerPill().SetActive(false);
}

void GameBaseB::ClearTimer() {
  StopTimer();
  OnTimerDone = nullptr;
}

void GameBaseB::AddTimedEvent(Seconds timeToRun, Action axn) {
  Log::Info("REGISTER TIMED EVENT AT : {}", timeToRun);
  // Counted in time left, not time passed: 5 on a countdown of 20 seconds runs the action after
  // 15.
  valueToCheck = timeToRun;
  TimedEvent = std::move(axn);
}

void GameBaseB::TimerTic() {
  if (pauseTimer || timer <= 0) return;
  timer -= Time::Delta();
  // The tick action may claim the reveal in the very tick in which time runs out. The done action
  // below still runs then, but its own claim fails.
  if (CheckState(STATE::RememberShoppingList) || CheckState(STATE::BuyingMarketItem)) Run(OnTimerTic);
  DisplayTime(timer);
  // Taken out before it runs, so the action can register the next event without this step wiping
  // it.
  if (timer <= valueToCheck) Run(std::exchange(TimedEvent, {}));
  if (timer > 0) return;
  pauseTimer = true;
  Run(OnTimerDone);
  // The reveal routines wait half a second before they reach the next `StartTimer`, so their timer
  // is not hit by this clearing.
  OnTimerDone = TimedEvent = nullptr;
  timer = 0;
  TimerPill().SetActive(false);
}

void GameBaseB::DisplayTime(Seconds timeToDisplay) const {
  // The last tick can take the timer just below zero; the cast cuts toward zero, so -0.02 shows as
  // 0.
  widgets.TimerText.text = fmt::format(" {}", static_cast<int>(timeToDisplay) % SECONDS_PER_MINUTE);
}

Routine GameBaseB::LerpScale(Handle<Node> rect, Vec2 targetScale, Seconds lerpDuration) {
  if (!rect) co_return Log::Error("There is nothing to scale.");
  const Vec2 from = rect->rect.scale;
  co_await Over(lerpDuration,
                [&](float t) { rect->rect.scale = glm::mix(from, targetScale, Ease(TweenEase::OutCubic, t)); });
}

Routine GameBaseB::LerpAnchoredPositionY(Handle<Node> rect, float targetY, Seconds lerpDuration) {
  if (!rect) co_return Log::Error("There is nothing to move.");
  const float from = rect->rect.position.y;
  co_await Over(lerpDuration, [&](float t) { rect->rect.position.y = std::lerp(from, targetY, t); });
}

}  // namespace BGame

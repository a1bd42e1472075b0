// The board of the shopping-list game: the list, revealed entry by entry; the goods on offer; the marked list; and the
// one countdown that all phases share. What a good is, is left to a stall (stalls.h). The activity drives the board and
// hears from it through the callbacks.
#pragma once

#include "engine/ui/layout.h"
#include "engine/widgets/groups.h"
#include "games/shopping/shopping_list/board/add_to_cart_button.h"
#include "games/shopping/shopping_list/board/shopping_list_item.h"

namespace BGame {

enum class STATE {
  None,
  Initialize,
  RememberShoppingList,
  MoneyManagement,
  // Entered for each question, but never reported: the board stays in `MoneyManagement`.
  MoneyManagementQuestionaire,
  BuyingMarketItem,
  ResultScreen,
};

// A line that tells the player what to do now.
struct InstructionLine {
  void Show(std::string_view key, Action then = {}) const;

  Label& label;
  TweenController& transition;
};

// Shows what has been chosen so far.
struct Basket {
  Node& node;
  std::vector<GoodPicture> goods;
  Label& count;
};

class GameBaseB : public Component {
 public:
  struct Widgets {
    Node& rememberShoppingList_Canvas;
    TweenController& ShoppingListParent;
    Grid& ShoppingGrid;
    // The counter of revealed entries. Like the timer's text, it is shown and hidden with the pill that it lies on.
    Label& ItemAmountlist;
    Label& TimerText;
    Node& moneyManagement_Canvas;
    Node& buyingMarketItem_Canvas;
    OpacityGroup& buyGridCG;
    FocusPoint ShoppingListFocusPoint;
    std::vector<AddToCartButton*> BuyButtons;
    Basket basket;
    Button& ProceedToCheckout;
    InstructionLine InstructionTextPopup;
    std::string revealBannerMessage, buySelectMessage;
  };

  struct Callbacks {
    std::function<Routine()> AfterShoppingListRoutine;
    Action MoneyManagementQuestion;
    // Runs on each tick of a focus phase.
    Action CheckFocus;
    Action StartAttentionBars;
    Action OnFocusSuccess, OnFocusFail;
    // With whether everything on the list was bought.
    std::function<void(bool)> OnCallResult;
    // With what to do once the banner has gone.
    std::function<void(Action)> CallFocusBanner;
  };

  explicit GameBaseB(Widgets widgets) : widgets(std::move(widgets)) {}

  void ChangeState(STATE NextState);
  bool CheckState(STATE stateToCheck) const { return currentState == stateToCheck; }
  // Clears the board for a new play, and drops the callbacks.
  void ResetValues();

  // Draws the list and the goods on offer.
  virtual void GenerateMarketItems(int numberOfItems) = 0;
  virtual bool IsOnList(const AddToCartButton& btn) const = 0;
  virtual bool IsPassed() const = 0;

  // The player has concentrated long enough. Only the first call of a focus phase counts.
  void ShowRevealedItem();
  void ShowShopchoices();
  // What is being revealed.
  Node& GetCurrentFocusPos() const;

  // An empty action leaves the earlier one in place. A timer that the action itself starts is cleared at once.
  void StartTimer(Seconds duration, bool display, Action OntimerDone);
  void StopTimer();
  // Runs the action once, when that much time is left. There is one at a time.
  void AddTimedEvent(Seconds timeToRun, Action axn);
  // The timer moves only by this, so it stands still while the game is not in play.
  void TimerTic();

  static Routine LerpScale(Handle<Node> rect, Vec2 targetScale, Seconds lerpDuration);
  static Routine LerpAnchoredPositionY(Handle<Node> rect, float targetY, Seconds lerpDuration);

  const Widgets widgets;
  Callbacks callbacks;
  // In list order.
  std::vector<Handle<ShoppingListItem>> ShoppingListItems;

 protected:
  virtual void BuyButtonClick(AddToCartButton& btn) = 0;
  virtual void Checkout() { ChangeState(STATE::ResultScreen); }
  virtual Routine CheckAnswerRoutine() = 0;

  ShoppingListItem& AddListEntry();
  void HideOffer() const;
  void RefreshBasket() const;

 private:
  void OnCreate() override;
  void OnEnable() override { widgets.ProceedToCheckout.e_OnClick.AddUnique(*this, &GameBaseB::Checkout); }
  void OnDisable() override { widgets.ProceedToCheckout.e_OnClick.Remove(*this); }

  void OnInitialize();
  void OnStartRememberItems();
  void OnStartMoneyGame();
  void OnBuyMarketItems();
  void OnShowResults();
  void ShowOnly(const Node& canvas) const;

  void DisplayShoppingItems();
  void MakeNamesOneSize() const;
  void ShowNext();
  void OpenShopFocusPoint();
  // False when this focus phase has had its reveal.
  bool ClaimReveal();
  Routine CloseFocusPoint(FocusPoint focusPoint, bool TimeOut);
  Routine RevealShoppingListRoutine(bool TimeOut);
  Routine RevealGridItemsRoutine(bool TimeOut);

  void ClearTimer();
  void DisplayTime(Seconds timeToDisplay) const;
  Node& TimerPill() const { return *widgets.TimerText.node().parent(); }

  STATE currentState = STATE::None;
  // The entry being revealed; the list's size once all are.
  size_t currentItem = 0;
  // A focus phase is open, so a reveal may begin.
  bool toNextItem = true;
  RoutineHandle currentCoroutine;

  Seconds timer = 0;
  bool pauseTimer = false;
  Action OnTimerDone, OnTimerTic, TimedEvent;
  Seconds valueToCheck = 0;
};

}  // namespace BGame

// The game of number sense. In each of three rounds the player focuses on a dot, and then buys from a shelf of priced
// goods: those that spend the wallet exactly, or the dearest, or the cheapest. All three must be right to pass.
#pragma once

#include "games/shopping/budget/budget_focus.h"
#include "games/shopping/budget/budget_pieces.h"
#include "games/shopping/budget/budget_scores.h"
#include "training/activity/brain_training_activity.h"

class BrainTrainingActivity_BudgetShopper final : public BrainTrainingActivity {
 public:
  static constexpr PoolType TILE_POOL = PoolType::PoolObject1, RECEIPT_POOL = PoolType::PoolObject2;

  enum class LEVELSTATE { ROUND_SETUP, FOCUS_STATE, ANSWER_WAIT, SHOW_ROUND_RESULT, ROUND_END_BANNER };

  struct Widgets {
    BudgetShopper::ShelfLayouts shelf;
    BudgetShopper::FocusPhase& focus;
    // The paper, and the list of lines on it.
    Node &receipt, &itemReceiptHolder;
    Label& totalText;
    Node& walletLabel;
    Label& budgetText;
    Node& questionTextObj;
    Label& questionText;
    // Says how to put a good back.
    Node& tapItem;
    Node& doneButton;
  };

  BrainTrainingActivity_BudgetShopper(const Frame& frame, const Widgets& widgets, BudgetShopper::Levels levels,
                                      std::vector<BudgetShopper::ItemData> items);

  void ChangeLevelState(LEVELSTATE state);
  void ChangeLevelState(int state) { ChangeLevelState(LEVELSTATE{state}); }
  void DelayedChangeLevelState(LEVELSTATE state, Seconds waitTime);
  LEVELSTATE CurrentLevelState() const { return levelState; }
  bool IsWaitingForAnswer() const { return levelState == LEVELSTATE::ANSWER_WAIT; }

  // These three do nothing unless the game is in play and waits for an answer. The first puts the good at a shelf
  // position on the receipt and tells whether it did; the second takes it off again.
  bool OnClickItem(int index);
  void OnClickItemReset(int index);
  void OnCheckout();

  bool IsPassed() const override { return tally.perfectRound == maxRound; }

  const BudgetShopper::Round& ThisRound() const { return round; }
  const std::vector<BudgetShopper::ShopItem*>& Shelf() const { return itemOnSale; }
  const std::vector<BudgetShopper::ReceiptItem*>& Receipt() const { return receiptLines; }

  // A line has been added to the receipt.
  Event<> e_OnItemListed;

 private:
  void OnCreate() override;
  void ActivityUpdate() override;
  void SetupLevel(int level) override;
  void OnEndState() override;
  void DisplayResultsScreen() override;
  void CalculateBehaviourScore() override;
  Json CreateBehaviourInfo() override;

  void EnterLevelState();
  void RoundInit();
  void AnnounceRound();
  void AskForFocus();
  void OnFocusEnded(bool isFocused);
  Routine RevealShelf();
  void AnnounceRoundEnd();
  void ClearLevel();

  bool TakesAnswers() const { return IsPlayState() && IsWaitingForAnswer(); }
  // The receipt of an exact amount takes no more goods than are asked for.
  bool CompleteAnswers() const;
  void OnClickReceiptItem(int index) const;
  void DeleteReceiptItem(BudgetShopper::ReceiptItem& line);
  void CheckDoneButton() const;
  void CheckTapItem() const;
  void MarkReceipt(const BudgetShopper::Checkout& checkout) const;
  void Reward(int points, const Node& where);

  Widgets ui;
  BudgetShopper::Levels levels;
  std::vector<BudgetShopper::ItemData> items;

  int incrementPoints = 0, maxPossibleScore = 0;
  BudgetShopper::Tally tally;
  BudgetShopper::Round round;
  std::vector<BudgetShopper::ShopItem*> itemOnSale;
  std::vector<BudgetShopper::ReceiptItem*> receiptLines;
  bool roundPass = false;
  // Spent waiting for the answer.
  Seconds roundTime = 0;

  LEVELSTATE levelState = LEVELSTATE::ROUND_SETUP;
  bool levelStateCallOnce = true;
  RoutineHandle delayedChange, reveal;
};

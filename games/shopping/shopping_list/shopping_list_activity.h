// The delayed-memory game. The player reveals a shopping list by concentrating, is then kept busy with questions about
// a table of money, and at last has to buy what was on the list. Only the buying decides whether the level is passed.
#pragma once

#include "games/shopping/shopping_list/board/game_base_b.h"
#include "games/shopping/shopping_list/levels.h"
#include "games/shopping/shopping_list/money/money_manager.h"
#include "training/activity/brain_training_activity.h"

class BrainTrainingActivity_BGame final : public BrainTrainingActivity {
 public:
  struct Widgets {
    BGame::GameBaseB& game;
    BGame::MoneyManager& moneyManager;
    // Shown while the list is being revealed.
    Label& rememberShopping_TimeText;
    Button &countMoneyProceed, &doneCountingBtn;
    TweenController& proceedTransition;
    // Text keys: what the goods are called, and the banner after the list.
    std::string itemClassfication, rememberBannerMessage;
  };

  BrainTrainingActivity_BGame(const Frame& frame, Widgets widgets, LevelTable<BGame::ShoppingListLevelRow> levels);

  bool IsPassed() const override { return game.IsPassed(); }

  void CallGoodJobBanner(Action nextAction);
  void CallIncorrectBanner(Action nextAction);
  void CallTimeoutBanner(Action nextAction);
  void StartAttentionBars() const;
  void StopAttentionBars() const;

  // A look at the table: the first, or a shorter one before a further question.
  void StartMoneyManagementGame(bool isRestartForQuestion);
  void CheckAnswerAmount(const BGame::AnswerButton& answerToCheck);

  const BGame::ShoppingListLevelRow& Level() const { return level; }
  // The one asked last.
  const BGame::MoneyQuestion& Question() const { return question; }

  BGame::GameBaseB& game;
  BGame::MoneyManager& moneyManager;

 private:
  using QuestionsMode = BGame::MoneyManagement_QuestionsMode;

  void Start() override;
  void ActivityUpdate() override;
  void OnMenuState() override;
  void OnStartState() override;
  void OnCountdownState() override;
  void OnPlayState() override;
  void OnPauseState() override;
  void OnEndState() override;
  void SetupLevel(int levelNumber) override;
  void CalculateBehaviourScore() override;
  void DisplayResultsScreen() override;

  void ClearBoard();
  BGame::GameBaseB::Callbacks BoardCallbacks();
  void Announce(std::string_view key, Action nextAction);

  void SetUpShoppingListItems() const;
  void DisplayRevealedItemsCount() const;
  void CallFocusBanner(Action onDoneBanner);
  void FocusToShowShoppingList();
  void OnRevealItemSuccess();
  void OnRevealItemFailure() { EndFocusPhase(); }
  void EndFocusPhase();
  Routine ShoppingListItemsRevealed();
  void OfferMoneyPhase();

  // The money phase, in money_phase.cpp.
  QuestionsMode NextQuestionMode() const;
  QuestionsMode DetermineQuestionMode();
  void BeginLook(bool isRestartForQuestion);
  void MoneyManagementTimeOut();
  void EnableMoneyManagementQuestion();
  void AssignButtonValues();
  std::string GetInstructionHeader() const;
  Routine ShowQuestionAndChoices();
  void AfterAnswer();

  Widgets ui;
  LevelTable<BGame::ShoppingListLevelRow> levels;
  BGame::ShoppingListLevelRow level;

  // Seconds of attention gathered in this focus phase.
  Seconds focusPoints = 0;
  // The entries dealt with, whether by attention or not.
  int revealedItem = 0;

  // Those not yet asked.
  std::vector<QuestionsMode> questionModes;
  QuestionsMode currQuestionmode = QuestionsMode::NONE;
  // The count question is about the notes, and otherwise about the coins.
  bool determineMoneyCount = false;
  BGame::MoneyQuestion question;
  RoutineHandle asking;
};

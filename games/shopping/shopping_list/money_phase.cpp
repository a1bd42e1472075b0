// The middle of the game: a look at the money table, a question about it, and so on until none is left.
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "games/shopping/shopping_list/shopping_list_activity.h"
#include "training/activity/game_cues.h"

using namespace BGame;

namespace {

constexpr Seconds FIRST_LOOK = 60, LATER_LOOK = 30, SHORTEST_LOOK = 7;
constexpr float SIGN_GAP = 10;

// The sign of an answer rises beside it on the grid's outer side, up to the height of the answer's mark: clear of the
// mark, of the other answers, and of the question above them.
Vec2 SignBeside(const BrainTrainingActivity& game, const AnswerButton& answer) {
  const Node& button = answer.button.node();
  // The mark's parent is measured, not the mark alone, so that the sign clears the whole badge.
  const Box box = game.BoxOnBoard(button), mark = game.BoxOnBoard(*answer.mark.node().parent());
  const float half = BrainTrainingActivity::REMARK_SIGN_BOX.x / 2 + SIGN_GAP;
  const bool onTheRight = box.Center().x > game.BoxOnBoard(*button.parent()).Center().x;
  // On the right the badge can stick out beyond the button, so the farther edge counts. With the
  // button ending at 500 and the badge at 516, the sign's box begins at 526.
  const Vec2 end{onTheRight ? std::max(box.max.x, mark.max.x) + half : box.min.x - half, mark.Center().y};
  // The sign starts lower by the height that it rises, so that it ends level with the mark. The
  // result is an offset from the button's place on the board.
  return end - Vec2(0, BrainTrainingActivity::REMARK_RISE) - game.OnBoard(button);
}

}  // namespace

// Only looks at the front of the queue. `DetermineQuestionMode` is what takes the mode out.
MoneyManagement_QuestionsMode BrainTrainingActivity_BGame::NextQuestionMode() const {
  return questionModes.empty() ? QuestionsMode::NONE : questionModes.front();
}

MoneyManagement_QuestionsMode BrainTrainingActivity_BGame::DetermineQuestionMode() {
  const QuestionsMode mode = NextQuestionMode();
  // Removes every entry of that mode, so one listed twice is asked once. With an empty queue the
  // mode is `NONE` and nothing is removed.
  std::erase(questionModes, mode);
  return mode;
}

void BrainTrainingActivity_BGame::StartMoneyManagementGame(bool isRestartForQuestion) {
  Dismiss(ui.proceedTransition);
  moneyManager.widgets.moneyManagementQuestion_Canvas.SetActive(false);
  game.ChangeState(STATE::MoneyManagement);
  game.widgets.ItemAmountlist.node().parent()->SetActive(false);
  Dismiss(moneyManager.Instructions().transition);
  // The piece has to exist before the look begins, since `MoneyEnter` moves the pieces that are
  // there by then.
  if (NextQuestionMode() == QuestionsMode::FIND_THE_DIFFERENCE) moneyManager.CreateRandomMoneyItem();
  // The mode is read without being taken, so the question after this look is the one that the
  // banner prepares for.
  Announce(LookBannerKey(NextQuestionMode()), [=, this] { BeginLook(isRestartForQuestion); });
}

void BrainTrainingActivity_BGame::BeginLook(bool isRestartForQuestion) {
  if (isRestartForQuestion) {
    PlaySound("MoneySound");
    moneyManager.MoneyEnter();
  } else {
    moneyManager.ConfigureMoney();
  }
  moneyManager.ToggleMoneyControl(true);

  const Seconds limit = isRestartForQuestion ? LATER_LOOK : FIRST_LOOK;
  game.StartTimer(limit, true, [this] { MoneyManagementTimeOut(); });
  // Set at 53 for the first look and at 23 for later ones. Until then the player has no button to
  // end the look.
  game.AddTimedEvent(limit - SHORTEST_LOOK, [this] { ui.doneCountingBtn.node().SetActive(true); });

  moneyManager.SetInstructionText(Localized("DragCoins_ins"));
  TweenController& swell = moneyManager.Instructions().transition;
  // Once the text has swollen, the same transition is played backwards to bring it to its normal
  // size.
  Appear(swell, 0, [&swell] {
    PlaySound("ButtonClick2");
    swell.OnHide();
  });
}

// Running out of time takes the same path as the player's own tap, so there is a single way from
// the look to the question.
void BrainTrainingActivity_BGame::MoneyManagementTimeOut() { ui.doneCountingBtn.Click(); }

void BrainTrainingActivity_BGame::EnableMoneyManagementQuestion() {
  moneyManager.ToggleMoneyControl(false);
  currQuestionmode = DetermineQuestionMode();
  if (currQuestionmode == QuestionsMode::NONE) return;
  game.StopTimer();
  // Another tap on it would skip this question.
  ui.doneCountingBtn.node().SetActive(false);
  Dismiss(moneyManager.Instructions().transition);
  moneyManager.MoneyExit();

  // Has to come before the header is set: it fills `question`, and the header reads its key.
  AssignButtonValues();
  moneyManager.widgets.question.label.text = GetInstructionHeader();
  moneyManager.widgets.moneyManagementQuestion_Canvas.SetActive(true);
  // Restarted rather than started, so that two runs never animate the same buttons. `ClearBoard`
  // stops it through the same handle.
  RestartRoutine(asking, ShowQuestionAndChoices());
}

void BrainTrainingActivity_BGame::AssignButtonValues() {
  // Filled by position, so the order must match the fields of `TableFacts`.
  const TableFacts facts{moneyManager.Amounts(), determineMoneyCount, moneyManager.RandomItem()};
  question = MakeQuestion(currQuestionmode, facts, Random::Shared());
  for (size_t index = 0; index < question.answers.size(); ++index)
    moneyManager.widgets.choices.at(index).label.text = question.answers[index];
}

std::string BrainTrainingActivity_BGame::GetInstructionHeader() const { return Localized(question.key); }

Routine BrainTrainingActivity_BGame::ShowQuestionAndChoices() {
  const std::vector<AnswerButton>& choices = moneyManager.widgets.choices;
  for (const AnswerButton& choice : choices) {
    choice.ShowPlain();
    choice.button.interactable = false;
    choice.transition.ResetActions();
    // The card is already active when this runs. At scale 0 the answers stay unseen until they pop
    // in.
    choice.button.node().rect.scale = {0, 0};
  }
  TweenController& swell = moneyManager.widgets.question.transition;
  Appear(swell);
  co_await Finished(swell);
  PlaySound("ButtonClick3");
  swell.OnHide();
  co_await Finished(swell);
  PlaySound("ButtonClick2");
  for (const AnswerButton& choice : choices) Appear(choice.transition);
  // All answers start together with the same settings, so waiting for the last one is enough. Only
  // then can they be tapped.
  co_await Finished(choices.back().transition);
  for (const AnswerButton& choice : choices) choice.button.interactable = true;
}

void BrainTrainingActivity_BGame::CheckAnswerAmount(const AnswerButton& answerToCheck) {
  // Locked before anything else, so that a second tap can't score the same question again.
  for (const AnswerButton& choice : moneyManager.widgets.choices) choice.button.interactable = false;
  // Compares the texts as shown. This works because `Ask` makes the right answer's text with the
  // same function as the button texts.
  const bool right = answerToCheck.label.text == question.rightAnswer;
  answerToCheck.ShowVerdict(right);
  AddGameScore(right ? level.incrementAmount : -level.decrementAmount);
  ShowSign(*this, right, answerToCheck.button.node(), SignBeside(*this, answerToCheck));
  const auto goOn = [this] { AfterAnswer(); };
  right ? CallGoodJobBanner(goOn) : CallIncorrectBanner(goOn);
}

void BrainTrainingActivity_BGame::AfterAnswer() {
  currQuestionmode = QuestionsMode::NONE;
  // The loop of the money phase: as long as modes are left, the same money comes back for another
  // look. Otherwise the attention reader starts afresh and the board goes on to buying.
  if (!questionModes.empty()) return StartMoneyManagementGame(true);
  VudoziderAttentionReader& reader = inActivityMenu.attentionBarReader;
  reader.Begin();
  reader.lastShownRipple = focusPoints = 0;
  game.ChangeState(STATE::BuyingMarketItem);
}

// The middle of the game: a look at the money table, a question about it, and so on until none is left.
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "games/shopping/shopping_list/shopping_list_activity.h"
#include "training/activity/game_cues.h"

using namespace BGame;

namespace {

constexpr Seconds FIRST_LOOK = 60, LATER_LOOK = 30, SHORTEST_LOOK = 7;
// The sign of an answer rises onto the answer's own mark, which says the same, and so stays under the question.
constexpr Vec2 SIGN_FROM_MARK{0, -BrainTrainingActivity::REMARK_RISE};

}  // namespace

MoneyManagement_QuestionsMode BrainTrainingActivity_BGame::NextQuestionMode() const {
  return questionModes.empty() ? QuestionsMode::NONE : questionModes.front();
}

MoneyManagement_QuestionsMode BrainTrainingActivity_BGame::DetermineQuestionMode() {
  const QuestionsMode mode = NextQuestionMode();
  std::erase(questionModes, mode);
  return mode;
}

void BrainTrainingActivity_BGame::StartMoneyManagementGame(bool isRestartForQuestion) {
  Dismiss(ui.proceedTransition);
  moneyManager.widgets.moneyManagementQuestion_Canvas.SetActive(false);
  game.ChangeState(STATE::MoneyManagement);
  game.widgets.ItemAmountlist.node().parent()->SetActive(false);
  Dismiss(moneyManager.Instructions().transition);
  if (NextQuestionMode() == QuestionsMode::FIND_THE_DIFFERENCE) moneyManager.CreateRandomMoneyItem();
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
  game.AddTimedEvent(limit - SHORTEST_LOOK, [this] { ui.doneCountingBtn.node().SetActive(true); });

  moneyManager.SetInstructionText(Localized("DragCoins_ins"));
  TweenController& swell = moneyManager.Instructions().transition;
  Appear(swell, 0, [&swell] {
    PlaySound("ButtonClick2");
    swell.OnHide();
  });
}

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

  AssignButtonValues();
  moneyManager.widgets.question.label.text = GetInstructionHeader();
  moneyManager.widgets.moneyManagementQuestion_Canvas.SetActive(true);
  RestartRoutine(asking, ShowQuestionAndChoices());
}

void BrainTrainingActivity_BGame::AssignButtonValues() {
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
  co_await Finished(choices.back().transition);
  for (const AnswerButton& choice : choices) choice.button.interactable = true;
}

void BrainTrainingActivity_BGame::CheckAnswerAmount(const AnswerButton& answerToCheck) {
  for (const AnswerButton& choice : moneyManager.widgets.choices) choice.button.interactable = false;
  const bool right = answerToCheck.label.text == question.rightAnswer;
  answerToCheck.ShowVerdict(right);
  AddGameScore(right ? level.incrementAmount : -level.decrementAmount);
  ShowSign(*this, right, *answerToCheck.mark.node().parent(), SIGN_FROM_MARK);
  const auto goOn = [this] { AfterAnswer(); };
  right ? CallGoodJobBanner(goOn) : CallIncorrectBanner(goOn);
}

void BrainTrainingActivity_BGame::AfterAnswer() {
  currQuestionmode = QuestionsMode::NONE;
  if (!questionModes.empty()) return StartMoneyManagementGame(true);
  VudoziderAttentionReader& reader = inActivityMenu.attentionBarReader;
  reader.Begin();
  reader.lastShownRipple = focusPoints = 0;
  game.ChangeState(STATE::BuyingMarketItem);
}

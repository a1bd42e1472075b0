/*
 * Fills the results panel and passes its buttons' clicks on to the activity. Both forms of
 * DisplayResults start with ShowLayout, which shows the parts of one layout, hides those of the
 * other and sets the shared heading; then they write their own texts. The click handlers are
 * static and need a live BrainTrainingActivity::instance.
 */
#include "training/activity/panels/results_ui.h"

#include "foundation/text/text_manager.h"
#include "platform/strings.h"
#include "training/activity/brain_training_activity.h"
#include "training/session/session_manager.h"

void BrainTraining_ResultsUI::DisplayResults(const PassFail& results) const {
  ShowLayout(true, results.type, results.activityName);
  std::string remark = Localized(results.passed ? results.passRemarkMessageKey : results.failRemarkMeessageKey);
  const std::vector<std::string>& values = results.passed ? results.bottomValues : results.failValues;
  // Placeholders count from 1 and the list from 0: with the values "7" and "90", "#1 of #2"
  // becomes "7 of 90". An empty list leaves the remark as it was localized.
  for (size_t i = 0; i < values.size(); ++i)
    remark = ReplaceAll(std::move(remark), fmt::format("#{}", i + 1), values[i]);
  ui.outcome.picture = results.passed ? "training/trophy" : "training/try_again";
  ui.UpperRemark.text = Localized(results.passed ? results.passHeaderMessageKey : results.failHeaderMessageKey);
  ui.BottomRemark.text = std::move(remark);
  ui.levelValue.text = std::to_string(results.level);
}

void BrainTraining_ResultsUI::DisplayResults(std::string_view activityName, std::string bottomRemark,
                                             std::string aValue, std::string bValue) const {
  ShowLayout(false, Category::Sustained_Attention, activityName);
  ui.outcome.picture = "training/stopwatch";
  ui.ValueA.text = std::move(aValue);
  ui.ValueB.text = std::move(bValue);
  ui.SmallBottomRemark.text = std::move(bottomRemark);
}

void BrainTraining_ResultsUI::ShowLayout(bool passFail, Category type, std::string_view activityName) const {
  for (Node* part : {&ui.UpperRemark.node(), &ui.BottomRemark.node(), ui.levelValue.node().parent()})
    part->SetActive(passFail);
  for (Node* part : {&ui.times, &ui.SmallBottomRemark.node()}) part->SetActive(!passFail);
  ui.CategoryLabel.text = Localized(CategoryName(type));
  ui.CategoryIcon.picture = CategoryPicture(type);
  ui.headerUI.text = Localized(activityName);
  ui.headerUI.node().SetActive(!activityName.empty());

  // Without a session manager this counts as normal play. Exactly one of the two buttons below is
  // shown in either case.
  const bool debugPlay = SessionManager::instance && SessionManager::instance->isDebugPlay;
  ui.continueBtn.SetActive(!debugPlay);
  ui.returnToTamselCenterBtn.SetActive(debugPlay);
}

void BrainTraining_ResultsUI::RestartLevel() {
  BrainTrainingActivity::instance->ChangeState(BrainTrainingActivity::State::Start);
}

void BrainTraining_ResultsUI::BackToMenu() {
  BrainTrainingActivity::instance->ChangeState(BrainTrainingActivity::State::Menu);
}

void BrainTraining_ResultsUI::ProceedToActivitySelection() {
  BrainTrainingActivity::instance->ReturnToCityNavigation();
}

Routine BrainTraining_ResultsUI::AnimateScoreFill(Handle<CircularFillWithPin> fillWithPin, float value) {
  // The gauge takes a fraction, so 80 percent ends at 0.8 and passes 0.4 halfway through, with a
  // soft start and stop. The handle is tested at every step because the gauge may go away during
  // the second.
  co_await Over(1, [&](float t) {
    if (fillWithPin) fillWithPin->SetFillPercentage(value / 100 * glm::smoothstep(0.f, 1.f, t));
  });
}

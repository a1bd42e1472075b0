/*
 * Runs the game as a small state machine on top of the activity's own states. ChangeLevelState
 * only records a state; the next ActivityUpdate during play enters it once, which may start the
 * conveyor routine. That routine moves and covers plates and ends in ANSWER_WAIT, the one state in
 * which SelectDimsum accepts a tap; the tap leads to NEXT_DIMSUM_SETUP, which rolls the belt again
 * or ends the game. The front plate always shows the dish at dimsumIndexToAnswer in the menu's
 * list, and the plates behind it follow in list order.
 */
#include "games/attention/dimsum/dimsum_activity.h"

#include "engine/ui/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "training/activity/brain_score.h"
#include "training/activity/game_cues.h"

using namespace DimsumEatery;

namespace {

constexpr float CONVEYORBELT_SPEED_MUL = 9;
// Places along the path, from the back at 0 to the front at 1. StepConveyor moves a plate from one
// entry to the next and reads the scales below by the same index.
constexpr std::array<float, MAX_DIMSUMPLATES> DIMSUM_POS_PERCENTAGES{0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
constexpr std::array<float, MAX_DIMSUMPLATES> DIMSUM_SCALE_PERCENTAGES{0.85f, 0.85f, 0.85f, 0.85f, 0.85f, 0.85f};
constexpr float STEPS_TO_MEMORISE = 5;
constexpr float DIMMED_BUTTONS = 0.75f;
constexpr Seconds BANNER_DURATION = 4.5f;
// From the front plate, in world units.
constexpr Vec2 REMARK_OFFSET{1.2f, 1};

}  // namespace

// The pool is built from the member `theme`, not from `givenTheme`, which has been moved from by
// then. This relies on `theme` being declared before `dimsumPool`.
BrainTrainingActivity_DimsumEatery::BrainTrainingActivity_DimsumEatery(const Frame& frame, Widgets widgets,
                                                                       Theme givenTheme,
                                                                       LevelTable<DimsumEateryLevelRow> levels)
    : BrainTrainingActivity(frame),
      ui(std::move(widgets)),
      theme(std::move(givenTheme)),
      levels(std::move(levels)),
      dimsumPool(InitializeDimsumPool(theme.dimsumSprites, theme.overlaySprites)) {}

void BrainTrainingActivity_DimsumEatery::SetupLevel(int levelNumber) {
  BrainTrainingActivity::SetupLevel(levelNumber);
  level = levels.At(levelNumber);
  menu = DrawMenu(dimsumPool, level, Random::Shared());
  tally = {};
  passingGameScorePercentage = level.passingPercentage;
  passingGameScore = level.PassingScore();

  ui.dimsumSelectorCG.alpha = DIMMED_BUTTONS;
  for (size_t i = 0; i < ui.dimsumSelectors.size(); ++i) {
    // Buttons beyond the number of dish types on this menu are hidden.
    const bool inPlay = i < menu.dimsumTypesToUse.size();
    ui.dimsumSelectors[i]->node().SetActive(inPlay);
    if (inPlay) ui.dimsumSelectors[i]->AssignDimsum(menu.dimsumTypesToUse[i]);
  }

  // The routine works on the plates on screen, so it has to stop before they go back to the pool.
  conveyor.Stop();
  ChangeLevelState(LEVELSTATE::IDLE);
  while (!dimsumPlatesOnScreen.empty()) RemoveDimsumPlate();
  dimsumIndexToAnswer = 0;
  DisplayDimsumCleared();
  ui.gameInstruction.SetActive(false);
  const Node* chosenChef = Random::Shared().Pick(ui.chefGraphics);
  for (Node* chef : ui.chefGraphics) chef->SetActive(chef == chosenChef);
}

void BrainTrainingActivity_DimsumEatery::OnCountdownState() {
  countdownUI.StartCountdown([this] {
    // IDLE keeps the belt still while the opening banners are shown; the plates start only when
    // Introduce reaches its last step.
    ChangeLevelState(LEVELSTATE::IDLE);
    BeginPlay();
    Introduce();
  });
}

void BrainTrainingActivity_DimsumEatery::Introduce() {
  // The callbacks are written last step first: the introduction banner leads to the passing
  // criteria, and those lead to serving. Each holds a copy of the next, so none depends on this
  // function's locals.
  const auto serve = [this] {
    ChangeLevelState(LEVELSTATE::ANIMATED_SETUP);
    ShowAfterInstructions();
  };
  const auto tellHowToPass = [this, serve] {
    inActivityMenu.ShowBannerMessage("Instructions_A_PassingCriteria", "", "", serve, BANNER_DURATION);
  };
  Announce(*this, theme.introductionKey, BANNER_DURATION, tellHowToPass);
}

void BrainTrainingActivity_DimsumEatery::ShowAfterInstructions() const {
  ui.instructionText.text = Localized(theme.instructionKey);
  ui.gameInstruction.SetActive(true);
}

void BrainTrainingActivity_DimsumEatery::ActivityUpdate() {
  // Outside play the flag stays up, so a pending entry waits for play to resume. It is cleared
  // before the entry runs, so a state change made during the entry is kept for the next update.
  if (IsPlayState() && std::exchange(levelStateCallOnce, false)) EnterLevelState();
  BrainTrainingActivity::ActivityUpdate();
}

void BrainTrainingActivity_DimsumEatery::ChangeLevelState(LEVELSTATE state) {
  levelState = state;
  levelStateCallOnce = true;
}

void BrainTrainingActivity_DimsumEatery::EnterLevelState() {
  switch (levelState) {
    case LEVELSTATE::IDLE: return conveyor.Stop();
    case LEVELSTATE::ANIMATED_SETUP:
      // The first step needs a plate to move, so one is put at the back beforehand.
      SpawnDimsumPlate();
      return RestartRoutine(conveyor, AnimateDimsumPlatesToPosition_IEnum(true));
    case LEVELSTATE::ANSWER_WAIT: ui.dimsumSelectorCG.alpha = 1; return;
    case LEVELSTATE::NEXT_DIMSUM_SETUP:
      // Removing the plate and raising the index belong together. Index plus plates on screen is
      // the next dish to send: with 6 plates at index 0 it is 6, and with 5 plates at index 1 it
      // is still 6.
      RemoveDimsumPlate();
      ++dimsumIndexToAnswer;
      DisplayDimsumCleared();
      if (dimsumIndexToAnswer < level.dimsumToClear)
        return RestartRoutine(conveyor, AnimateDimsumPlatesToPosition_IEnum(false));
      ChangeState(State::End);
  }
}

void BrainTrainingActivity_DimsumEatery::DisplayDimsumCleared() const {
  ui.dimsumClearedUI.text =
      fmt::format("{}: {}/{}", Localized(theme.gameLabel), dimsumIndexToAnswer, level.dimsumToClear);
}

Routine BrainTrainingActivity_DimsumEatery::AnimateDimsumPlatesToPosition_IEnum(bool initialSetup) {
  // The first run fills the belt and covers several plates; later runs cover one more and move on
  // by one place. Both end with the glow off and the question mark on the front plate.
  if (initialSetup) {
    co_await FillConveyor();
  } else {
    co_await CoverNextPlate();
    co_await StepConveyor();
  }
  GlowFrontPlates(0);
  dimsumPlatesOnScreen.front()->ShowQuestionMark(true);
  ChangeLevelState(LEVELSTATE::ANSWER_WAIT);
}

Routine BrainTrainingActivity_DimsumEatery::FillConveyor() {
  // Counted before the loop, because each step may add a plate.
  for (size_t steps = MAX_DIMSUMPLATES - dimsumPlatesOnScreen.size(); steps > 0; --steps) {
    co_await StepConveyor();
    // Marks the plates that are about to be covered, so the player knows which to memorise.
    GlowFrontPlates(level.noOfDimsumToHide);
  }
  GlowFrontPlates(0);
  co_await Steps(STEPS_TO_MEMORISE);
  PlaySound("Eat");
  // The level may not hide more dishes than there are plates on the belt at this point.
  for (int i = 0; i < level.noOfDimsumToHide; ++i) dimsumPlatesOnScreen[i]->HideDimsum(true, Pace());
  co_await Steps(1);
}

Routine BrainTrainingActivity_DimsumEatery::CoverNextPlate() {
  PlaySound("Eat");
  // The answered plate is already gone. With 3 hidden dishes, plates 0 and 1 are still covered and
  // plate 2 is next; near the end there may be no such plate.
  if (const size_t next = level.noOfDimsumToHide - 1; next < dimsumPlatesOnScreen.size()) {
    dimsumPlatesOnScreen[next]->Glow(true);
    dimsumPlatesOnScreen[next]->HideDimsum(true, Pace());
  }
  co_await Steps(1);
}

Routine BrainTrainingActivity_DimsumEatery::StepConveyor() {
  e_OnConveyorStep.Raise(1 / Pace());
  PlaySound("ObjectMove");
  // Once the kitchen has sent its last dish, the places at the back stay empty.
  const int emptyAtBack = std::max(0, dimsumIndexToAnswer - level.dimsumToClear + MAX_DIMSUMPLATES - 1);
  // Counts down from the front plate's target, one place for each plate behind it.
  size_t place = dimsumPlatesOnScreen.size() + emptyAtBack;
  for (DimsumPlate* plate : dimsumPlatesOnScreen) {
    plate->MoveAlongPath(DIMSUM_POS_PERCENTAGES.at(place - 1), DIMSUM_POS_PERCENTAGES.at(place), Pace(), ui.dimsumPath,
                         DIMSUM_SCALE_PERCENTAGES.at(place - 1), DIMSUM_SCALE_PERCENTAGES.at(place));
    --place;
  }
  co_await Steps(1);
  // Sent only after the move, when the back place is free again, and only while the list still has
  // dishes.
  if (dimsumIndexToAnswer + std::ssize(dimsumPlatesOnScreen) < level.dimsumToClear) SpawnDimsumPlate();
}

// Worked out anew at each call, so a longer or broken combo changes the speed from the next step
// on. The moves and the waits both use it and so take equally long.
float BrainTrainingActivity_DimsumEatery::Pace() const { return level.SpeedAt(tally.combo) * CONVEYORBELT_SPEED_MUL; }

void BrainTrainingActivity_DimsumEatery::SpawnDimsumPlate() {
  Node& spawned = ObjectPoolHandler::Of(node()).Spawn(PLATE_POOL, ui.conveyor);
  spawned.rect.position = ui.dimsumPath.GetPos(0);
  spawned.rect.scale = Vec2(DIMSUM_SCALE_PERCENTAGES.front());
  auto& plate = *spawned.Get<DimsumPlate>();
  // The index must be read before the plate joins the deque, whose size is part of it.
  plate.AssignDimsum(menu.dimsumListToClear[dimsumIndexToAnswer + dimsumPlatesOnScreen.size()]);
  // A plate from the pool may still carry the glow, lid or question mark of its last use, so these
  // are reset before the node is shown.
  plate.Glow(false);
  plate.HideDimsum(false, 0);
  plate.ShowQuestionMark(false);
  dimsumPlatesOnScreen.push_back(&plate);
  spawned.SetActive(true);
}

void BrainTrainingActivity_DimsumEatery::RemoveDimsumPlate() {
  ObjectPoolHandler::Store(dimsumPlatesOnScreen.front()->node());
  dimsumPlatesOnScreen.pop_front();
}

void BrainTrainingActivity_DimsumEatery::GlowFrontPlates(int count) const {
  // The first `count` plates glow and the others go dark; a count of 0 turns them all off.
  for (const DimsumPlate* plate : dimsumPlatesOnScreen) plate->Glow(count-- > 0);
}

void BrainTrainingActivity_DimsumEatery::SelectDimsum(const std::string& dimsumID) {
  if (!IsPlayState() || !IsWaitingForAnswer()) return;
  // Compared by id, so any button with the same dish is right.
  const bool correct = dimsumID == menu.dimsumListToClear[dimsumIndexToAnswer].id;
  std::string remark = Localized(correct ? tally.AddCorrect(TimePlayed()) : tally.AddWrong(TimePlayed()));
  if (correct) {
    AddGameScore(level.incrementPoints);
    remark += fmt::format(" +{}", level.incrementPoints);
    // AddCorrect has already run, so the combo line first appears with the second right answer in
    // a row.
    if (tally.combo >= 2) remark = fmt::format("{} {}\n{}", Localized("Game_Combo"), tally.combo, remark);
  }
  PlaySound(correct ? "Correct" : "Wrong");
  ShowFloatingRemark(remark,
                     OnBoard(dimsumPlatesOnScreen.front()->node()) + REMARK_OFFSET * Canvas::UNITS_PER_WORLD_UNIT,
                     VerdictColor(correct));
  // Right or wrong, the dish is done. Leaving ANSWER_WAIT at once makes a second tap before the
  // next update have no effect.
  ChangeLevelState(LEVELSTATE::NEXT_DIMSUM_SETUP);
}

void BrainTrainingActivity_DimsumEatery::OnEndState() {
  BrainTrainingActivity::OnEndState();
  PlaySound("GameOver");
}

void BrainTrainingActivity_DimsumEatery::CalculateBehaviourScore() {
  // Closes the current run before the combo totals are read.
  tally.CloseCombo();
  behaviourAttentionScore = static_cast<int>(Ratio(tally.totalCombo, level.dimsumToClear) * 100);
  // Fractions are cut, not rounded: 7 right out of 9 gives 77. Averaged with an attention score of
  // 66, that is 71.5, which becomes 71.
  behaviourMemoryScore = static_cast<int>(Ratio(tally.correctAnswers, level.dimsumToClear) * 100);
  behaviourGameScore = Ratio(gameScore, level.MaxScore()) * 100;
  behaviourScore = std::trunc(static_cast<float>(behaviourAttentionScore + behaviourMemoryScore) / 2);
}

Json BrainTrainingActivity_DimsumEatery::CreateBehaviourInfo() {
  Json info = BrainTrainingActivity::CreateBehaviourInfo();
  // Percentages keep their fraction here, unlike the whole-number scores: 7 of 9 is reported as
  // about 77.8.
  info.update({{"Speed_Of_Processing", tally.SpeedOfProcessing()},
               {"Total_Sushi_In_Combo", tally.totalCombo},
               {"Average_Combo", Ratio(tally.totalCombo, tally.comboBreaks)},
               {"Accuracy_Of_Recall_Pct", Ratio(tally.correctAnswers, level.dimsumToClear) * 100},
               {"Continuous_Correct_Recalls", tally.highestCombo},
               {"Time_Taken", TimePlayed()},
               {"Num_Of_Correct_Recalls", tally.correctAnswers},
               {"Num_Of_Wrong_Recalls", tally.wrongAnswers},
               {"Game_Score", gameScore},
               {"Total_Sushi", level.dimsumToClear},
               {"Plates_Hidden", level.noOfDimsumToHide}});
  return info;
}

void BrainTrainingActivity_DimsumEatery::DisplayResultsScreen() {
  // A failed run is shown the same passing-criteria text that Introduce gave before play.
  resultsUI.DisplayResults(
      {.type = Category::Working_Memory,
       .passed = IsPassed(),
       .activityName = ActivityName(),
       .level = levelPlayed,
       .passRemarkMessageKey = theme.resultsKey,
       .failRemarkMeessageKey = "Instructions_A_PassingCriteria",
       .bottomValues = {std::to_string(level.noOfDimsumToHide), std::to_string(level.noOfDimsumTypes)}});
  ShowResultsPanel();
}

// The working-memory game. Dishes ride a conveyor, the front ones are covered, and for each plate that reaches the
// front the player taps the dish that lies under its lid. Runs of right answers speed the conveyor up.
#pragma once

#include <deque>

#include "games/attention/dimsum/dimsum_pieces.h"
#include "training/activity/brain_training_activity.h"

class BrainTrainingActivity_DimsumEatery final : public BrainTrainingActivity {
 public:
  static constexpr PoolType PLATE_POOL = PoolType::PoolObject1;

  enum class LEVELSTATE { IDLE = -1, ANIMATED_SETUP, ANSWER_WAIT, NEXT_DIMSUM_SETUP };

  struct Widgets {
    Node& conveyor;
    DimsumEatery::DimsumPath dimsumPath;
    std::vector<DimsumEatery::DimsumSelector*> dimsumSelectors;
    OpacityGroup& dimsumSelectorCG;
    std::vector<Node*> chefGraphics;
    Label &dimsumClearedUI, &instructionText;
    Node& gameInstruction;
  };

  struct Theme {
    // The keys of what the dishes are called, of the question, of the opening banner and of the results' remark.
    std::string gameLabel, instructionKey, introductionKey, resultsKey;
    std::vector<std::string> dimsumSprites, overlaySprites{""};
  };

  BrainTrainingActivity_DimsumEatery(const Frame& frame, Widgets widgets, Theme theme,
                                     LevelTable<DimsumEatery::DimsumEateryLevelRow> levels);

  bool IsWaitingForAnswer() const { return levelState == LEVELSTATE::ANSWER_WAIT; }
  void SelectDimsum(const std::string& dimsumID);
  // The front plate first.
  const std::deque<DimsumEatery::DimsumPlate*>& PlatesOnScreen() const { return dimsumPlatesOnScreen; }
  const std::vector<DimsumEatery::DimsumSelector*>& Selectors() const { return ui.dimsumSelectors; }

  // The plates begin to move on by one place, which takes that long.
  Event<Seconds> e_OnConveyorStep;

 private:
  void ActivityUpdate() override;
  void SetupLevel(int levelNumber) override;
  void OnCountdownState() override;
  void OnEndState() override;
  void DisplayResultsScreen() override;
  void CalculateBehaviourScore() override;
  Json CreateBehaviourInfo() override;

  void Introduce();
  void ShowAfterInstructions() const;
  void ChangeLevelState(LEVELSTATE state);
  void EnterLevelState();
  void DisplayDimsumCleared() const;

  Routine AnimateDimsumPlatesToPosition_IEnum(bool initialSetup);
  Routine FillConveyor();
  Routine CoverNextPlate();
  Routine StepConveyor();
  // How many conveyor steps go into a second, and the wait for a number of them.
  float Pace() const;
  Wait Steps(float count) const { return Wait(count / Pace(), TimeBase::Play); }
  void SpawnDimsumPlate();
  void RemoveDimsumPlate();
  void GlowFrontPlates(int count) const;

  Widgets ui;
  Theme theme;
  LevelTable<DimsumEatery::DimsumEateryLevelRow> levels;
  std::vector<DimsumEatery::Dimsum> dimsumPool;

  DimsumEatery::DimsumEateryLevelRow level{};
  DimsumEatery::Menu menu;
  DimsumEatery::Tally tally;
  std::deque<DimsumEatery::DimsumPlate*> dimsumPlatesOnScreen;
  // Also the number of dishes cleared.
  int dimsumIndexToAnswer = 0;
  LEVELSTATE levelState = LEVELSTATE::IDLE;
  bool levelStateCallOnce = true;
  RoutineHandle conveyor;
};

// The sustained-attention game. For three minutes the player only has to stay focused, which keeps the scene's machine
// going. The score is the longest run of focus in seconds, and the game is always passed.
#pragma once

#include "games/attention/sustained/game_base_c.h"
#include "training/activity/brain_training_activity.h"

class BrainTrainingActivity_CGames final : public BrainTrainingActivity {
 public:
  struct Widgets {
    Label &Timer, &instructionText;
    // Holds the instruction.
    Node& gameInstruction;
  };

  // Keys.
  struct Theme {
    std::string insFocusBanner, unfocusedInstructionsText, gameFinishedRemark;
  };

  BrainTrainingActivity_CGames(const Frame& frame, GameBaseC& machine, const Widgets& widgets, Theme theme)
      : BrainTrainingActivity(frame), Game(machine), ui(widgets), theme(std::move(theme)) {}

  bool IsPassed() const override { return true; }
  // "02:59".
  static std::string FormatTime(Seconds timeInSeconds);

  Seconds MAX_TIME = 180;
  GameBaseC& Game;

 private:
  void Start() override;
  void ActivityUpdate() override;
  void OnStartState() override;
  void SetupLevel(int level) override;
  void OnCountdownState() override;
  void OnPauseState() override;
  void OnEndState() override;
  void OnResultsState() override;
  void DisplayResultsScreen() override;

  void ResetValues();
  void ShowAfterInstructions();

  Widgets ui;
  Theme theme;
};

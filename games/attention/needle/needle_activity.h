// Needle threading. In each round a thread swings before a needle, and one press sends it at the eye. Focus narrows the
// swing and brings the camera closer. The thread may also be a satay stick or a stamp.
#pragma once

#include "games/attention/needle/needle_pieces.h"
#include "games/attention/needle/needle_rules.h"
#include "training/activity/brain_training_activity.h"

class BrainTrainingActivity_TailorShop final : public BrainTrainingActivity {
 public:
  // The height in the world at which a stamp is stuck on.
  static constexpr float STAMP_Y = -1.0625f;

  // The nodes on the table are the camera's children, but for the thread, which has a parent between.
  struct Widgets {
    NeedleThreading::TableCamera& cam;
    // The wide view and the close one.
    std::array<NeedleThreading::TableCamera::View, 2> target;
    // Its name picks the theme: "Stick", "Stamp" or any other.
    Node& thread;
    // In the world.
    Vec2 rotationCenter, FocusedLower;
    // Slides to `FocusedLower` while the player is focused.
    Node& unFocusedLower;
    Node& remarkArea;
    NeedleThreading::ThreadingButton& threadingButton;
    Label& instructionText;
    // Holds the instruction.
    Node& gameInstruction;
    // Keys.
    std::string focusedInstructionsText, unfocusedInstructionsText;
  };

  BrainTrainingActivity_TailorShop(const Frame& frame, Widgets widgets,
                                   LevelTable<NeedleThreading::TailorShopLevelRow> levels)
      : BrainTrainingActivity(frame), ui(std::move(widgets)), levels(std::move(levels)) {}

  // Does nothing while the button cannot be pressed.
  void ThreadNeedle();
  bool IsPassed() const override { return correctRounds >= correctRoundsToPass; }
  // In its parent, where the eye's limits are measured.
  float ThreadHeight() const;
  // In the world.
  Vec2 ThreadPosition() const;

  const Widgets ui;
  int correctRounds = 0, correctRoundsToPass = 0;

 private:
  void Start() override;
  void ActivityUpdate() override;
  void SetupLevel(int level) override;
  void OnCountdownState() override;
  void OnEndState() override;
  void CalculateBehaviourScore() override;
  void DisplayResultsScreen() override;

  void ResetValues();
  void ShowAfterInstructions();
  void AnnounceRound();
  Routine EnableValues();
  void SwingThread();
  void FollowFocus() const;
  Routine AnimateThreading(bool hit);
  void ShowOutcome(bool hit);
  void MoveThread(Vec2 position) const;
  const NeedleThreading::TailorShopLevelRow& Round() const { return levels.At(levelPlayed, currentRound - 1); }

  LevelTable<NeedleThreading::TailorShopLevelRow> levels;
  NeedleThreading::Swing swing;
  Vec2 defaultThreadPos, defaultUnFocusedLowerPos;
  bool doneStartBanner = false, showRound = true;
  // From the round's banner to the press, the thread swings and the camera follows the focus.
  bool B_moveThread = false;
  bool B_isFocused = false;
  bool hasPlayedZoom = false;
};

// The results of a game, in one of two layouts: passed or not, or the two times of sustained attention.
#pragma once

#include "foundation/behaviours/displays.h"
#include "training/session/category.h"

class BrainTraining_ResultsUI final : public Component {
 public:
  struct Widgets {
    Image& CategoryIcon;
    Label &CategoryLabel, &headerUI;
    // A trophy, or a word of encouragement.
    Image& outcome;
    // The pass/fail layout.
    Label &UpperRemark, &BottomRemark, &levelValue;
    // The sustained-attention layout.
    Node& times;
    Label &ValueA, &ValueB, &SmallBottomRemark;
    Node &continueBtn, &returnToTamselCenterBtn;
  };

  struct PassFail {
    Category type;
    bool passed;
    // Like the four below, a key. It may be empty.
    std::string activityName;
    int level;
    std::string passHeaderMessageKey = "Results_Passed", failHeaderMessageKey = "Results_Fail";
    std::string passRemarkMessageKey, failRemarkMeessageKey;
    // Take the places of "#1" and "#2" in the remark of a pass, and in that of a failure.
    std::vector<std::string> bottomValues, failValues;
  };

  explicit BrainTraining_ResultsUI(const Widgets& widgets) : ui(widgets) {}

  void DisplayResults(const PassFail& results) const;
  // Only the name is a key.
  void DisplayResults(std::string_view activityName, std::string bottomRemark, std::string aValue,
                      std::string bValue) const;

  static void RestartLevel();
  static void BackToMenu();
  static void ProceedToActivitySelection();

  // Fills the gauge to that many percent, in a second.
  static Routine AnimateScoreFill(Handle<CircularFillWithPin> fillWithPin, float value);

 private:
  void ShowLayout(bool passFail, Category type, std::string_view activityName) const;

  Widgets ui;
};

// The dim-sum eatery's arithmetic: its levels, the dishes of a round, and the tally of the answers.
#pragma once

#include "engine/core/random.h"
#include "platform/clock.h"
#include "training/session/level_table.h"

namespace DimsumEatery {

// The places on the conveyor. The last is the front, where the question is asked.
inline constexpr int MAX_DIMSUMPLATES = 6;
// The dish buttons that fit side by side.
inline constexpr int MAX_DIMSUM_TYPES = 7;

struct Dimsum {
  std::string id;
  // Picture names. The overlay, drawn over the dish, may be empty.
  std::string sprite, overlaySprite;
};

struct DimsumEateryLevelRow {
  int noOfDimsumTypes, dimsumToClear, noOfDimsumToHide;
  int incrementPoints;
  float passingPercentage;
  float initialSpeed, secondSpeed;
  int secondSpeedTrigger;
  float thirdSpeed;
  int thirdSpeedTrigger;

  int MaxScore() const { return incrementPoints * dimsumToClear; }
  int PassingScore() const { return static_cast<int>(passingPercentage / 100 * static_cast<float>(MaxScore())); }
  float SpeedAt(int combo) const;
};

Result<LevelTable<DimsumEateryLevelRow>> LoadLevels();

// Every picture with every overlay.
std::vector<Dimsum> InitializeDimsumPool(const std::vector<std::string>& sprites,
                                         const std::vector<std::string>& overlays);

struct Menu {
  // One for each dish button.
  std::vector<Dimsum> dimsumTypesToUse;
  // In the order in which they ride the conveyor.
  std::vector<Dimsum> dimsumListToClear;
};

Menu DrawMenu(const std::vector<Dimsum>& pool, const DimsumEateryLevelRow& level, Random& random);

struct Tally {
  // Each gives the key of the remark that the answer earns. `now` is the play time.
  std::string AddCorrect(Seconds now);
  std::string AddWrong(Seconds now);
  // Ends the run of correct answers. One of two or more counts as a combo.
  void CloseCombo();
  // The mean time between two correct answers in a row, to two decimals; -1 when there were none.
  double SpeedOfProcessing() const;

  int correctAnswers = 0, wrongAnswers = 0;
  int combo = 0, highestCombo = 0;
  // The lengths of the finished combos together, and their number.
  int totalCombo = 0, comboBreaks = 0;
  // Wrong answers in a row, as far as there are remarks for them.
  int wrongCtr = 0;
  Seconds lastAnswerTime = 0;
  std::vector<Seconds> timesBetweenCorrectTaps;
};

}  // namespace DimsumEatery

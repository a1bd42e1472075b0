// The arithmetic of Who's Who: its levels, the marks of a round and a level, and the moment that focus pays.
#pragma once

#include <array>

#include "games/attention/whos_who/whos_who_item_info.h"

namespace WhosWho {

inline constexpr int ROUNDS = 3;

struct WhosWhoLevelRow {
  int characters, descriptions;
  int incrementAmount, decrementAmount;
  int secondsNeededtoFocus;
  // For the brain score. Whether the player is focused is the attention reader's to say.
  float attentionThreshold;
  int passingPercentage;
};

struct Level {
  // What the round's matches earn when all are right and none is a combo.
  int FullRoundScore(int round, int maxItemOnScreen) const;
  int MaxPossibleScore(int maxItemOnScreen) const;

  // Rounds count from 1.
  const WhosWhoLevelRow& Round(int round) const { return rounds.at(round - 1); }
  // The last round's points, penalty and percentage hold for the whole level.
  const WhosWhoLevelRow& Scoring() const { return rounds.back(); }

  std::array<WhosWhoLevelRow, ROUNDS> rounds{};
};

Result<LevelTable<WhosWhoLevelRow>> ReadLevels(const Result<TextTable>& table);
Level LevelOf(const LevelTable<WhosWhoLevelRow>& levels, int level);

bool HasFocusedEnough(float focusTime, int secondsNeeded);
// From 0 to 100. Reveals and combos can take the score past the most that matches give.
float BehaviourGameScore(int gameScore, int maxPossibleScore);

}  // namespace WhosWho

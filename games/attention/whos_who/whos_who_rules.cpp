/*
 * Turns the level table into the three rounds of a level, and computes from them the highest score
 * that matches can give, the moments when focus pays, and the score as a percentage.
 */
#include "games/attention/whos_who/whos_who_rules.h"

#include "training/activity/brain_score.h"

namespace WhosWho {

int Level::FullRoundScore(int round, int maxItemOnScreen) const {
  // Characters beyond the screen's limit add nothing: 5 characters with a limit of 4, 2
  // descriptions and 10 points give 4 * 2 * 10 = 80.
  return std::min(maxItemOnScreen, Round(round).characters) * Round(round).descriptions * Scoring().incrementAmount;
}

int Level::MaxPossibleScore(int maxItemOnScreen) const {
  int sum = 0;
  for (int round = 1; round <= ROUNDS; ++round) sum += FullRoundScore(round, maxItemOnScreen);
  return sum;
}

// FocusSeconds starts at 1 because HasFocusedEnough divides by it.
Result<LevelTable<WhosWhoLevelRow>> ReadLevels(const Result<TextTable>& table) {
  return ReadLevelTable(table, ROUNDS, [](TableRow& row) {
    return WhosWhoLevelRow{.characters = row.Int("Characters", 1, MAX_CHARACTERS),
                           .descriptions = row.Int("Descriptions", 1, MAX_DESCRIPTIONS),
                           .incrementAmount = row.Int("Points", 1, 1000),
                           .decrementAmount = row.Int("Penalty", 0, 1000),
                           .secondsNeededtoFocus = row.Int("FocusSeconds", 1, 19),
                           .attentionThreshold = row.Float("Threshold", 0, 1),
                           .passingPercentage = row.Int("PassPercent", 0, 100)};
  });
}

Level LevelOf(const LevelTable<WhosWhoLevelRow>& levels, int level) {
  Level result;
  for (int round = 0; round < ROUNDS; ++round) result.rounds[round] = levels.At(level, round);
  return result;
}

// True throughout each second that is a multiple of secondsNeeded: with 5, from 5.0 up to 6.0 and
// again from 10.0. Second 0 would divide evenly too, so it is ruled out.
bool HasFocusedEnough(float focusTime, int secondsNeeded) {
  const int wholeSeconds = static_cast<int>(focusTime);
  return wholeSeconds > 0 && wholeSeconds % secondsNeeded == 0;
}

float BehaviourGameScore(int gameScore, int maxPossibleScore) {
  return std::min(Ratio(gameScore, maxPossibleScore) * 100, 100.f);
}

}  // namespace WhosWho

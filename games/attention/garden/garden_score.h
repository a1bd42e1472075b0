// The tallies of one level of the flower garden, and the behaviour scores and figures that follow from them.
#pragma once

#include "games/attention/garden/garden_deal.h"
#include "platform/json.h"

namespace FlowerGarden {

struct RoundTally {
  int roundScore = 0;
  int rd_correctWater = 0, rd_correctSeeds = 0, rd_flowersBloomed = 0, rd_wrongCount = 0;
  int rd_twoSeedPlots = 0;
};

// From 0 to 100, except that mistakes can take `game` below 0.
struct BehaviourScores {
  int memory = 0, decision = 0;
  float game = 0, overall = 0;
};

class LevelScore {
 public:
  LevelScore() = default;
  LevelScore(const Tables& tables, int level);

  // Rounds count from 1.
  const FlowerGardenLevelRow& Row(int round) const { return rows.at(round - 1); }
  int IncrementPoints() const { return Row(1).incrementPoints; }
  int DecrementPoints() const { return Row(1).decrementPoints; }

  void BeginRound(int round, const Deal& deal);
  // `blooms` tells whether this move gave its plot all that it needs.
  void CountSeed(bool blooms);
  void CountWatering(bool blooms);
  void CountWrongMove();
  void CountPlantingTime(float seconds);
  void StoreRoundBehaviourScore();

  const RoundTally& Tally() const { return tally; }
  bool IsPassed() const { return perfectRounds == ROUNDS_PER_LEVEL; }
  int PassingScore() const { return Row(1).passingGameScorePercentage * maxPossibleScore / 100; }
  BehaviourScores Behaviour() const;
  // Adds the game's members to a record's behaviour information.
  void AddBehaviourInfo(Json& info) const;

 private:
  using PerRound = std::array<float, ROUNDS_PER_LEVEL>;

  int MaxRoundScore() const;
  int Highest(int FlowerGardenLevelRow::* column) const;

  std::array<FlowerGardenLevelRow, ROUNDS_PER_LEVEL> rows;
  FlowerGardenWeightageRow weightage;
  int currentRound = 1;
  RoundTally tally;

  int maxPossibleScore = 0, perfectRounds = 0;
  int correctSeeds = 0, totalSeeds = 0, totalCorrectWater = 0, totalWaterNeeded = 0;
  int totalFlowersBloomed = 0, highestFlowerBloomInOneRound = 0, highestSoilCount = 0;
  int numOfFlowers1Soil = 0, numOfFlowers2Soil = 0;
  PerRound rd_scoreGame{}, rd_scoreMemory{}, rd_scoreDecision{};
  // Seconds for each plot.
  std::vector<float> responseSpeedPerRound;
};

}  // namespace FlowerGarden

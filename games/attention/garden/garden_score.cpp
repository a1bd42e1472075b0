/*
 * Keeps the running score of one level. The constructor loads the level's rows, BeginRound opens a
 * fresh tally, and the Count methods change that tally as the player moves.
 * StoreRoundBehaviourScore then turns the tally into the round's three shares and adds it to the
 * level's totals, so it belongs once at the end of a round, before the next BeginRound wipes the
 * tally. Behaviour and AddBehaviourInfo read the stored results.
 */
#include "games/attention/garden/garden_score.h"

#include <cmath>
#include <numeric>
#include <span>

#include "training/activity/brain_score.h"
#include "training/activity/response_time.h"

namespace FlowerGarden {
namespace {

float Mean(std::span<const float> values) {
  return Ratio(std::accumulate(values.begin(), values.end(), 0.f), values.size());
}

}  // namespace

LevelScore::LevelScore(const Tables& tables, int level) : weightage(tables.weightage) {
  // The table's index starts at 0, while Row takes rounds from 1. The water needed is summed for
  // the whole level here, before any round is played.
  for (int index = 0; index < ROUNDS_PER_LEVEL; ++index) {
    rows[index] = tables.levels.At(level, index);
    totalWaterNeeded += rows[index].waterNeeded;
  }
}

// One increment for each plot's seed and one for each watering: with 4 plots, 2 of them thirsty,
// and an increment of 10, the most is 60.
int LevelScore::MaxRoundScore() const {
  return IncrementPoints() * (Row(currentRound).Plots() + Row(currentRound).waterNeeded);
}

void LevelScore::BeginRound(int round, const Deal& deal) {
  // Must come before MaxRoundScore, which reads the current round's row.
  currentRound = round;
  tally = {.rd_twoSeedPlots = deal.TwoSeedPlots()};
  maxPossibleScore += MaxRoundScore();
  highestSoilCount = std::max(highestSoilCount, Row(round).Plots());
  numOfFlowers1Soil += deal.SeedsHandedOut(1);
  numOfFlowers2Soil += deal.SeedsHandedOut(2);
}

void LevelScore::CountSeed(bool blooms) {
  tally.roundScore += IncrementPoints();
  ++tally.rd_correctSeeds;
  tally.rd_flowersBloomed += blooms;
}

void LevelScore::CountWatering(bool blooms) {
  tally.roundScore += IncrementPoints();
  ++tally.rd_correctWater;
  tally.rd_flowersBloomed += blooms;
}

void LevelScore::CountWrongMove() {
  tally.roundScore -= DecrementPoints();
  // The first round cannot fall below zero. Later rounds can, and their game share then turns
  // negative.
  if (currentRound == 1) tally.roundScore = std::max(tally.roundScore, 0);
  ++tally.rd_wrongCount;
}

void LevelScore::CountPlantingTime(float seconds) {
  // Spread over the plots so that rounds of different sizes compare: 12 seconds on 4 plots count
  // as 3.
  responseSpeedPerRound.push_back(Ratio(seconds, Row(currentRound).Plots()));
}

void LevelScore::StoreRoundBehaviourScore() {
  const FlowerGardenLevelRow& row = Row(currentRound);
  const int index = currentRound - 1;
  rd_scoreGame[index] = std::min(Ratio(tally.roundScore, MaxRoundScore()), 1.f);

  const float watering = weightage.watering * Ratio(tally.rd_correctWater, row.waterNeeded);
  const float planting = weightage.planting * row.Plots();
  // The planting part stands in full above and below the line, so watering alone moves this share.
  // With weights 2 for watering and 0.5 for planting, 4 plots and 1 of 2 waterings done, it is (1
  // + 2) / (2 + 2) = 0.75.
  rd_scoreMemory[index] = Ratio(watering + planting, weightage.watering + planting);

  // The more plots leave a choice, the less a missed one costs.
  const float biasedPlots = weightage.decisionBias + row.Plots();
  // An exponent below 1 lifts a share that lies between 0 and 1. With a bias of 4, 4 plots and 2
  // of them two-seed plots, the exponent is 6 / 8, so half the seeds right gives about 0.59
  // instead of 0.5.
  rd_scoreDecision[index] =
      std::pow(Ratio(tally.rd_correctSeeds, row.Plots()), Ratio(biasedPlots - tally.rd_twoSeedPlots, biasedPlots));

  perfectRounds += tally.roundScore == MaxRoundScore();
  correctSeeds += tally.rd_correctSeeds;
  totalCorrectWater += tally.rd_correctWater;
  totalSeeds += row.Plots();
  totalFlowersBloomed += tally.rd_flowersBloomed;
  highestFlowerBloomInOneRound = std::max(highestFlowerBloomInOneRound, tally.rd_flowersBloomed);
}

BehaviourScores LevelScore::Behaviour() const {
  // Cut to a whole number before weighting, so 75.8 enters the overall score as 75. The mean runs
  // over all the level's rounds, and one not yet stored counts as 0.
  const int memory = static_cast<int>(Mean(rd_scoreMemory) * 100);
  const int decision = static_cast<int>(Mean(rd_scoreDecision) * 100);
  return {memory, decision, Mean(rd_scoreGame) * 100, weightage.memory * memory + weightage.decision * decision};
}

// The column serves as the projection to compare rows by, and is then read from the winning row.
// It looks at all the level's rows, played or not.
int LevelScore::Highest(int FlowerGardenLevelRow::* column) const { return std::ranges::max(rows, {}, column).*column; }

void LevelScore::AddBehaviourInfo(Json& info) const {
  if (const auto speed = MeanResponseTime(responseSpeedPerRound)) info["Speed_Of_Processing"] = *speed;
  info["Seeds_Planted_Correctly"] = correctSeeds;
  info["Soil_Plots_Watered_Correctly"] = totalCorrectWater;
  info["Perfect_Rounds"] = perfectRounds;
  info["Total_Seeds_In_Level"] = totalSeeds;
  info["Pct_Of_Seeds_Correctly_Planted"] = Ratio(correctSeeds, totalSeeds);
  info["Max_Rounds"] = ROUNDS_PER_LEVEL;
  info["Flowers_Bloomed"] = totalFlowersBloomed;
  // Measured against the whole level's need, whereas totalSeeds grows as rounds are stored.
  info["Accuracy_Of_Watering_Pct"] = Ratio(totalCorrectWater, totalWaterNeeded) * 100;
  info["Highest_Num_Of_Soil_Plots_In_A_Level"] = highestSoilCount;
  info["Highest_Num_Of_Soil_Types_In_A_Level"] = Highest(&FlowerGardenLevelRow::numSoilType);
  info["Highest_Num_Of_Flower_Types_In_A_Level"] = Highest(&FlowerGardenLevelRow::numFlowerType);
  info["Total_Num_Of_Seeds_With_2_Soil_Types"] = numOfFlowers2Soil;
  info["Total_Num_Of_Seeds_With_1_Soil_Type"] = numOfFlowers1Soil;
  info["Highest_Number_Of_Flowers_Bloomed_In_A_Round"] = highestFlowerBloomInOneRound;
}

}  // namespace FlowerGarden

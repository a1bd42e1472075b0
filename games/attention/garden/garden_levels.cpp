/*
 * Reads the level rows and the score weights, and holds each number to a range that the deal and
 * the focus steps can work with. LoadTables stops at the first table that fails and passes its
 * error on.
 */
#include "games/attention/garden/garden_levels.h"

namespace FlowerGarden {
namespace {

constexpr int MAX_POINTS = 1000;
constexpr float MAX_WEIGHT = 100;

FlowerGardenWeightageRow ReadWeightageRow(TableRow& row) {
  const auto weight = [&row](std::string_view column) { return row.Float(column, 0, MAX_WEIGHT); };
  // In the order of the struct's fields. All are floats, so a swapped pair would still compile.
  return {weight("WateringWeight"), weight("PlantingWeight"), weight("DecisionBias"), weight("MemoryWeight"),
          weight("DecisionWeight")};
}

}  // namespace

FlowerGardenLevelRow ReadLevelRow(TableRow& row) {
  FlowerGardenLevelRow round;
  round.boardX = row.Int("BoardX", MIN_BOARD_SIDE, MAX_BOARD_SIDE);
  round.boardY = row.Int("BoardY", MIN_BOARD_SIDE, MAX_BOARD_SIDE);
  // The board's sides are read before this, as Plots() sets the limit: a 2 by 2 board holds at
  // most 4 soils.
  round.numSoilType = row.Int("SoilTypes", 1, std::min(SOIL_KINDS, round.Plots()));
  round.numFlowerType = row.Int("FlowerTypes", 1, std::min(SEED_KINDS, round.Plots()));
  round.waterNeeded = row.Int("WaterNeeded", 0, round.Plots());
  round.minSoil = row.Int("MinSoil", 1, MAX_SOILS_PER_SEED);
  round.maxSoil = row.Int("MaxSoil", round.minSoil, MAX_SOILS_PER_SEED);
  // Two seed types of up to two soils each allow 4 soils, so 5 would be refused.
  row.Require(round.numSoilType <= round.numFlowerType * round.maxSoil, "there are more soils than the seeds can take");
  round.incrementPoints = row.Int("IncrementPoints", 1, MAX_POINTS);
  round.decrementPoints = row.Int("DecrementPoints", 0, MAX_POINTS);
  // At least 1, as the focus step divides by it.
  round.secondsNeededToFocus_revealWater = row.Int("SecondsToReveal", 1, FOCUS_TIME_LIMIT);
  round.secondsNeededToFocus_fillWaterTool = row.Int("SecondsToFill", 1, FOCUS_TIME_LIMIT);
  round.levelAttentionthreshold = row.Float("AttentionThreshold", 0, 1);
  round.passingGameScorePercentage = row.Int("PassingPercentage", 0, 100);
  return round;
}

Result<Tables> LoadTables() {
  const auto levels = LoadLevelTable("garden", ROUNDS_PER_LEVEL, ReadLevelRow);
  if (!levels) return Failure{levels.error()};
  const auto weights = LoadTable("garden_weightage", ReadWeightageRow);
  if (!weights) return Failure{weights.error()};
  // Only the first row of weights is used.
  return Tables{*levels, weights->front()};
}

}  // namespace FlowerGarden

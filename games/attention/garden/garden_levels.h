// The flower garden's two tables: `levels/garden.csv`, with a row for each round, and the weights of its scores.
#pragma once

#include "training/session/level_table.h"

namespace FlowerGarden {

inline constexpr int ROUNDS_PER_LEVEL = 3;
inline constexpr int MIN_BOARD_SIDE = 2, MAX_BOARD_SIDE = 6;
inline constexpr int SOIL_KINDS = 6, SEED_KINDS = 6, MAX_SOILS_PER_SEED = 2;
// A focus step is given up after this many seconds of play.
inline constexpr int FOCUS_TIME_LIMIT = 20;

struct FlowerGardenLevelRow {
  int Plots() const { return boardX * boardY; }

  int boardX = MIN_BOARD_SIDE, boardY = MIN_BOARD_SIDE;
  int numSoilType = 1, numFlowerType = 1;
  int waterNeeded = 0;
  // How many soils a seed accepts.
  int minSoil = 1, maxSoil = 1;
  // These two and the percentage count only in a level's first row.
  int incrementPoints = 1, decrementPoints = 0;
  int secondsNeededToFocus_revealWater = 1, secondsNeededToFocus_fillWaterTool = 1;
  float levelAttentionthreshold = 0;
  int passingGameScorePercentage = 0;
};

struct FlowerGardenWeightageRow {
  // Within the memory score.
  float watering = 0, planting = 0;
  float decisionBias = 0;
  // Within the behaviour score.
  float memory = 0, decision = 0;
};

struct Tables {
  LevelTable<FlowerGardenLevelRow> levels;
  FlowerGardenWeightageRow weightage;
};

// Refuses a row from which no board can be dealt.
FlowerGardenLevelRow ReadLevelRow(TableRow& row);
Result<Tables> LoadTables();

}  // namespace FlowerGarden

// Deals a round's board: which seeds are offered, the soil of each plot, and the plots that need water. Every seed is
// handed out for a plot that takes it, so every board can be planted without a mistake.
#pragma once

#include <array>

#include "engine/core/random.h"
#include "games/attention/garden/garden_levels.h"

namespace FlowerGarden {

enum class SoilType { NONE = -1, LOAM, CHALK, CLAY, SILT, PEAT, SAND };

// The soils that each kind of seed can accept. A one-soil seed takes only the first.
inline constexpr std::array<std::array<SoilType, MAX_SOILS_PER_SEED>, SEED_KINDS> SOILS_OF_SEED = {{
    {SoilType::LOAM, SoilType::CHALK},
    {SoilType::CHALK, SoilType::CLAY},
    {SoilType::CLAY, SoilType::SILT},
    {SoilType::SILT, SoilType::PEAT},
    {SoilType::PEAT, SoilType::SAND},
    {SoilType::SAND, SoilType::LOAM},
}};

struct DealtSeed {
  std::vector<SoilType> Soils() const;
  bool Accepts(SoilType soil) const;

  int kind = 0;
  int soilLength = 1;
  bool offered = false;
  int count = 0;
};

struct DealtPlot {
  SoilType soil = SoilType::NONE;
  // The kind of the seed that was handed out for it.
  std::optional<int> allocated;
  bool needsWater = false;
};

using SeedOrder = std::array<int, SEED_KINDS>;
inline constexpr SeedOrder FIRST_SEED_ORDER{0, 1, 2, 3, 4, 5};

struct Deal {
  SeedOrder Order() const;
  bool HasSoil(SoilType soil) const;
  // Of the seeds that accept that many soils.
  int SeedsHandedOut(int soilLength) const;
  // Those that leave the player a choice of seeds.
  int TwoSeedPlots() const;

  // Every kind, offered or not; those that take one soil first.
  std::vector<DealtSeed> seeds;
  // Row by row from the top left.
  std::vector<DealtPlot> plots;
};

inline constexpr int DEAL_ATTEMPTS = 200;

// `order` is the one in which the last round left the seeds. The row must be one that `ReadLevelRow` accepts. After
// `attempts` boards that could not be planted, one is put together that surely can.
Deal DealBoard(const FlowerGardenLevelRow& round, const SeedOrder& order, Random& random, int attempts = DEAL_ATTEMPTS);

}  // namespace FlowerGarden

/*
 * Draws a board at random, tests it, and draws again until one can be planted. TryDeal draws how
 * many soils each seed takes, picks the seeds on offer and the soils, spreads the soils over the
 * plots, and hands out a seed for each plot; it gives nothing when that does not work out.
 * DealBoard repeats it up to a limit and then turns to SureDeal, which builds a board by rule. The
 * plots that need water are drawn last, for either kind of board.
 */
#include "games/attention/garden/garden_deal.h"

#include <numeric>

namespace FlowerGarden {
namespace {

using Seeds = std::vector<DealtSeed>;
using Plots = std::vector<DealtPlot>;
using Soils = std::vector<SoilType>;

constexpr int MAX_ONE_SOIL_SEEDS = 4;
constexpr int TRIES_FOR_A_NEW_SOIL = 100;
// With two soils each, the first three kinds cover all six.
constexpr SeedOrder WIDEST_SEED_ORDER{0, 2, 4, 1, 3, 5};

// `count` different numbers below `end`.
std::vector<int> DrawPlaces(int count, int end, Random& random) {
  // `count` must not pass `end`, or resize() would fill up with zeros and so repeat place 0.
  // ReadLevelRow sees to that for the waterings.
  std::vector<int> places(end);
  std::iota(places.begin(), places.end(), 0);
  random.Shuffle(places);
  places.resize(count);
  return places;
}

template <class List, class Test>
auto Those(List& seeds, Test test) {
  // The pointers lead into the list itself, so use them before it grows or is sorted.
  std::vector<decltype(&seeds.front())> found;
  for (auto& seed : seeds)
    if (test(seed)) found.push_back(&seed);
  return found;
}

template <class List>
auto OfferedFor(List& seeds, SoilType soil) {
  return Those(seeds, [soil](const DealtSeed& seed) { return seed.offered && seed.Accepts(soil); });
}

Seeds DrawSoilLengths(const FlowerGardenLevelRow& round, const SeedOrder& order, Random& random) {
  Seeds seeds;
  int oneSoilDraws = 0;
  for (const int kind : order) {
    const int length = random.Range(round.minSoil, round.maxSoil + 1);
    // Counts the draws below the maximum. With 1 to 2 soils, draws of 1, 1, 1, 1, 1, 2 become 1,
    // 1, 1, 1, 2, 2, so at least two kinds take two.
    if (length < round.maxSoil) ++oneSoilDraws;
    seeds.push_back({kind, oneSoilDraws > MAX_ONE_SOIL_SEEDS ? round.maxSoil : length});
  }
  return seeds;
}

// The last of the seed's soils that is not present.
std::optional<SoilType> NewSoilOf(const DealtSeed& seed, const Soils& present) {
  std::optional<SoilType> found;
  for (const SoilType soil : seed.Soils())
    if (std::ranges::count(present, soil) == 0) found = soil;
  return found;
}

// While soils are wanted, it looks for a seed that brings one.
void OfferOneMore(Seeds& seeds, Soils& present, size_t soilsWanted, Random& random) {
  const auto left = Those(seeds, [](const DealtSeed& seed) { return !seed.offered; });
  DealtSeed* seed = random.Pick(left);
  if (present.size() < soilsWanted) {
    // The first pick and up to 99 more. If none brings a new soil, the last pick is offered all
    // the same, so the number of seeds is right either way.
    for (int tries = 1; tries < TRIES_FOR_A_NEW_SOIL && !NewSoilOf(*seed, present); ++tries) seed = random.Pick(left);
    if (const auto soil = NewSoilOf(*seed, present)) present.push_back(*soil);
  }
  seed->offered = true;
}

// Gives the soils of the board, which may be too few, or hold one that no offered seed takes.
Soils OfferSeeds(Seeds& seeds, const FlowerGardenLevelRow& round, Random& random) {
  const auto wanted = static_cast<size_t>(round.numSoilType);
  Soils present;
  for (int i = 0; i < round.numFlowerType; ++i) OfferOneMore(seeds, present, wanted, random);
  for (int i = 0; i < round.numFlowerType; ++i)
    while (present.size() < wanted && NewSoilOf(seeds[i], present)) present.push_back(*NewSoilOf(seeds[i], present));
  return present;
}

Plots SpreadSoils(const Soils& present, int plotCount, Random& random) {
  Plots plots;
  // One plot for each soil first, so that the random filling cannot leave one out.
  for (const SoilType soil : present) plots.push_back({soil});
  while (std::ssize(plots) < plotCount) plots.push_back({random.Pick(present)});
  random.Shuffle(plots);
  return plots;
}

void HandOut(DealtSeed& seed, DealtPlot& plot) {
  plot.allocated = seed.kind;
  ++seed.count;
}

// A seed that finds no free plot of its soils has one changed to suit it.
void HandOutOneOfEach(Deal& deal, Random& random) {
  for (DealtSeed& seed : deal.seeds) {
    if (!seed.offered) continue;
    auto plot =
        std::ranges::find_if(deal.plots, [&](auto& each) { return !each.allocated && seed.Accepts(each.soil); });
    if (plot == deal.plots.end()) {
      // A free plot is there, since ReadLevelRow allows no more seed types than plots. The change
      // may take away the last plot of another soil, which TryDeal checks for at its end.
      plot = std::ranges::find_if(deal.plots, [](auto& each) { return !each.allocated; });
      plot->soil = random.Pick(seed.Soils());
    }
    HandOut(seed, *plot);
  }
}

// Nothing when a plot is left without a seed, or a soil without a plot.
std::optional<Deal> TryDeal(const FlowerGardenLevelRow& round, const SeedOrder& order, Random& random) {
  Deal deal{DrawSoilLengths(round, order, random)};
  const Soils present = OfferSeeds(deal.seeds, round, random);
  if (std::ssize(present) < round.numSoilType) return std::nullopt;

  deal.plots = SpreadSoils(present, round.Plots(), random);
  // HandOutOneOfEach then serves the seeds with one soil first, as they have fewer plots to choose
  // from.
  std::ranges::sort(deal.seeds, {}, &DealtSeed::soilLength);
  HandOutOneOfEach(deal, random);
  for (DealtPlot& plot : deal.plots) {
    if (plot.allocated) continue;
    const auto takers = OfferedFor(deal.seeds, plot.soil);
    if (takers.empty()) return std::nullopt;
    HandOut(*random.Pick(takers), plot);
  }
  if (!std::ranges::all_of(present, [&](SoilType soil) { return deal.HasSoil(soil); })) return std::nullopt;
  return deal;
}

// Each offered seed gets a plot of its first soil, second soils make up the number, and the other plots repeat those.
Deal SureDeal(const FlowerGardenLevelRow& round, Random& random) {
  Deal deal;
  for (const int kind : WIDEST_SEED_ORDER) {
    const bool offered = std::ssize(deal.seeds) < round.numFlowerType;
    deal.seeds.push_back({kind, round.maxSoil, offered});
    if (offered) deal.plots.push_back({SOILS_OF_SEED[kind].front(), kind});
  }
  // Adds plots until the number of soils is met. With three seeds and five soils, LOAM, CLAY and
  // PEAT are joined by CHALK and SILT.
  for (const DealtSeed& seed : deal.seeds)
    if (const SoilType soil = seed.Soils().back(); std::ssize(deal.plots) < round.numSoilType && !deal.HasSoil(soil))
      deal.plots.push_back({soil, seed.kind});

  // A copy, so that the picks are made from the patterns alone while deal.plots grows.
  const Plots patterns = deal.plots;
  while (std::ssize(deal.plots) < round.Plots()) deal.plots.push_back(random.Pick(patterns));
  random.Shuffle(deal.plots);
  for (DealtSeed& seed : deal.seeds)
    seed.count = static_cast<int>(std::ranges::count(deal.plots, seed.kind, &DealtPlot::allocated));
  return deal;
}

}  // namespace

std::vector<SoilType> DealtSeed::Soils() const {
  // soilLength must lie between 1 and MAX_SOILS_PER_SEED. Kind 5 gives SAND at 1, and SAND and
  // LOAM at 2.
  return {SOILS_OF_SEED[kind].begin(), SOILS_OF_SEED[kind].begin() + soilLength};
}

bool DealtSeed::Accepts(SoilType soil) const { return std::ranges::count(Soils(), soil) > 0; }

SeedOrder Deal::Order() const {
  SeedOrder order{};
  std::ranges::transform(seeds, order.begin(), &DealtSeed::kind);
  return order;
}

bool Deal::HasSoil(SoilType soil) const { return std::ranges::count(plots, soil, &DealtPlot::soil) > 0; }

int Deal::SeedsHandedOut(int soilLength) const {
  int count = 0;
  for (const DealtSeed& seed : seeds)
    if (seed.soilLength == soilLength) count += seed.count;
  return count;
}

int Deal::TwoSeedPlots() const {
  // With only kinds 0 and 1 on offer, at two soils each, a CHALK plot has two takers and counts,
  // while a LOAM plot has one and does not.
  const auto leavesAChoice = [this](const DealtPlot& plot) { return OfferedFor(seeds, plot.soil).size() > 1; };
  return static_cast<int>(std::ranges::count_if(plots, leavesAChoice));
}

Deal DealBoard(const FlowerGardenLevelRow& round, const SeedOrder& order, Random& random, int attempts) {
  std::optional<Deal> deal;
  // With `attempts` at 0 the board comes straight from SureDeal.
  for (int attempt = 0; attempt < attempts && !deal; ++attempt) deal = TryDeal(round, order, random);
  if (!deal) deal = SureDeal(round, random);
  for (const int place : DrawPlaces(round.waterNeeded, round.Plots(), random)) deal->plots[place].needsWater = true;
  return *deal;
}

}  // namespace FlowerGarden

/*
 * Checks the garden's dealing, its level rows and its scoring without any scene. Boards are dealt
 * from the shipped rows and from generated ones, and FaultOf judges each by planting it with the
 * seeds dealt. Rows that cannot be dealt must be refused when read. The scoring tests replay
 * rounds written as short strings of moves and compare the results with figures worked out by
 * hand.
 */
#include <set>

#include "games/attention/garden/garden_score.h"
#include "tests/support/test_engine.h"

namespace FlowerGarden {
namespace {

// Why the board cannot be played without a mistake or is not what the row asks for; empty when all is well.
std::string FaultOf(const Deal& deal, const FlowerGardenLevelRow& round) {
  if (std::ssize(deal.plots) != round.Plots()) return "wrong number of plots";
  if (std::ranges::count(deal.plots, true, &DealtPlot::needsWater) != round.waterNeeded) return "wrong water";
  if (std::ranges::count(deal.seeds, true, &DealtSeed::offered) != round.numFlowerType) return "wrong seed kinds";
  // Seeds are ordered by the number of soils they accept, those for one soil first.
  if (!std::ranges::is_sorted(deal.seeds, {}, &DealtSeed::soilLength)) return "one-soil seeds are not first";

  std::set<SoilType> soils;
  // A copy whose counts are used up below, while the deal itself stays as it was.
  std::vector<DealtSeed> hand = deal.seeds;
  for (const DealtSeed& seed : hand) {
    if (seed.offered != (seed.count > 0)) return "a button without seeds, or seeds without a button";
    if (seed.soilLength < round.minSoil || seed.soilLength > round.maxSoil) return "wrong number of soils for a seed";
  }
  for (const DealtPlot& plot : deal.plots) {
    // Plants each plot with its allocated kind and takes one seed away. With two seeds for three
    // plots the third brings the count to -1, which is a fault. A kind that is not in the hand or
    // does not accept the soil is caught before the count is touched.
    const auto seed = std::ranges::find(hand, plot.allocated, &DealtSeed::kind);
    if (seed == hand.end() || !seed->Accepts(plot.soil) || --seed->count < 0) return "a plot has no seed";
    soils.insert(plot.soil);
  }
  // Together with the check above, this makes seeds and plots match exactly, kind by kind.
  if (std::ranges::any_of(hand, &DealtSeed::count)) return "a seed has no plot";
  if (std::ssize(soils) < round.numSoilType) return "a soil is missing";
  // The limit of four applies only where the row allows both lengths, and it includes kinds that
  // are not offered.
  if (round.minSoil < round.maxSoil && std::ranges::count(hand, 1, &DealtSeed::soilLength) > 4)
    return "too many one-soil seeds";
  return {};
}

// `cells` holds the first nine columns, and the last four are appended. The parsed table is
// dereferenced unchecked, so `cells` must be well formed; a bad value comes back as the error of
// ReadRows.
Result<std::vector<FlowerGardenLevelRow>> ReadRow(const std::string& cells) {
  return TextTable::Parse("garden.csv",
                          "BoardX,BoardY,SoilTypes,FlowerTypes,WaterNeeded,MinSoil,MaxSoil,SecondsToReveal,"
                          "SecondsToFill,IncrementPoints,DecrementPoints,AttentionThreshold,PassingPercentage\n" +
                              cells + ",10,5,0.5,100")
      ->ReadRows(ReadLevelRow);
}

TEST(GardenDeal, EveryBoardOfEveryLevelCanBePlantedPerfectly) {
  const TestEngine engine;
  const Result<Tables> tables = LoadTables();
  ASSERT_TRUE(tables) << tables.error();
  for (int seed = 0; seed < 300; ++seed) {
    Random random(seed);
    // Each deal's order goes into the next one, as it does from round to round, so the rows are
    // not independent: a fault may depend on the boards before it.
    SeedOrder order = FIRST_SEED_ORDER;
    for (int row = 0; const FlowerGardenLevelRow& round : tables->levels.rows) {
      const Deal deal = DealBoard(round, order, random);
      ASSERT_EQ(FaultOf(deal, round), "") << "row " << row << ", seed " << seed;
      order = deal.Order();
      ++row;
    }
  }
}

TEST(GardenDeal, AnyRowThatLoadsGivesAPlayableBoardEvenWhenEveryDrawFails) {
  Random random(1);
  int loaded = 0;
  for (const char* size : {"2,2", "3,2", "6,6"})
    for (const char* lengths : {"1,1", "1,2", "2,2"})
      for (int kinds = 0; kinds < SOIL_KINDS * SEED_KINDS; ++kinds) {
        // One counter covers each pair of soils and flowers: 8 gives 8 / 6 + 1 = 2 soils and 8 % 6
        // + 1 = 3 flowers. The literal 6 has to equal SEED_KINDS, or pairs would be skipped or
        // repeated. Water is 4, the most that the smallest board can take.
        const std::string cells = fmt::format("{},{},{},4,{},1,1", size, kinds / 6 + 1, kinds % 6 + 1, lengths);
        const auto rows = ReadRow(cells);
        // Many combinations are impossible and rightly refused. The count at the end shows that
        // enough remained for the test to mean something.
        if (!rows) continue;
        ++loaded;
        // With no attempts nothing is drawn at random, so the dealer's fallback alone must give a
        // playable board.
        for (const int attempts : {0, 1, DEAL_ATTEMPTS})
          ASSERT_EQ(FaultOf(DealBoard(rows->front(), FIRST_SEED_ORDER, random, attempts), rows->front()), "")
              << cells << " in " << attempts << " attempts";
      }
  EXPECT_GT(loaded, 150);
}

TEST(GardenLevels, ARowThatCannotBeDealtIsRefusedByName) {
  // Each row has one fault. Five flowers do not fit on four plots, and two kinds with one soil
  // each cannot cover three soils.
  const std::pair<const char*, const char*> cases[] = {
      {"1,2,1,1,0,1,1,1,1", "BoardX"},          {"2,7,1,1,0,1,1,1,1", "BoardY"},
      {"2,2,5,4,0,2,2,1,1", "SoilTypes"},       {"2,2,2,5,0,1,1,1,1", "FlowerTypes"},
      {"6,6,2,7,0,1,1,1,1", "FlowerTypes"},     {"2,2,2,2,5,1,1,1,1", "WaterNeeded"},
      {"2,2,2,2,0,2,1,1,1", "MaxSoil"},         {"3,3,3,2,0,1,1,1,1", "more soils than"},
      {"2,2,2,2,0,1,1,0,1", "SecondsToReveal"}, {"2,2,2,2,0,1,1,1,0", "SecondsToFill"},
  };
  for (const auto& [cells, fault] : cases) {
    const auto rows = ReadRow(cells);
    ASSERT_FALSE(rows) << cells;
    // The header counts as row 1, so the only data row is row 2.
    EXPECT_THAT(rows.error(), testing::AllOf(testing::HasSubstr("garden.csv, row 2"), testing::HasSubstr(fault)));
  }
}

// Three rounds on four plots, of which two leave a choice of seeds.
class GardenScore : public testing::Test {
 protected:
  // Has to come before Play, and may be called again within a test to start a new level. With two
  // waterings, three rounds of six moves at 10 points make 180, of which 75 percent, or 135, pass.
  void Begin(int waterNeeded, int decrementPoints = 5) {
    const FlowerGardenLevelRow round{.numSoilType = 2,
                                     .numFlowerType = 2,
                                     .waterNeeded = waterNeeded,
                                     .incrementPoints = 10,
                                     .decrementPoints = decrementPoints,
                                     .passingGameScorePercentage = 75};
    const FlowerGardenWeightageRow weights{
        .watering = 3, .planting = 0.25f, .decisionBias = 0, .memory = 0.5f, .decision = 0.25f};
    score = LevelScore({{{round, round, round}, ROUNDS_PER_LEVEL}, weights}, 1);
    played = 0;
  }

  // 'S' is a seed that blooms, 's' one that waits for water, 'W' a watering that blooms, 'w' one on an empty plot, and
  // 'x' a wrong move.
  void Play(std::string_view moves, float plantingSeconds = 4) {
    // One seed has a single soil and three have two, so over three rounds the totals are 3 and 9.
    const Deal deal{{{.kind = 0, .soilLength = 1, .offered = true, .count = 1},
                     {.kind = 5, .soilLength = 2, .offered = true, .count = 3}},
                    {{SoilType::LOAM}, {SoilType::LOAM}, {SoilType::SAND}, {SoilType::SAND}}};
    score.BeginRound(++played, deal);
    for (const char move : moves) {
      if (move == 'S' || move == 's') score.CountSeed(move == 'S');
      if (move == 'W' || move == 'w') score.CountWatering(move == 'W');
      if (move == 'x') score.CountWrongMove();
    }
    // The planting time has to be counted before the round's behaviour is stored, since storing
    // closes the round.
    score.CountPlantingTime(plantingSeconds);
    score.StoreRoundBehaviourScore();
  }

  Json Info() const {
    Json info;
    score.AddBehaviourInfo(info);
    return info;
  }

  LevelScore score;
  int played = 0;
};

TEST_F(GardenScore, MatchesALevelWorkedByHand) {
  // Memory per round is 0.25 * (3 * share watered + 1): 1, 0.625 and 0.25, a mean of 0.625 that is
  // reported as 62. Decision is 1, 0.5 and 0, so 50. Game is 1, 0 and -0.5, so 16.667.
  Begin(2);
  Play("SSssWW", 5);  // game 1, memory 1, decision 1
  Play("Sxxxwx", 6);  // game 0, memory (1.5 + 1) / 4, decision (1/4)^(2/4)
  Play("xxxxxx", 8);  // game -30/60, memory 1/4, decision 0
  const BehaviourScores scores = score.Behaviour();
  EXPECT_EQ(scores.memory, 62);
  EXPECT_EQ(scores.decision, 50);
  EXPECT_NEAR(scores.game, 16.667, 0.001);
  // 0.5 * 62 + 0.25 * 50 = 43.5. The reported memory is used, not the exact mean, and the game
  // score has no part in it.
  EXPECT_FLOAT_EQ(scores.overall, 43.5f);
  EXPECT_EQ(score.PassingScore(), 135);
  // The speed is 19 s of planting over 12 seeds. Five flowers bloom: four in the first round and
  // one in the second, whose watering hits an empty plot. That watering still counts as correct,
  // which gives 3 of 6, or 50 percent.
  EXPECT_EQ(Info(), Json({{"Speed_Of_Processing", 1.58},
                          {"Seeds_Planted_Correctly", 5},
                          {"Soil_Plots_Watered_Correctly", 3},
                          {"Perfect_Rounds", 1},
                          {"Total_Seeds_In_Level", 12},
                          {"Pct_Of_Seeds_Correctly_Planted", 5 / 12.f},
                          {"Max_Rounds", 3},
                          {"Flowers_Bloomed", 5},
                          {"Accuracy_Of_Watering_Pct", 50.0},
                          {"Highest_Num_Of_Soil_Plots_In_A_Level", 4},
                          {"Highest_Num_Of_Soil_Types_In_A_Level", 2},
                          {"Highest_Num_Of_Flower_Types_In_A_Level", 2},
                          {"Total_Num_Of_Seeds_With_2_Soil_Types", 9},
                          {"Total_Num_Of_Seeds_With_1_Soil_Type", 3},
                          {"Highest_Number_Of_Flowers_Bloomed_In_A_Round", 4}}));
}

TEST_F(GardenScore, OnlyTheFirstRoundIsKeptFromGoingBelowZero) {
  Begin(0);
  // In the first round the score stays at 0 through both wrong moves and then rises to 20. Later
  // rounds go to -10 first and end at 10.
  for (const int expected : {20, 10, 10}) {
    Play("xxSS");
    EXPECT_EQ(score.Tally().roundScore, expected) << "round " << played;
  }
}

TEST_F(GardenScore, OneWastedSeedFailsTheLevelEvenWhenItCostsNoPoints) {
  // The wrong move costs nothing, so the level still has 140 of 150 points, well above 75 percent.
  // It fails because of the seed alone.
  for (const auto& [lastRound, passes] : {std::pair{"SSSsW", true}, {"SSxsW", false}}) {
    Begin(1, 0);
    for (const char* moves : {"SSSsW", "SSSsW", lastRound}) Play(moves);
    EXPECT_EQ(score.IsPassed(), passes) << lastRound;
  }
}

TEST_F(GardenScore, WithoutWaterMemoryIsThePlantingShareAndWateringAccuracyIsZero) {
  Begin(0);
  // Before any round there is no planting time to average, so the entry is left out.
  EXPECT_FALSE(Info().contains("Speed_Of_Processing"));
  for (int round = 0; round < ROUNDS_PER_LEVEL; ++round) Play("SSSS");
  // Nothing is watered, so 0.25 * (3 * 0 + 1) remains. The accuracy is 0 although there was
  // nothing to water.
  EXPECT_EQ(score.Behaviour().memory, 25);
  EXPECT_EQ(Info()["Accuracy_Of_Watering_Pct"], 0);
}

}  // namespace
}  // namespace FlowerGarden

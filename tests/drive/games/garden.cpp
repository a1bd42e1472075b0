// The flower garden's player, tour stops and bench scene.
#include "games/attention/garden/garden_activity.h"
#include "tests/drive/game_steps.h"

namespace {

using namespace FlowerGarden;
using Game = BrainTrainingActivity_FlowerGarden;
using Step = Game::LEVELSTATE;

// The wrong player looks for a plot that the seed does not like, and takes another only when there is none.
void PlantOne(Driver& driver, const GardenBoard& board, Skill skill) {
  // With no seed left on any flower the turn passes without a tap.
  const auto flower = std::ranges::find_if(board.widgets.flowerButtons, &Flower::SeedsLeft);
  if (flower == board.widgets.flowerButtons.end()) return;
  const Flower& seed = **flower;
  // Planting takes two turns. The first taps the flower, and a later one, which finds the
  // highlight active under that same flower, goes on to the plot.
  if (board.widgets.highlightObj.parent() != &seed.node() || !board.widgets.highlightObj.IsActiveSelf())
    return driver.Tap(seed.node());
  const auto appeal = [&](const Soil* plot) {
    // Pairs compare their first half first, so a free plot beats a planted one whatever the soil:
    // (true, false) ranks above (false, true). The second half decides between free plots. Players
    // other than the wrong one go by the kind allocated to the plot, not by whether the seed
    // accepts its soil.
    return std::pair(!plot->b_planted,
                     skill == Skill::Wrong ? !seed.Accepts(plot->mySoil) : plot->allocated == seed.Kind());
  };
  // Of equal plots the first wins. The board must have at least one, as the greatest of an empty
  // range is undefined.
  driver.Tap(std::ranges::max(board.Plots(), {}, appeal)->node());
}

// Does one thing at most per turn. The button to proceed and the full can come before the plots,
// so a board that is also ready has to wait for them.
void TakeTurn(Driver& driver, Game& game, Skill skill) {
  const GardenBoard& board = game.widgets.board;
  Node& proceed = game.widgets.proceedToplantButton.node();
  Node& fullCan = game.widgets.focusBehavior.widgets.waterInstructionObj;
  if (proceed.IsActive()) return driver.Tap(proceed);
  if (fullCan.IsActive()) return driver.Tap(fullCan);
  if (game.IsPlanting() && board.widgets.seedTool.IsActive()) return PlantOne(driver, board, skill);
  if (game.HoldsWaterTool() && board.WateringsLeft() > 0) {
    // The greatest of plain booleans is the first true one. The wrong player thus waters the first
    // plot whose b_water is false, the others the first where it is true. If no plot fits, the
    // first on the board is tapped all the same.
    const auto appeal = [skill](const Soil* plot) { return plot->b_water != (skill == Skill::Wrong); };
    driver.Tap(std::ranges::max(board.Plots(), {}, appeal)->node());
  }
}

const GamePlayer PLAYER("garden", PlayerOf(TakeTurn));

// Plays on to a moment, lets it settle for `later` seconds, and takes its picture.
struct Walk {
  void ShotWhen(std::string_view name, const std::function<bool()>& condition, double later = 0.5) const {
    PlayUntil(driver, skill, name, condition);
    driver.RunFor(later);
    driver.Shot(name);
  }
  void ShotOf(std::string_view name, const Node& node, double later = 0.5) const {
    ShotWhen(name, [&node] { return node.IsActive(); }, later);
  }
  void ShotAt(std::string_view name, Step step, double later = 0.5) const {
    ShotWhen(name, [&] { return driver.Get<Game>().LevelState() == step; }, later);
  }

  Driver& driver;
  Skill skill;
};

// The waits follow the order in which a round reaches its phases. Each one starts where the last
// ended, so a picture moved ahead of its phase would hold up all those after it.
void TourPlace(Driver& driver, const GameSetup& setup) {
  const Walk walk{driver, Skill::Perfect};
  OpenGame(driver, setup);
  TourMenuAndInstructions(driver);
  StartGame(driver);
  const Game& game = driver.Get<Game>();
  const GardenBoard& board = game.widgets.board;
  const FlowerGardenFocusBehavior::Widgets& focus = game.widgets.focusBehavior.widgets;
  walk.ShotAt("criteria", Step::ROUND_SETUP);
  // Taken without settling, to catch the ring partly filled; the usual half second would let it
  // run on.
  walk.ShotWhen("focus", [&] { return focus.focusRing.fillAmount > 0.55f; }, 0);
  walk.ShotAt("remember", Step::SHOW_WATER_REQUIREMENT, 0.75);
  walk.ShotAt("soils", Step::PLANTING, 1.2);
  walk.ShotOf("seeds", board.widgets.seedTool);
  // Half is rounded down: with 9 plots the wait ends at 4 seeds left.
  walk.ShotWhen("planting", [&] { return board.SeedsLeft() <= std::ssize(board.Plots()) / 2; }, 2);
  walk.ShotOf("empty", focus.focusWaterInstructText);
  walk.ShotWhen("filling", [&] { return focus.waterFillBar.fillAmount > 0.55f; }, 0);
  walk.ShotOf("full", focus.waterInstructionObj);
  walk.ShotWhen("watering", [&] { return board.IsPouring(); });
  walk.ShotAt("bloom", Step::SHOW_ROUND_RESULT, 1.8);
  walk.ShotAt("round_end", Step::ROUND_END_BANNER);
  PlayToResults(driver, Skill::Perfect);
  driver.Shot("passed");
}

const TourStop FLOWERS("garden_flowers", [](Driver& driver) { TourPlace(driver, {LocationID::E1FG, 10}); });
const TourStop BAKERY("garden_bakery", [](Driver& driver) { TourPlace(driver, {LocationID::E2FG, 5}); });
const TourStop SUNDAES("garden_sundaes", [](Driver& driver) { TourPlace(driver, {LocationID::E3FG, 3}); });

const TourStop MISTAKES("garden_mistakes", [](Driver& driver) {
  // Both walks steer the same driver, so the second takes over the game where the first left it.
  const Walk drifting{driver, Skill::Inattentive}, wrong{driver, Skill::Wrong};
  OpenGame(driver, {LocationID::E1FG, 1});
  StartGame(driver);
  const Game& game = driver.Get<Game>();
  drifting.ShotOf("time_up", game.widgets.focusBehavior.widgets.focusFailText, 1.25);
  // The seed count has to pass through exactly 3, so the level chosen above must start with at
  // least that many.
  wrong.ShotWhen("wrong_seed", [&] { return game.widgets.board.SeedsLeft() == 3; });
  wrong.ShotAt("missed", Step::SHOW_ROUND_RESULT, 0.75);
  PlayToResults(driver, Skill::Wrong);
  driver.Shot("failed");
});

// A whole round on the largest board.
const BenchScene BENCH("garden", [](Driver& driver) {
  OpenGame(driver, {LocationID::E1FG, 10});
  StartGame(driver);
  driver.Measure([&] { PlayUntil(driver, Skill::Perfect, "round 2", [] { return TheGame().CurrentRound() == 2; }); });
});

}  // namespace

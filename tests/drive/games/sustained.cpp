// The sustained-attention game's player, tour stops and bench scenes.
#include "games/attention/sustained/sustained_activity.h"
#include "tests/drive/game_steps.h"

namespace {

// There is nothing to touch: the player's focus is all that counts.
const GamePlayer PLAYER("sustained", [](Driver&, BrainTrainingActivity& game, Skill) {
  return dynamic_cast<BrainTrainingActivity_CGames*>(&game) != nullptr;
});

auto TourOf(LocationID location) {
  return [location](Driver& driver) {
    OpenGame(driver, {location});
    TourMenuAndInstructions(driver);
    StartGame(driver);
    driver.SettledShot("banner");
    PlayFor(driver, Skill::Inattentive, 8);
    driver.Shot("resting");
    PlayFor(driver, Skill::Perfect, 20.5);
    driver.Shot("working");
    PlayFor(driver, Skill::Perfect, 150);
    driver.Shot("late");
    PlayUntil(driver, Skill::Perfect, "its end", [] { return !TheGame().IsPlayState(); });
    driver.SettledShot("time_up");
    PlayToResults(driver, Skill::Perfect);
    driver.Shot("results");
  };
}

// The scene is at its fullest late in the game.
auto BenchOf(LocationID location) {
  return [location](Driver& driver) {
    OpenGame(driver, {location});
    StartGame(driver);
    PlayFor(driver, Skill::Perfect, 155);
    driver.Measure([&] { PlayFor(driver, Skill::Perfect, 20); });
  };
}

const TourStop TOURS[] = {{"sustained_tailor", TourOf(LocationID::C1BE)},
                          {"sustained_barbecue", TourOf(LocationID::C2BE)},
                          {"sustained_post_office", TourOf(LocationID::C3BE)}};
const BenchScene BENCHES[] = {{"sustained_tailor", BenchOf(LocationID::C1BE)},
                              {"sustained_barbecue", BenchOf(LocationID::C2BE)},
                              {"sustained_post_office", BenchOf(LocationID::C3BE)}};

}  // namespace

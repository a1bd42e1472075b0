// Needle threading's player, tour stop and bench scene.
#include "games/attention/needle/needle_activity.h"
#include "tests/drive/game_steps.h"

namespace {

using namespace NeedleThreading;
using Game = BrainTrainingActivity_TailorShop;

void TakeTurn(Driver& driver, Game& game, Skill skill) {
  // From the eye's middle. The thread may move on for a frame before the finger is down.
  constexpr float SURE_HIT = 0.25f, SURE_MISS = 0.85f;
  const float offset = std::abs(game.ThreadHeight() - (MIN_HEIGHT + MAX_HEIGHT) / 2);
  // Offsets from 0.25 to 0.85 are left alone by every player. At 0.2 the perfect player presses,
  // at 0.9 the wrong one, and at 0.5 neither does, because a frame's drift could turn the outcome.
  if (game.ui.threadingButton.IsPressable() && (skill == Skill::Wrong ? offset > SURE_MISS : offset < SURE_HIT))
    driver.Tap(game.ui.threadingButton.node());
}

// The wait ends on a button that can be pressed, and the seconds after it run without the player's
// turns, so the thread swings on unpressed.
void Watch(Driver& driver, Skill skill, double seconds) {
  PlayUntil(driver, skill, "a swing", [&] { return driver.Get<Game>().ui.threadingButton.IsPressable(); });
  driver.RunFor(seconds);
}

// A button that can no longer be pressed is taken as the sign of a press. Call it after Watch,
// which leaves the button ready; otherwise the wait could end with no press made.
void ShootOutcome(Driver& driver, Skill skill, std::string_view name) {
  PlayUntil(driver, skill, "a press", [&] { return !driver.Get<Game>().ui.threadingButton.IsPressable(); });
  driver.RunFor(1.2);
  driver.Shot(name);
}

const GamePlayer PLAYER("needle", PlayerOf(TakeTurn));

const TourStop TOUR("needle", [](Driver& driver) {
  for (const auto& [location, name] :
       {std::pair{LocationID::C1BE, "thread_"}, {LocationID::C2BE, "stick_"}, {LocationID::C3BE, "stamp_"}}) {
    // A std::string, because the names in the list are plain character pointers, which cannot be
    // joined with +.
    const std::string prefix = name;
    OpenGame(driver, {location, 5, true});
    TourMenuAndInstructions(driver, prefix);
    StartGame(driver);
    driver.SettledShot(prefix + "banner");
    driver.RunFor(4.5);
    driver.Shot(prefix + "round");
    Watch(driver, Skill::Inattentive, 2.4);
    driver.Shot(prefix + "unfocused");
    Watch(driver, Skill::Perfect, 7);
    driver.Shot(prefix + "focused");
    ShootOutcome(driver, Skill::Perfect, prefix + "hit");
    Watch(driver, Skill::Wrong, 1);
    ShootOutcome(driver, Skill::Wrong, prefix + "miss");
    // The middle place is played wrongly to its end, so the pictures of results cover both kinds
    // of play.
    PlayToResults(driver, location == LocationID::C2BE ? Skill::Wrong : Skill::Perfect);
    driver.Shot(prefix + "results");
  }
});

// Its figures are counted with those of the sewing machine, whose scene it shares.
const BenchScene BENCH("needle", [](Driver& driver) {
  OpenGame(driver, {LocationID::C1BE, 10, true});
  StartGame(driver);
  driver.Measure([&] {
    Watch(driver, Skill::Perfect, 4);
    PlayFor(driver, Skill::Perfect, 12);
  });
});

}  // namespace

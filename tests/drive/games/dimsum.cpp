// The dim-sum eatery's player, tour stop and bench scene.
#include "games/attention/dimsum/dimsum_activity.h"
#include "tests/drive/game_steps.h"

namespace {

using Game = BrainTrainingActivity_DimsumEatery;

// Compares each button with the front plate and taps the first that fits the skill. With buttons A
// and B and B on the plate, the perfect player passes over A and taps B, while the wrong one taps
// A at once. The plates are looked at only while an answer is awaited.
void TakeTurn(Driver& driver, Game& game, Skill skill) {
  if (!game.IsWaitingForAnswer()) return;
  const std::string hidden = game.PlatesOnScreen().front()->GetAssignedDimsumID();
  for (const DimsumEatery::DimsumSelector* button : game.Selectors())
    if ((button->GetAssignedDimsumID() == hidden) != (skill == Skill::Wrong)) return driver.Tap(button->node());
}

// Returns with the question still open, since the condition is checked before the player gets a
// turn.
void PlayUntilAsked(Driver& driver) {
  PlayUntil(driver, Skill::Perfect, "a question", [&] { return driver.Get<Game>().IsWaitingForAnswer(); });
}

const GamePlayer PLAYER("dimsum", PlayerOf(TakeTurn));

const TourStop TOUR("dimsum", [](Driver& driver) {
  OpenGame(driver, {LocationID::A1SR, 4});
  TourMenuAndInstructions(driver);
  StartGame(driver);
  driver.SettledShot("banner");
  driver.RunFor(14);
  driver.Shot("serving");
  PlayUntilAsked(driver);
  driver.SettledShot("question");
  PlayUntil(driver, Skill::Perfect, "a combo", [] { return TheGame().gameScore >= 60; });
  driver.SettledShot("combo");
  PlayToResults(driver, Skill::Perfect);
  driver.Shot("passed");

  for (const auto& [location, level, name] :
       {std::tuple{LocationID::A2SR, 1, "fruit"}, {LocationID::A3SR, 10, "bakery"}}) {
    OpenGame(driver, {location, level});
    TourMenuAndInstructions(driver, fmt::format("{}_", name));
    StartGame(driver);
    driver.SettledShot(fmt::format("{}_banner", name));
    PlayUntilAsked(driver);
    driver.SettledShot(name);
    // Only the fruit game is finished here. The bakery must stay last in the list, as its game is
    // left at the question for the wrong player after the loop.
    if (location != LocationID::A2SR) continue;
    PlayToResults(driver, Skill::Perfect);
    driver.Shot("fruit_passed");
  }
  PlayToResults(driver, Skill::Wrong);
  driver.Shot("failed");
});

const BenchScene BENCH("dimsum", [](Driver& driver) {
  OpenGame(driver, {LocationID::A1SR, 10});
  StartGame(driver);
  // Lets the opening pass before the measuring starts.
  driver.RunFor(12);
  driver.Measure([&] { PlayFor(driver, Skill::Perfect, 20); });
});

}  // namespace

// The budget game's player, tour stop and bench scene.
#include "games/shopping/budget/budget_activity.h"
#include "tests/drive/game_steps.h"
#include "tests/drive/games/budget_shelf.h"

namespace {

using namespace BudgetShopper;
using Game = BrainTrainingActivity_BudgetShopper;

// Gives 0 for a hidden label or one without digits. A sign before the digits is dropped, so "-20%"
// reads as 20 and the caller must subtract it.
int NumberOn(const Label& label) {
  const size_t digit = label.text.find_first_of("0123456789");
  return label.node().IsActive() && digit != std::string::npos ? std::stoi(label.text.substr(digit)) : 0;
}

// The question must also stand at exactly its full scale, so one still growing or shrinking does
// not count as asked.
bool IsAsked(const Driver& driver) {
  const Node* question = driver.Find("Shop/Question");
  return driver.Get<Game>().IsWaitingForAnswer() && driver.Sees("Shelf/Good") && question &&
         question->rect.scale == Vec2(1);
}

// It reads the shelf as a person would, and does not look at the round's answer.
void TakeTurn(Driver& driver, Game& game, Skill skill) {
  if (!game.IsWaitingForAnswer() || !IsAsked(driver)) return;
  // Tax and discount are netted before they are applied: "$12.50" with 8% tax and 20% off is 12.5
  // * 88, or 1100 cents.
  std::vector<int> costs;
  for (const ShopItem* tile : game.Shelf())
    costs.push_back(CostOf(tile->ui.priceUI.text, NumberOn(tile->ui.taxAmountUI) - NumberOn(tile->ui.discountUI)));
  const Round& round = game.ThisRound();
  // Worked out anew each turn, yet the same for an unchanged shelf, so successive single taps lead
  // to one choice. For the two cheapest of 500, 300 and 400 cents, positions 0 and 1 fail because
  // 400 is left; so do 0 and 2; 1 and 2 win. The wrong player takes 0 and 1.
  const std::vector<int> choice = FindChoice(costs, round.mode, round.itemSize, round.wallet, skill != Skill::Wrong);
  if (choice.empty()) throw DriveError("The shelf has no such choice.");
  // Goods outside the choice are put back first, one tap a turn. This relies on a tile's index
  // being its position on the shelf.
  for (const ShopItem* tile : game.Shelf())
    if (tile->IsSelected() && std::ranges::count(choice, tile->index) == 0) return driver.Tap(tile->node());
  for (const int position : choice)
    if (!game.Shelf()[position]->IsSelected()) return driver.Tap(game.Shelf()[position]->node());
  // Reached only when the selection is exactly the choice.
  driver.Tap("Budget_Pay");
}

// Pictures of the next round's shelf, of the full receipt and of the checkout.
void TourRound(Driver& driver, Skill skill, std::string_view name) {
  PlayUntil(driver, skill, "a question", [&] { return IsAsked(driver); });
  driver.Shot(fmt::format("{}_shelf", name));
  // The condition is checked right after each turn, so play stops as soon as the button shows,
  // before the player would press it. That leaves the payment to the tap below, after the picture.
  PlayUntil(driver, skill, "a full receipt", [&] { return driver.Sees("Budget_Pay"); });
  driver.SettledShot(fmt::format("{}_chosen", name));
  driver.Tap("Budget_Pay");
  driver.SettledShot(fmt::format("{}_paid", name));
}

const GamePlayer PLAYER("budget", PlayerOf(TakeTurn));

const TourStop TOUR("budget", [](Driver& driver) {
  OpenGame(driver, {LocationID::D1SS, 1});
  TourMenuAndInstructions(driver);
  StartGame(driver);
  driver.SettledShot("banner");
  PlayUntil(driver, Skill::Perfect, "the dot", [&] { return driver.Get<FocusPhase>().IsFocusing(); });
  PlayFor(driver, Skill::Perfect, 1.6);
  driver.Shot("focus");
  TourRound(driver, Skill::Perfect, "clothes");
  driver.WaitToSee("Banner");
  driver.SettledShot("round_end");
  // This player picks the same goods as the perfect one; only the steered attention differs.
  PlayUntil(driver, Skill::Inattentive, "a miss", [&] { return driver.Sees("Budget_Missed"); });
  driver.Shot("missed");
  PlayToResults(driver, Skill::Perfect);
  driver.Shot("passed");

  OpenGame(driver, {LocationID::D2SS, 7});
  StartGame(driver);
  TourRound(driver, Skill::Perfect, "provisions");

  OpenGame(driver, {LocationID::D3SS, 9});
  StartGame(driver);
  // The wrong round comes first in the same game, and the perfect player then takes the following
  // one.
  TourRound(driver, Skill::Wrong, "fruit");
  TourRound(driver, Skill::Perfect, "cheapest");
  PlayToResults(driver, Skill::Wrong);
  driver.Shot("failed");
});

const BenchScene BENCH("budget", [](Driver& driver) {
  OpenGame(driver, {LocationID::D2SS, 10});
  StartGame(driver);
  // These seconds pass unmeasured, which keeps the opening of the game out of the figures.
  driver.RunFor(8);
  driver.Measure([&] { PlayFor(driver, Skill::Perfect, 30); });
});

}  // namespace

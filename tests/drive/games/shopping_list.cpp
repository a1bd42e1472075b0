// The shopping-list game's player, tour stops and bench scene.
#include "games/shopping/shopping_list/shopping_list_activity.h"
#include "tests/drive/game_steps.h"

namespace {

using namespace BGame;
using Game = BrainTrainingActivity_BGame;

// Moves a piece towards the middle, as one does in counting.
void DragAPiece(Driver& driver, const MoneyManager& money) {
  // Takes the first piece that can be tapped and drags it half of the way to the table's own
  // position: from x = 100 with the table at 300, it lands at 200. If no piece can be tapped,
  // nothing moves.
  for (const Handle<MoneyObj>& piece : money.MoneyOnScreen())
    if (Driver::CanTap(piece->node()))
      return driver.Drag(piece->node(),
                         glm::mix(piece->node().WorldPosition(), money.widgets.table.WorldPosition(), 0.5f));
}

void Answer(Driver& driver, const Game& game, Skill skill) {
  // For the wrong player the comparison is turned round, so the first choice that differs from the
  // right answer is tapped. The other players tap the first that equals it.
  for (const AnswerButton& choice : game.moneyManager.widgets.choices)
    if ((choice.label.text == game.Question().rightAnswer) != (skill == Skill::Wrong))
      return driver.Tap(choice.button.node());
}

// The wrong player takes one good that is not on the list.
void Shop(Driver& driver, const GameBaseB& stall, Skill skill) {
  // Checkout goes first as soon as it can be pressed, so nothing more is put in a full basket.
  if (stall.widgets.ProceedToCheckout.interactable) return driver.Tap(stall.widgets.ProceedToCheckout.node());
  // True only while nothing is selected yet. The wrong player's first tap thus goes to a good that
  // is off the list; from the next turn on, one is selected, and the goods on the list follow as
  // for the others.
  const bool errs = skill == Skill::Wrong && std::ranges::none_of(stall.widgets.BuyButtons, &AddToCartButton::Selected);
  for (const AddToCartButton* good : stall.widgets.BuyButtons)
    if (!good->Selected() && stall.IsOnList(*good) != errs) return driver.Tap(good->node());
}

// The first choice stands for all of them, so there must be at least one. Being visible is not
// enough: a choice that does not yet take presses would swallow the answer.
bool IsAsking(const Game& game) {
  const Button& answer = game.moneyManager.widgets.choices.front().button;
  return answer.node().IsActive() && answer.interactable;
}

// The stall and the question are looked for before the list and the money. An inattentive player
// still answers, shops and puts the list away, but does not end the counting, so the money stays
// on the table.
void TakeTurn(Driver& driver, Game& game, Skill skill) {
  if (game.game.widgets.ProceedToCheckout.node().IsActive()) return Shop(driver, game.game, skill);
  if (IsAsking(game)) return Answer(driver, game, skill);
  if (game.game.CheckState(STATE::RememberShoppingList)) {
    if (driver.Sees("ShoppingList_Remembered")) driver.Tap("ShoppingList_Remembered");
  } else if (skill != Skill::Inattentive && driver.Sees("ShoppingList_DoneCounting")) {
    DragAPiece(driver, game.moneyManager);
    driver.Tap("ShoppingList_DoneCounting");
  }
}

void PlayToSee(Driver& driver, Skill skill, std::string_view name) {
  PlayUntil(driver, skill, name, [&] { return driver.Sees(name); });
}

void TourMoney(Driver& driver, Skill skill) {
  const Game& game = driver.Get<Game>();
  for (int question = 1; question <= game.Level().TotalQuestionAmount(); ++question) {
    PlayToSee(driver, skill, "ShoppingList_DoneCounting");
    driver.SettledShot(fmt::format("table_{}", question));
    PlayUntil(driver, skill, "a question", [&] { return IsAsking(game); });
    driver.Shot(fmt::format("question_{}", question));
    // Odd questions are answered rightly and even ones wrongly, whatever the tour's skill, so that
    // the signs for both are pictured. Answering here, not through a played turn, is what allows
    // the switch.
    Answer(driver, game, question % 2 == 1 ? Skill::Perfect : Skill::Wrong);
    driver.RunFor(1);
    driver.Shot(fmt::format("sign_{}", question));
    driver.SettledShot(fmt::format("answer_{}", question));
  }
}

void TourShopping(Driver& driver, Skill skill) {
  const GameBaseB& stall = driver.Get<Game>().game;
  PlayToSee(driver, skill, "Stall/FocusPoint");
  driver.RunFor(1.9);
  driver.Shot("stall_focus");
  PlayToSee(driver, skill, "ShoppingList_Checkout");
  driver.SettledShot("stall");
  PlayUntil(driver, skill, "a full basket", [&] { return stall.widgets.ProceedToCheckout.interactable; });
  // This picture must come before any more play, since the player's next turn taps the checkout.
  driver.SettledShot("basket");
  // The wait grows with the list: 10 items give 1.33 * 10 + 1.2 = 14.5 seconds, 3 items about 5.2.
  PlayFor(driver, skill, 1.33 * static_cast<double>(stall.ShoppingListItems.size()) + 1.2);
  driver.Shot("marked");
  PlayToResults(driver, skill);
  driver.Shot("results");
}

void TourPlace(Driver& driver, const GameSetup& setup, Skill skill) {
  OpenGame(driver, setup);
  TourMenuAndInstructions(driver);
  StartGame(driver);
  driver.RunFor(2);
  driver.Shot("banner");
  PlayFor(driver, skill, 11.6);
  driver.Shot("focus");
  // Played without attention whatever the tour's skill, to bring up the miss; the given skill
  // takes over again right after.
  PlayToSee(driver, Skill::Inattentive, "Missed");
  driver.RunFor(0.5);
  driver.Shot("missed");
  PlayToSee(driver, skill, "ShoppingList_Remembered");
  driver.SettledShot("list");
  TourMoney(driver, skill);
  TourShopping(driver, skill);
}

const GamePlayer PLAYER("shopping_list", PlayerOf(TakeTurn));

const TourStop MARKET("shopping_list_market",
                      [](Driver& driver) { TourPlace(driver, {LocationID::B1SL, 2}, Skill::Perfect); });
const TourStop CLOTHES("shopping_list_clothes",
                       [](Driver& driver) { TourPlace(driver, {LocationID::B2SL, 5}, Skill::Wrong); });
const TourStop ICE_CREAM("shopping_list_ice_cream",
                         [](Driver& driver) { TourPlace(driver, {LocationID::B3SL, 10}, Skill::Perfect); });

// The layouts that the three above leave out, with the longest names.
const TourStop LISTS("shopping_list_sizes", [](Driver& driver) {
  for (const int level : {1, 4, 8}) {
    OpenGame(driver, {LocationID::B3SL, level});
    StartGame(driver);
    PlayToSee(driver, Skill::Perfect, "ShoppingList_Remembered");
    driver.SettledShot(fmt::format("level_{}", level));
  }
});

// The last entries of the longest list, a look at the money, and the stall filling up.
const BenchScene BENCH("shopping_list", [](Driver& driver) {
  OpenGame(driver, {LocationID::B3SL, 10});
  StartGame(driver);
  const GameBaseB& stall = driver.Get<Game>().game;
  // Each call measures one stretch. The play between the calls, which only leads to the next
  // stretch, stays out of the figures.
  const auto measure = [&](double seconds) { driver.Measure([&] { PlayFor(driver, Skill::Perfect, seconds); }); };
  // Index 7 is the eighth entry, so the level opened above must have a list of eight or more.
  PlayUntil(driver, Skill::Perfect, "a long list", [&] { return stall.ShoppingListItems[7]->IsRevealed(); });
  measure(14);
  PlayToSee(driver, Skill::Perfect, "Timer");
  measure(12);
  PlayToSee(driver, Skill::Perfect, "Stall/FocusPoint");
  measure(14);
});

}  // namespace

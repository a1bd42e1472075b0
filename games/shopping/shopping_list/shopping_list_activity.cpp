/*
 * Ties the states of the activity, such as menu, countdown, play and end, to the board's own
 * `STATE`. `SetupLevel` loads the level's row and draws the money, the countdown leads into
 * remembering the list, and the callbacks handed to the board bring its events back here for
 * scores, banners and the next step. Focus is gathered in `focusPoints` and spent on revealing
 * items. After the list, the player is offered the money phase, and the board's result callback
 * ends the play.
 */
#include "games/shopping/shopping_list/shopping_list_activity.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "games/shopping/shopping_list/board/board_scene.h"
#include "training/activity/game_cues.h"

using namespace BGame;

namespace {

constexpr int SECONDS_NEEDED_TO_FOCUS = 3;
constexpr int FEWEST_DOLLARS = 2, MOST_DOLLARS = 5;
constexpr Seconds INSTRUCTION_BANNER_TIME = 3.5f, VERDICT_BANNER_TIME = 1.5f, PAUSE_AFTER_LIST = 2;

}  // namespace

BrainTrainingActivity_BGame::BrainTrainingActivity_BGame(const Frame& frame, Widgets widgets,
                                                         LevelTable<ShoppingListLevelRow> levels)
    : BrainTrainingActivity(frame),
      game(widgets.game),
      moneyManager(widgets.moneyManager),
      ui(std::move(widgets)),
      levels(std::move(levels)) {}

void BrainTrainingActivity_BGame::Start() {
  BrainTrainingActivity::Start();
  // Only changes the board's state. The question is put by `EnableMoneyManagementQuestion`, which
  // the board reaches through its callbacks. A look that times out clicks this button too.
  ui.doneCountingBtn.OnClick(*this, [this] { game.ChangeState(STATE::MoneyManagementQuestionaire); });
  ui.countMoneyProceed.OnClick(*this, [this] { StartMoneyManagementGame(false); });
}

void BrainTrainingActivity_BGame::ActivityUpdate() {
  BrainTrainingActivity::ActivityUpdate();
  // The board's timer advances only during play, so a pause also holds the time limit of a look at
  // the money.
  if (IsPlayState()) game.TimerTic();
}

// A play that is given up must not go on behind the menu.
void BrainTrainingActivity_BGame::OnMenuState() {
  BrainTrainingActivity::OnMenuState();
  ClearBoard();
}

void BrainTrainingActivity_BGame::OnStartState() {
  // Cleared before the base class starts, so that nothing set up by that step is wiped.
  ClearBoard();
  BrainTrainingActivity::OnStartState();
  game.callbacks = BoardCallbacks();
}

void BrainTrainingActivity_BGame::ClearBoard() {
  // Stopped first, or the routine would go on popping in answers on a table that has been cleared.
  asking.Stop();
  moneyManager.ResetMoneyManagementValues();
  game.ResetValues();
  Dismiss(ui.proceedTransition);
  ui.doneCountingBtn.node().SetActive(false);
  ui.rememberShopping_TimeText.node().SetActive(false);
  focusPoints = 0;
  revealedItem = 0;
}

GameBaseB::Callbacks BrainTrainingActivity_BGame::BoardCallbacks() {
  // Captured by value below, because the callbacks outlive this function. Both results end the
  // play, and only the banner differs.
  const auto endGame = [this] { ChangeState(State::End); };
  return {
      .AfterShoppingListRoutine = [this] { return ShoppingListItemsRevealed(); },
      .MoneyManagementQuestion = [this] { EnableMoneyManagementQuestion(); },
      .CheckFocus = [this] { FocusToShowShoppingList(); },
      .StartAttentionBars = [this] { StartAttentionBars(); },
      .OnFocusSuccess = [this] { OnRevealItemSuccess(); },
      .OnFocusFail = [this] { OnRevealItemFailure(); },
      .OnCallResult = [=, this](bool perfect) { perfect ? CallGoodJobBanner(endGame) : CallIncorrectBanner(endGame); },
      .CallFocusBanner = [this](Action onDoneBanner) { CallFocusBanner(std::move(onDoneBanner)); },
  };
}

void BrainTrainingActivity_BGame::SetupLevel(int levelNumber) {
  BrainTrainingActivity::SetupLevel(levelNumber);
  level = levels.At(levelNumber);
  // The queue is used up as questions are asked, so each setup fills it again from the level's
  // row.
  questionModes = level.questionModes;
  currQuestionmode = QuestionsMode::NONE;
  passingGameScorePercentage = level.passingPercentage;
  passingGameScore = level.PassingGameScore();
  // The upper end is left out of the range, so the added 1 lets 5 be drawn as well: the limit is
  // 2, 3, 4 or 5.
  moneyManager.GenerateRandomMoney(Random::Shared().Range(FEWEST_DOLLARS, MOST_DOLLARS + 1));
  // Decides once per setup whether the count question is about the notes or the coins.
  determineMoneyCount = Random::Shared().Chance(0.5f);
  // Needs the level's row from above, since it reads the length of the list.
  SetUpShoppingListItems();
}

void BrainTrainingActivity_BGame::SetUpShoppingListItems() const {
  ApplyListLayout(game.widgets.ShoppingGrid, level.shoppinglistAmount);
  DisplayRevealedItemsCount();
}

void BrainTrainingActivity_BGame::DisplayRevealedItemsCount() const {
  // With two of five items revealed, the text ends in "2/5". It has to be set again whenever
  // `revealedItem` changes.
  game.widgets.ItemAmountlist.text =
      fmt::format("{} {}/{}", Localized(ui.itemClassfication), revealedItem, level.shoppinglistAmount);
}

void BrainTrainingActivity_BGame::OnCountdownState() {
  // The callback waits for the end of the countdown. The two calls after it run at once, so the
  // items are there before the list is to be remembered.
  countdownUI.StartCountdown([this] {
    BeginPlay();
    StartAttentionBars();
    game.ChangeState(STATE::RememberShoppingList);
  });
  game.GenerateMarketItems(level.shoppinglistAmount);
  game.ChangeState(STATE::Initialize);
}

void BrainTrainingActivity_BGame::OnPlayState() {
  BrainTrainingActivity::OnPlayState();
  // Without its headband the game has paused again by now.
  moneyManager.ToggleMoneyControl(IsPlayState());
}

void BrainTrainingActivity_BGame::OnPauseState() {
  BrainTrainingActivity::OnPauseState();
  // Dragging is switched off for the pause, and `OnPlayState` switches it on again when play
  // resumes.
  moneyManager.ToggleMoneyControl(false);
}

void BrainTrainingActivity_BGame::OnEndState() {
  BrainTrainingActivity::OnEndState();
  game.widgets.rememberShoppingList_Canvas.SetActive(false);
  PlaySound("GameOver");
}

// The leading `::` in the body calls the free function. Without it the name would mean this
// member, which takes other arguments.
void BrainTrainingActivity_BGame::Announce(std::string_view key, Action nextAction) {
  ::Announce(*this, key, INSTRUCTION_BANNER_TIME, std::move(nextAction));
}

void BrainTrainingActivity_BGame::CallGoodJobBanner(Action nextAction) {
  ::Announce(*this, "Correct_B", VERDICT_BANNER_TIME, std::move(nextAction), "Correct");
}

// The next action is passed on just as for a right answer, so a mistake doesn't hold up the game.
void BrainTrainingActivity_BGame::CallIncorrectBanner(Action nextAction) {
  ::Announce(*this, "Wrong_B", VERDICT_BANNER_TIME, std::move(nextAction), "Wrong");
}

void BrainTrainingActivity_BGame::CallTimeoutBanner(Action nextAction) {
  PlaySound("Wrong");
  inActivityMenu.ShowBannerMessage("TimesUp_B", "PleaseTryAgain", {}, std::move(nextAction), VERDICT_BANNER_TIME);
}

void BrainTrainingActivity_BGame::StartAttentionBars() const {
  VudoziderAttentionReader& reader = inActivityMenu.attentionBarReader;
  DisableAttentionBars(reader);
  reader.Begin();
}

void BrainTrainingActivity_BGame::StopAttentionBars() const {
  VudoziderAttentionReader& reader = inActivityMenu.attentionBarReader;
  reader.paused = true;
  DisableAttentionBars(reader);
}

void BrainTrainingActivity_BGame::CallFocusBanner(Action onDoneBanner) {
  Announce(game.widgets.revealBannerMessage, [this, onDoneBanner = std::move(onDoneBanner)] {
    StartAttentionBars();
    inActivityMenu.attentionBarReader.lastShownRipple = 0;
    onDoneBanner();
    // The state is read after the banner and its action are over, not when the banner was asked
    // for. The text therefore shows only if the list is still being remembered by then.
    ui.rememberShopping_TimeText.node().SetActive(game.CheckState(STATE::RememberShoppingList));
  });
}

void BrainTrainingActivity_BGame::FocusToShowShoppingList() {
  // Returns until enough focus has been gathered, with `focusPoints` as the running tally. What
  // the focus then opens depends on the board's state: an item of the list, or the choices in the
  // shop.
  if (!AddFocusedFrame(inActivityMenu.attentionBarReader, focusPoints, SECONDS_NEEDED_TO_FOCUS)) return;
  game.CheckState(STATE::RememberShoppingList) ? game.ShowRevealedItem() : game.ShowShopchoices();
}

void BrainTrainingActivity_BGame::OnRevealItemSuccess() {
  PlaySound("RevealCorrect");
  ShowSign(*this, true, game.GetCurrentFocusPos());
  AddGameScore(level.PointsForReveal());
  // Comes after the sign and the score, and clears the tally so that the next item needs focus of
  // its own.
  EndFocusPhase();
}

void BrainTrainingActivity_BGame::EndFocusPhase() {
  VudoziderAttentionReader& reader = inActivityMenu.attentionBarReader;
  reader.lastShownRipple = focusPoints = 0;
  DisableAttentionBars(reader);
  // The rest is for the list alone. Focus spent in the shop clears the tally too, but must not
  // raise the count of revealed items.
  if (!game.CheckState(STATE::RememberShoppingList)) return;
  ++revealedItem;
  DisplayRevealedItemsCount();
}

Routine BrainTrainingActivity_BGame::ShoppingListItemsRevealed() {
  DisableAttentionBars(inActivityMenu.attentionBarReader);
  ui.rememberShopping_TimeText.node().SetActive(false);
  Vanish(game.widgets.InstructionTextPopup.transition);
  // Waits in play time, so that the pause after the list doesn't run out while the game is paused.
  co_await Wait(PAUSE_AFTER_LIST, TimeBase::Play);
  // Each banner is handed the next step as its action, so they follow one another: the praise, the
  // reminder, then the offer.
  CallGoodJobBanner([this] { Announce(ui.rememberBannerMessage, [this] { OfferMoneyPhase(); }); });
}

void BrainTrainingActivity_BGame::OfferMoneyPhase() {
  game.widgets.InstructionTextPopup.Show(ui.rememberBannerMessage);
  PlaySound("ButtonClick3");
  // Can't be tapped while it is still appearing. The action at the end of the transition switches
  // it on, and its click starts the first look at the money.
  ui.countMoneyProceed.interactable = false;
  Appear(ui.proceedTransition, 0, [this] { ui.countMoneyProceed.interactable = true; });
}

void BrainTrainingActivity_BGame::CalculateBehaviourScore() {
  // The level's row does the conversion, so the scoring rule can differ from level to level
  // without a change here.
  behaviourGameScore = level.BehaviourGameScore(gameScore);
}

void BrainTrainingActivity_BGame::DisplayResultsScreen() {
  // Both remark keys are handed over along with the outcome. The length of the list goes in as
  // text, as the one value at the bottom.
  resultsUI.DisplayResults({.type = Category::Delayed_Memory,
                            .passed = IsPassed(),
                            .activityName = ActivityName(),
                            .level = levelPlayed,
                            .passRemarkMessageKey = "Results_BGame",
                            .failRemarkMeessageKey = "Results_FailRemark",
                            .bottomValues = {std::to_string(level.shoppinglistAmount)}});
  ShowResultsPanel();
}

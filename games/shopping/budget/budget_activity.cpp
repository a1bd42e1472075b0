/*
 * Runs a shopping game in rounds, as a state machine driven by ActivityUpdate. A round is drawn
 * and announced, the player is asked to focus, the shelf is revealed, and the checkout leads
 * through the result and a banner to the next round or the end. Tiles, receipt lines and the
 * round's correct answers refer to a good by its position on the shelf, so itemOnSale must keep
 * the order of round.goods for the whole round. ClearLevel has to empty both lists before the next
 * round is drawn.
 */
#include "games/shopping/budget/budget_activity.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"
#include "training/activity/game_cues.h"

using namespace BudgetShopper;
using Game = BrainTrainingActivity_BudgetShopper;

namespace {

constexpr Seconds INSTRUCTION_DURATION = 3.5f, ROUND_BANNER_DURATION = 1.5f, RESULT_DURATION = 1.5f;
// From one good's appearing to the next one's.
constexpr Seconds REVEAL_STEP = 0.25f;

// The "@" in a text stands for the number of goods to pick. The two price questions have a
// separate text, with a key ending in "b", for a single good.
std::string QuestionOf(const Round& round) {
  const auto counted = [&round](const char* key) {
    return ReplaceAll(Localized(key), "@", std::to_string(round.itemSize));
  };
  switch (round.mode) {
    case QuestionMode::EXACT_AMOUNT: return Localized("SS_Q1") + " " + counted("BuyNumItems");
    case QuestionMode::MOST_EXPENSIVE: return counted(round.itemSize == 1 ? "SS_Q2b" : "SS_Q2");
    case QuestionMode::CHEAPEST: return counted(round.itemSize == 1 ? "SS_Q3b" : "SS_Q3");
  }
}

}  // namespace

Game::BrainTrainingActivity_BudgetShopper(const Frame& frame, const Widgets& widgets, Levels levels,
                                          std::vector<ItemData> items)
    : BrainTrainingActivity(frame), ui(widgets), levels(std::move(levels)), items(std::move(items)) {}

void Game::OnCreate() {
  BrainTrainingActivity::OnCreate();
  ui.focus.e_OnEnded.Add(*this, &Game::OnFocusEnded);
}

void Game::SetupLevel(int level) {
  BrainTrainingActivity::SetupLevel(level);
  // The points, pass percentage and threshold read here hold for the whole level; RoundInit reads
  // a row for each round but does not take them again.
  const BudgetShopperRoundRow& first = levels.At(level);
  incrementPoints = first.incrementPoints;
  passingGameScorePercentage = static_cast<float>(first.passingGameScorePercentage);
  gameplayAttentionThreshold = first.gameplayAttentionThreshold;
  tally = {};
  maxPossibleScore = 0;

  ui.focus.Reset();
  ClearLevel();
  ui.shelf.ResetItemListGrid();
  SetGameMaxRound(ROUNDS);
  UpdateGameRound(1);
  ChangeLevelState(LEVELSTATE::ROUND_SETUP);
}

// The reveal is stopped first, or it could still pop up the question over an emptied shelf. The
// round itself is left as it is, because the results screen reads its itemSize after the last
// clearing.
void Game::ClearLevel() {
  reveal.Stop();
  for (const ShopItem* tile : std::exchange(itemOnSale, {})) ObjectPoolHandler::Store(tile->node());
  for (const ReceiptItem* line : std::exchange(receiptLines, {})) ObjectPoolHandler::Store(line->node());
  for (Node* part : {&ui.receipt, &ui.walletLabel, &ui.questionTextObj, &ui.tapItem, &ui.doneButton})
    part->SetActive(false);
  ui.totalText.text.clear();
}

void Game::ActivityUpdate() {
  BrainTrainingActivity::ActivityUpdate();
  if (!IsPlayState()) return;
  // The flag is lowered before the state is entered, so a state change made while entering raises
  // it again and is handled on the next update. Outside play the flag simply waits.
  if (std::exchange(levelStateCallOnce, false)) EnterLevelState();
  if (IsWaitingForAnswer()) roundTime += Time::Delta();
}

void Game::ChangeLevelState(LEVELSTATE state) {
  // Drops a change that is still pending, which would otherwise replace the new state later.
  delayedChange.Stop();
  levelState = state;
  levelStateCallOnce = true;
}

void Game::DelayedChangeLevelState(LEVELSTATE state, Seconds waitTime) {
  delayedChange.Stop();
  delayedChange = After(waitTime, [this, state] { ChangeLevelState(state); }, TimeBase::Play);
}

void Game::EnterLevelState() {
  switch (levelState) {
    case LEVELSTATE::ROUND_SETUP: RoundInit(); return AnnounceRound();
    case LEVELSTATE::FOCUS_STATE: return AskForFocus();
    case LEVELSTATE::ANSWER_WAIT: return RestartRoutine(reveal, RevealShelf());
    case LEVELSTATE::SHOW_ROUND_RESULT:
      ui.tapItem.SetActive(false);
      return DelayedChangeLevelState(LEVELSTATE::ROUND_END_BANNER, RESULT_DURATION);
    case LEVELSTATE::ROUND_END_BANNER: ClearLevel(); return AnnounceRoundEnd();
  }
}

void Game::RoundInit() {
  const BudgetShopperRoundRow& row = levels.At(levelPlayed, currentRound - 1);
  // The choice of goods follows the level in the task details when there are any, while the row
  // and the wallet follow the level being played.
  const std::vector<int> onSale = ItemsOnSale(items, taskDetails ? ClampLevel(taskDetails->Level) : levelPlayed);
  round = DrawRound(row, WalletOfLevel(levelPlayed), onSale, Random::Shared());
  roundTime = 0;
  // The same amount that a passed checkout pays. The reward for focusing is not counted, so with 3
  // goods at 10 points this adds 30 although the round can pay 40.
  maxPossibleScore += round.itemSize * incrementPoints;

  for (const Good& good : round.goods) {
    auto& tile = *ObjectPoolHandler::Of(node()).Spawn(TILE_POOL, ui.shelf.itemsGridLayout.node()).Get<ShopItem>();
    // The size before the tile is added is the position it will get, which is why the list must be
    // empty when the round starts.
    tile.Offer(static_cast<int>(itemOnSale.size()), good, items[good.item]);
    itemOnSale.push_back(&tile);
  }
  ui.shelf.ConfigureItemLayout(row.numGoods);
  ui.budgetText.text = PriceText(round.wallet);
  ui.walletLabel.SetActive(round.mode == QuestionMode::EXACT_AMOUNT);
}

void Game::AnnounceRound() {
  const auto goOn = [this] { ChangeLevelState(LEVELSTATE::FOCUS_STATE); };
  // The first round shows the passing criteria, for longer, in place of its title.
  if (currentRound == 1) return Announce(*this, "PassingCriteria_Rounds", INSTRUCTION_DURATION, goOn);
  Announce(*this, RoundTitle(*this), ROUND_BANNER_DURATION, goOn);
}

// Does not change the state itself: the round goes on when the focus widget reports its end to
// OnFocusEnded, whether or not the player focused.
void Game::AskForFocus() {
  Announce(*this, "Budget_FocusBanner", INSTRUCTION_DURATION, [this] {
    ui.questionText.text = Localized("Ins_FocusOnRedDot");
    ui.focus.Begin(ui.questionTextObj);
  });
}

void Game::OnFocusEnded(bool isFocused) {
  if (isFocused) Reward(incrementPoints, ui.focus.focusImage);
  ChangeLevelState(LEVELSTATE::ANSWER_WAIT);
}

Routine Game::RevealShelf() {
  ui.receipt.SetActive(true);
  Seconds delay = 0;
  for (ShopItem* tile : itemOnSale) {
    tile->node().SetActive(true);
    // Each tile gets the delay as it was before the step is added: 0, 0.25, 0.5 and so on. With 4
    // tiles the question follows at 1 second.
    tile->Appear(std::exchange(delay, delay + REVEAL_STEP));
  }
  ui.questionText.text = QuestionOf(round);
  co_await PopUp(ui.questionTextObj, delay);
  PlaySound("ButtonClick4");
}

void Game::AnnounceRoundEnd() {
  const auto goOn = [this] {
    if (currentRound >= maxRound) {
      ChangeState(State::End);
    } else {
      UpdateGameRound(currentRound + 1);
      ChangeLevelState(LEVELSTATE::ROUND_SETUP);
    }
  };
  Announce(*this, RoundEndKey(roundPass), ROUND_BANNER_DURATION, goOn, roundPass ? "RoundPass" : "RoundFail");
}

// Only the exact-amount question stops taking goods at the number asked for. In the others a third
// good can be listed when 2 are wanted, but the done button then goes away until one is put back.
bool Game::CompleteAnswers() const {
  return round.mode == QuestionMode::EXACT_AMOUNT && std::ssize(receiptLines) >= round.itemSize;
}

// False means that nothing was listed. The line joins receiptLines before the checks, which count
// that list, and the event comes last, when the buttons are up to date.
bool Game::OnClickItem(int index) {
  if (!TakesAnswers() || CompleteAnswers()) return false;
  PlaySound("Select");
  auto& line = *ObjectPoolHandler::Of(node()).Spawn(RECEIPT_POOL, ui.itemReceiptHolder).Get<ReceiptItem>();
  line.List(*itemOnSale.at(index));
  line.node().SetActive(true);
  receiptLines.push_back(&line);
  CheckTapItem();
  CheckDoneButton();
  e_OnItemListed.Raise();
  return true;
}

void Game::OnClickItemReset(int index) {
  const auto line = std::ranges::find(receiptLines, index, &ReceiptItem::index);
  if (!TakesAnswers() || line == receiptLines.end()) return;
  OnClickReceiptItem(index);
  DeleteReceiptItem(**line);
}

// Frees the tile only. The line stays in receiptLines until DeleteReceiptItem takes it out.
void Game::OnClickReceiptItem(int index) const {
  PlaySound("Select");
  itemOnSale.at(index)->Reset(false);
}

void Game::DeleteReceiptItem(ReceiptItem& line) {
  std::erase(receiptLines, &line);
  ObjectPoolHandler::Store(line.node());
  CheckTapItem();
  CheckDoneButton();
}

void Game::CheckDoneButton() const { ui.doneButton.SetActive(std::ssize(receiptLines) == round.itemSize); }

void Game::CheckTapItem() const { ui.tapItem.SetActive(!receiptLines.empty()); }

void Game::OnCheckout() {
  if (!TakesAnswers()) return;
  std::vector<int> chosen;
  for (const ReceiptItem* line : receiptLines) chosen.push_back(line->index);
  const Checkout checkout = CheckOut(round, chosen);
  tally.StoreRoundBehaviourScore(round, checkout, roundTime);
  roundPass = checkout.passed;

  PlaySound(roundPass ? "Buy" : "Wrong");
  MarkReceipt(checkout);
  // The sign of the reward is placed at the done button, so the button is hidden only afterwards.
  if (roundPass) {
    ui.budgetText.text = PriceText(0);
    Reward(incrementPoints * round.itemSize, ui.doneButton);
  }
  ui.doneButton.SetActive(false);
  ChangeLevelState(LEVELSTATE::SHOW_ROUND_RESULT);
}

void Game::MarkReceipt(const Checkout& checkout) const {
  ui.totalText.text = InReceiptInk(checkout.passed, PriceText(checkout.total));
  for (const ReceiptItem* line : receiptLines) {
    const ShopItem& tile = *itemOnSale[line->index];
    const bool correct = checkout.passed || std::ranges::count(round.correctItems, line->index) > 0;
    if (!checkout.passed || tile.HasLabel()) line->ShowValue();
    line->SetFeedback(correct);
    tile.SetSelectionFeedback(correct);
  }
  if (checkout.passed) return;
  for (const int position : round.correctItems) itemOnSale[position]->SetSelectionFeedback(true);
}

void Game::Reward(int points, const Node& where) {
  AddGameScore(points);
  ShowSign(*this, true, where);
}

void Game::OnEndState() {
  BrainTrainingActivity::OnEndState();
  PlaySound("GameOver");
}

void Game::CalculateBehaviourScore() {
  // The cast drops the fraction: 75% of 90 is 67.5 and gives a pass score of 67.
  passingGameScore = static_cast<int>(passingGameScorePercentage / 100 * static_cast<float>(maxPossibleScore));
  Log::Info("pass score: {}", passingGameScore);
  behaviourDecisionScore = tally.DecisionScore();
  behaviourGameScore = tally.GameScore();
  behaviourScore = static_cast<float>(behaviourDecisionScore);
}

Json Game::CreateBehaviourInfo() {
  Json info = BrainTrainingActivity::CreateBehaviourInfo();
  // Without a measured speed the key is left out, rather than sent as 0.
  if (const std::optional<double> speed = tally.SpeedOfProcessing()) info["Speed_Of_Processing"] = *speed;
  // The server expects the two that are always 0.
  info.update({{"Perfect_Rounds", tally.perfectRound},
               {"Partially_Correct_Rounds", 0},
               {"Max_Rounds", maxRound},
               {"Correct_Choices_Pct", tally.CorrectChoices()},
               {"Accuracy_Of_Price_Calculation_Pct", tally.PriceAccuracy()},
               {"Highest_Pct_Difference_In_Price_Calculation", tally.highestPctDiffInPriceCalc},
               {"Highest_Wallet_Amount", 0.f},
               {"Time_Taken", TimePlayed()}});
  return info;
}

void Game::DisplayResultsScreen() {
  std::vector<std::string> values{std::to_string(WalletOfLevel(levelPlayed)), std::to_string(round.itemSize)};
  if (IsSessionGame()) values = taskDetails->GetSignificantValues(levelPlayed);
  // Both sources must put an amount of money first, as "20" becomes "$20" here, and the list must
  // not be empty.
  values.front().insert(0, "$");
  resultsUI.DisplayResults({.type = Category::Quantitative_Reasoning,
                            .passed = IsPassed(),
                            // The wallet of the demo's level is shown without its place.
                            .activityName = IsSessionGame() ? ActivityName() : "",
                            .level = levelPlayed,
                            .passHeaderMessageKey = "Results_Passed_Rounds",
                            .passRemarkMessageKey = "Results_DGame",
                            .failRemarkMeessageKey = "PassingCriteria_Rounds",
                            .bottomValues = std::move(values)});
  ShowResultsPanel();
}

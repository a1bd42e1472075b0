/*
 * Leads a game through its rounds, in which characters are first revealed by focus and then
 * matched with descriptions. ActivityUpdate starts a round whenever isInit is false: banners, then
 * the characters, then focus gathered frame by frame. LeadIntoMatching turns to the descriptions,
 * RoundStatus deals out one set after another, and CallRoundOver ends the game or moves to the
 * next round. ResetData then clears the round, which lets ActivityUpdate start again. The
 * components beside this one hold the characters, the focus, the choices and the overlaps.
 */
#include "games/attention/whos_who/whos_who_activity.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "training/activity/game_cues.h"

using namespace WhosWho;

namespace {

using Game = BrainTrainingActivity_WhosWho;

constexpr Seconds INTRO_BANNER = 3.5f, ROUND_BANNER = 1.5f, ROUND_OVER_BANNER = 1;
constexpr Seconds MATCHING_WAIT = 1.5f, RESULTS_WAIT = 1.5f, RESET_WAIT = 0.5f, COMBO_WINDOW = 1;
// On the board, from the character: the sign at its shoulder and the combo at its feet leave its face free.
constexpr Vec2 REMARK_OFFSET{165, -20}, COMBO_OFFSET{0, -260};

std::string RemarkKeyOf(Game::Variant variant) {
  switch (variant) {
    case Game::Variant::Drink: return "Results_FGame3";
    case Game::Variant::Dessert: return "Results_FGame2";
    case Game::Variant::Grocery: return "Results_FGame1";
  }
  return "";
}

}  // namespace

Game::BrainTrainingActivity_WhosWho(const Frame& frame, const Setting& setting, LevelTable<WhosWhoLevelRow> levels)
    : BrainTrainingActivity(frame),
      maxItemOnScreen(setting.maxItemOnScreen),
      GameType(setting.GameType),
      popupText(setting.popupText),
      levels(std::move(levels)) {}

void Game::SetupLevel(int levelNumber) {
  BrainTrainingActivity::SetupLevel(levelNumber);
  // Chosen first, because the passing percentage and the highest possible score are read from it.
  level = LevelOf(levels, levelNumber);
  maxRound = ROUNDS;
  passingGameScorePercentage = static_cast<float>(level.Scoring().passingPercentage);
  maxPossibleScore = level.MaxPossibleScore(maxItemOnScreen);
  PerfectRun = true;
  Log::Info("Who's Who level {}: {} points a match, {} at most", levelNumber, incrementAmount(), maxPossibleScore);
}

void Game::OnStartState() {
  // A restart can come in the middle of a round, and a routine still waiting would go on with data
  // that is cleared below.
  StopAllRoutines();
  BrainTrainingActivity::OnStartState();
  // Fetched before ClearRound, which uses all four.
  itemManager = node().Get<WhosWhoItemManager>();
  focusBehavior = node().Get<WhosWhoFocusBehavior>();
  descriptionChoiceManager = node().Get<WhosWhoDescriptionChoiceManager>();
  overlapBehavior = node().Get<WhosWhoItemOverlapBehavior>();

  UpdateGameRound(1);
  // Reset here and not in ClearRound, so that the long introductions come once in a game and not
  // in every round.
  isIntroBannerDone = false;
  ClearRound();
  // ClearRound leaves this list alone, so it lasts from round to round and is emptied only for a
  // new game.
  itemManager->previousRoundWhosWhoItems.clear();
  focusBehavior->HideProceed();
  ResetFocusPoints();
}

void Game::ClearRound() {
  StopTimer();
  overlapBehavior->ResetOverlapBehaviorItemData();
  descriptionChoiceManager->ResetDescriptionChoices();
  itemManager->ResetWhosWhoItems();
  focusBehavior->ResetFocusValues();
  DisableAttentionBars();
  HideFocusPrompt();
  // With isInit false, the next update in play starts a round. ClearRound therefore has to run
  // after the round number has moved on.
  isInit = isOnCombo = false;
  _descriptionRound = 1;
  _currentRoundScore = 0;
}

void Game::ActivityUpdate() {
  BrainTrainingActivity::ActivityUpdate();
  if (!IsPlayState()) return;
  if (!isInit) StartItemReveal();
  if (focusBehavior->isFocusNeeded) GatherFocus();
}

void Game::StartItemReveal() {
  // Set before the banners, which last for many frames. Otherwise every update during them would
  // start the round again.
  isInit = true;
  gameplayAttentionThreshold = ThisRound().attentionThreshold;
  // LeadIntoMatching sets the flag in the first round, so later rounds go straight to their title.
  if (isIntroBannerDone) return CallRoundBanner();
  const auto tellHowToPass = [this] {
    Announce(*this, "PassingCriteria_Rounds", INTRO_BANNER, [this] { CallRoundBanner(); });
  };
  Announce(*this, "FocusToReveal_F", INTRO_BANNER, tellHowToPass);
}

void Game::CallRoundBanner() {
  Announce(*this, RoundTitle(*this), ROUND_BANNER, [this] { BringOnCharacters(); });
}

void Game::BringOnCharacters() {
  itemManager->SpawnItems(ThisRound().characters, ThisRound().descriptions);
  focusBehavior->isFocusNeeded = true;
  inActivityMenu.attentionBarReader.Begin();
  itemManager->RevealCurrentItems(false);
  // There has to be at least one character here, so a round's row must ask for one or more.
  const WhosWhoItemProperties& first = *itemManager->currentRoundWhosWhoItems.front();
  first.node().SetActive(true);
  first.ShowFocusPoint();
  StartTimer(REVEAL_TIMEOUT);
}

void Game::GatherFocus() {
  VudoziderAttentionReader& reader = inActivityMenu.attentionBarReader;
  // The exchange sets the flag and gives back its old value, so the prompt appears on the first
  // update after the flag was cleared and not on each one.
  if (!std::exchange(focusBehavior->isItemChanged, true)) {
    ShowFocusPrompt();
    reader.lastShownRipple = 0;
  }
  // The prompt above is shown even to an unfocused player, but only focused frames bring points.
  if (!reader.IsFocused()) return;
  const int secondsNeeded = ThisRound().secondsNeededtoFocus;
  AddFocusedFrame(reader, _focusPoints, static_cast<Seconds>(secondsNeeded));
  focusBehavior->startRevealItemsCoroutine(_focusPoints, secondsNeeded);
  // Ends the gathering, as ActivityUpdate calls this only while focus is needed.
  if (HasFocusedEnough(_focusPoints, secondsNeeded)) focusBehavior->isFocusNeeded = false;
}

Routine Game::TimeOut(int ticks) {
  // With 0 ticks or fewer there is no wait, and the reveal fails at once.
  for (; ticks > 0; --ticks) co_await Wait(1, TimeBase::Play);
  PlaySound("RevealFail");
  focusBehavior->StartItemRevealCoroutine(true);
}

void Game::ResetFocusPoints() {
  _focusPoints = 0;
  focusBehavior->isFocusNeeded = false;
}

// The leading colons reach the free function, because the plain name would find this method, which
// takes no argument.
void Game::EnableAttentionBars() const { ::EnableAttentionBars(inActivityMenu.attentionBarReader); }

void Game::DisableAttentionBars() const { ::DisableAttentionBars(inActivityMenu.attentionBarReader); }

void Game::ShowFocusPrompt() const {
  popupText.node().SetActive(true);
  popupText.OnShow(nullptr, 0, [] { PlaySound("ButtonClick4"); });
}

void Game::HideFocusPrompt() const {
  popupText.ResetActions();
  popupText.node().SetActive(false);
}

Routine Game::LeadIntoMatching() {
  // Stopped before the wait, or the reveal could still time out during it.
  StopTimer();
  DisableAttentionBars();
  co_await Wait(MATCHING_WAIT, TimeBase::Play);
  // The old value decides and the flag is set in the same step: the first round explains the
  // dragging in a banner, and later ones only play its sound.
  if (std::exchange(isIntroBannerDone, true)) {
    PlaySound("BannerSound");
    DescriptionMatchingGameReveal();
  } else {
    Announce(*this, "DragToItem", INTRO_BANNER, [this] { DescriptionMatchingGameReveal(); });
  }
}

void Game::DescriptionMatchingGameReveal() {
  // With five characters and room for three this passes 2. It is 0 or less when they all fit.
  itemManager->ReduceItemtoShow(ThisRound().characters - maxItemOnScreen);
  itemManager->RevealCurrentItems(true);
  itemManager->ChangeItemForDescriptionMatching();
  descriptionChoiceManager->GenerateDescriptionChoices(_descriptionRound);
  // Comes last, once it is settled which characters take part in the matching.
  overlapBehavior->GetGameItems();
}

Routine Game::ComboTimer() {
  // The flag holds for one second. A new match has to replace a routine that is still running, or
  // the older one would end the new window early.
  isOnCombo = true;
  co_await Wait(COMBO_WINDOW);
  isOnCombo = false;
}

void Game::ShowRemark(bool gained, const WhosWhoItemProperties& item) {
  ShowSign(*this, gained, item.Collider(), REMARK_OFFSET);
}

void Game::ShowCombo(const WhosWhoItemProperties& item) {
  ShowFloatingRemark(Localized("WhosWho_Combo"), OnBoard(item.Collider()) + COMBO_OFFSET, VerdictColor(true));
}

Routine Game::RoundStatus(int choicesLeft) {
  // Only a count of 1 completes a set of choices. After any other count the matching just goes on.
  if (choicesLeft != 1) co_return;
  descriptionChoiceManager->ResetDescriptionChoices();
  if (_descriptionRound != ThisRound().descriptions) {
    // Raised before use: with two descriptions the first set leads to set 2, and after that one
    // the numbers are equal and the results follow.
    descriptionChoiceManager->GenerateDescriptionChoices(++_descriptionRound);
    co_return;
  }
  for (const WhosWhoItemProperties* item : overlapBehavior->whosWhoItems) item->ShowResults(_descriptionRound);
  co_await Wait(RESULTS_WAIT, TimeBase::Play);
  CallRoundOver();
}

void Game::CallRoundOver() {
  const auto goOn = [this] {
    if (currentRound == maxRound) {
      ChangeState(State::End);
    } else {
      // The number moves on before the reset, since the update that follows the reset reads the
      // new round's row.
      UpdateGameRound(currentRound + 1);
      RestartRoutine(resetDataCoroutine, ResetData());
    }
  };
  // Worked out before the banner, while the round's score is still there. ClearRound sets it back
  // to 0.
  const bool completed = _currentRoundScore >= level.FullRoundScore(currentRound, maxItemOnScreen);
  Announce(*this, RoundEndKey(completed), ROUND_OVER_BANNER, goOn, completed ? "RoundOverPass" : "RoundOverFail");
}

Routine Game::ResetData() {
  co_await Wait(RESET_WAIT, TimeBase::Play);
  ClearRound();
}

void Game::CalculateBehaviourScore() { behaviourGameScore = BehaviourGameScore(gameScore, maxPossibleScore); }

void Game::DisplayResultsScreen() {
  // The figures at the bottom are those of the level's first round, however far the player got.
  const WhosWhoLevelRow& first = level.Round(1);
  resultsUI.DisplayResults({.type = Category::ShortTerm_Memory,
                            .passed = IsPassed(),
                            .activityName = ActivityName(),
                            .level = levelPlayed,
                            .passHeaderMessageKey = "Results_Passed_Rounds",
                            .passRemarkMessageKey = RemarkKeyOf(GameType),
                            .failRemarkMeessageKey = "PassingCriteria_Rounds",
                            .bottomValues = {std::to_string(first.characters), std::to_string(first.descriptions)}});
  ShowResultsPanel();
}

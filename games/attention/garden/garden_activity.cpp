/*
 * Runs the garden game as a chain of steps, one coroutine for each level state. A step shows its
 * banner and bubble, waits for the player or the focus, and names the next state, which
 * `ActivityUpdate` then starts. Clicks arrive separately through `SelectObj` and `ClickSoil`. They
 * change the board and the score, and the waiting step sees the change by polling the board. The
 * tool in hand decides what a click on a plot does.
 */
#include "games/attention/garden/garden_activity.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "games/attention/garden/garden_motion.h"
#include "training/activity/game_cues.h"

namespace FlowerGarden {
namespace {

using Garden = BrainTrainingActivity_FlowerGarden;

constexpr Seconds BANNER_TIME = 3.5f, ROUND_BANNER_TIME = 1.5f;
constexpr Seconds PROCEED_DELAY = 0.2f;
constexpr Seconds NO_BLOOM_TIME = 1.5f;
// Above what the player was looking at, in board units.
constexpr Vec2 FOCUS_REMARK_OFFSET{0, 120};

// Larger boards are looked at for longer.
Seconds BloomTime(int level) { return 2.25f + std::floor(static_cast<Seconds>(level) / 2); }

}  // namespace

void Garden::Start() {
  widgets.proceedToplantButton.OnClick(*this, &Garden::ProceedToPlant);
  widgets.board.e_OnClickSoil.Add(*this, &Garden::ClickSoil);
  for (Flower* flower : widgets.board.widgets.flowerButtons)
    flower->widgets.button.OnClick(*this, [this, flower] { SelectObj(*flower); });
  widgets.focusBehavior.e_OnFocusHeld.Add(*this, [this](const Node* lookedAt) { RewardFocus(*lookedAt); });
  BrainTrainingActivity::Start();
}

void Garden::SetupLevel(int level) {
  // Stopped first, or a step left from the level before could wake later and change the state set
  // here.
  step.Stop();
  ChangeLevelState(LEVELSTATE::ROUND_SETUP);
  widgets.board.Clear();
  HideAtOnce(widgets.instructionsBG);
  HideAtOnce(widgets.proceedToplantButton.node());

  BrainTrainingActivity::SetupLevel(level);
  // Replaces the whole score, so this has to come before anything that reads `Row` or `Round`.
  score = LevelScore(tables, level);
  passingGameScorePercentage = static_cast<float>(score.Row(1).passingGameScorePercentage);
  SetGameMaxRound(ROUNDS_PER_LEVEL);
  UpdateGameRound(1);
}

void Garden::OnStartState() {
  BrainTrainingActivity::OnStartState();
  widgets.focusBehavior.ResetFocusValues();
}

// Sets the flag even when the state stays the same, so naming the current state again restarts its
// step.
void Garden::ChangeLevelState(LEVELSTATE state) {
  levelState = state;
  levelStateCallOnce = true;
}

void Garden::ActivityUpdate() {
  // Indexed by the value of `LEVELSTATE`, so the order must match the enum. `at` throws for a
  // number outside it, which the `int` overload of `ChangeLevelState` lets through.
  constexpr std::array STEPS{&Garden::SetUpRound,      &Garden::RevealWaterRequirement, &Garden::ShowWaterRequirement,
                             &Garden::Planting,        &Garden::FillWateringCan,        &Garden::Watering,
                             &Garden::ShowRoundResult, &Garden::ShowRoundEndBanner};
  BrainTrainingActivity::ActivityUpdate();
  // The play state is tested first, so the flag is not used up while the game is not in play, and
  // the step begins once play goes on.
  if (IsPlayState() && std::exchange(levelStateCallOnce, false))
    RestartRoutine(step, (this->*STEPS.at(static_cast<size_t>(levelState)))());
}

Routine Garden::Banner(std::string text, Seconds showDuration) {
  // Raised before the announcement, so that its callback cannot come too early to be noticed.
  bannerShowing = true;
  Announce(*this, text, showDuration, Guarded([this] { bannerShowing = false; }));
  // Waits for play as well: a banner that ends outside play does not let the step go on.
  co_await Until([this] { return !bannerShowing && IsPlayState(); });
}

Routine Garden::Instruct(std::string text) {
  widgets.instructionsUI.text = std::move(text);
  Appear(widgets.instructionsBG);
  co_await WaitInPlay();
  PlaySound("ButtonClick4");
}

Routine Garden::SetUpRound() {
  // The order of the last deal goes into the next one. `SetupLevel` does not reset it, so it
  // carries over between levels too.
  const Deal deal = DealBoard(Round(), seedOrder, Random::Shared());
  seedOrder = deal.Order();
  score.BeginRound(currentRound, deal);
  widgets.board.SetUp(Round(), deal);
  widgets.focusBehavior.ResetFocusValues();
  PutToolDown();

  if (currentRound == 1) {
    co_await Banner("PassingCriteria_Rounds", BANNER_TIME);
  } else {
    co_await Banner(RoundTitle(*this), ROUND_BANNER_TIME);
  }
  // A round that needs no water goes straight to planting, and from there `Planting` goes straight
  // to the result.
  ChangeLevelState(Round().waterNeeded > 0 ? LEVELSTATE::REVEAL_WATER_REQUIREMENT : LEVELSTATE::PLANTING);
}

Routine Garden::RevealWaterRequirement() {
  co_await Banner(PromptText(look.Key("FocusBanner")), BANNER_TIME);
  widgets.focusBehavior.ShowFocusPoint();
  co_await Instruct(PromptText(look.Key("FocusInstruction")));
  co_await widgets.focusBehavior.RevealItems(Round().secondsNeededToFocus_revealWater);
  ChangeLevelState(LEVELSTATE::SHOW_WATER_REQUIREMENT);
}

Routine Garden::ShowWaterRequirement() {
  Node& proceed = widgets.proceedToplantButton.node();
  PlaySound("RevealItemSound");
  widgets.board.ShowWaterMarks(true);
  co_await Instruct(PromptText(look.Key("ObserveInstruction")));
  Appear(proceed);
  // The button's own active flag is the signal: `ProceedToPlant` clears it. The button therefore
  // has to appear before this wait, or the wait would end at once.
  co_await Until([&proceed] { return !proceed.IsActiveSelf(); });

  co_await WaitInPlay(PROCEED_DELAY);
  FadeAway(widgets.instructionsBG);
  co_await WaitInPlay();
  ChangeLevelState(LEVELSTATE::PLANTING);
}

void Garden::ProceedToPlant() {
  // A press outside play leaves the button up, so the player can press it again later.
  if (IsPlayState()) widgets.proceedToplantButton.node().SetActive(false);
}

Routine Garden::Planting() {
  GardenBoard& board = widgets.board;
  // Taken before the banner and the bubble, so the planting time includes them.
  const Seconds began = TimePlayed();
  board.HideWaterMarks();
  board.FadeInSoils();
  co_await Banner(look.Key("PlantBanner"), BANNER_TIME);
  co_await Instruct(Localized(look.Key("MatchInstruction")));
  Appear(board.widgets.seedTool);
  // Unsuitable seeds are used up too, so the step ends after the last seed whether or not the
  // choices were right.
  co_await Until([&board] { return board.SeedsLeft() == 0; });

  score.CountPlantingTime(TimePlayed() - began);
  // Lets go of the flower, so that a later click on a plot in this round cannot sow.
  PutToolDown();
  FadeAway(board.widgets.seedTool);
  FadeAway(widgets.instructionsBG);
  ChangeLevelState(Round().waterNeeded > 0 ? LEVELSTATE::FILL_WATERING_CAN : LEVELSTATE::SHOW_ROUND_RESULT);
}

Routine Garden::FillWateringCan() {
  co_await widgets.focusBehavior.ShowEmptyCan();
  co_await Banner(look.Key("FillBanner"), BANNER_TIME);
  co_await Instruct(Localized(look.Key("FillBanner")));
  co_await widgets.focusBehavior.FillCan(Round().secondsNeededToFocus_fillWaterTool, Round().waterNeeded);
  ChangeLevelState(LEVELSTATE::WATERING);
}

Routine Garden::Watering() {
  GardenBoard& board = widgets.board;
  Appear(board.widgets.waterTool);
  co_await Instruct(PromptText(look.Key("SelectInstruction")));
  // Set only once the bubble has come, so clicks on plots before that do not pour.
  holdsWaterTool = true;
  // The last watering is already counted while its pouring still runs, so both are awaited before
  // the tool goes.
  co_await Until([&board] { return board.WateringsLeft() == 0 && !board.IsPouring(); });

  FadeAway(board.widgets.waterTool);
  PutToolDown();
  ChangeLevelState(LEVELSTATE::SHOW_ROUND_RESULT);
}

Routine Garden::ShowRoundResult() {
  FadeAway(widgets.instructionsBG);
  widgets.board.ShowWaterMarks(true);
  bool anyGrew = false;
  for (Soil* plot : widgets.board.Plots()) {
    if (plot->b_correct) plot->Grow();
    anyGrew |= plot->b_correct;
  }
  if (anyGrew) {
    PlaySound("GrowingAudio");
    // Level 5 waits 2.25 + 2 = 4.25 seconds. This wait runs on the real clock, unlike the one for
    // a round in which nothing grew.
    co_await Wait(BloomTime(levelPlayed), TimeBase::Real);
  } else {
    co_await WaitInPlay(NO_BLOOM_TIME);
  }
  ChangeLevelState(LEVELSTATE::ROUND_END_BANNER);
}

Routine Garden::ShowRoundEndBanner() {
  const bool faultless = score.Tally().rd_wrongCount == 0;
  PlaySound(faultless ? "RoundPass" : "RoundFail");
  score.StoreRoundBehaviourScore();
  widgets.board.Clear();
  co_await Banner(std::string(RoundEndKey(faultless)), ROUND_BANNER_TIME);

  if (currentRound >= maxRound) {
    ChangeState(State::End);
  } else {
    // The round number moves on before the state does, because `SetUpRound` reads its row through
    // `Round()`.
    UpdateGameRound(currentRound + 1);
    ChangeLevelState(LEVELSTATE::ROUND_SETUP);
  }
}

void Garden::SelectObj(Flower& flower) {
  // Flowers can be picked up only while planting, which keeps a seed and the water tool from being
  // held together.
  if (!IsPlayState() || !IsPlanting()) return;
  PlaySound("ClickSound");
  clickFlower = flower;
  widgets.board.Highlight(flower);
}

void Garden::PutToolDown() {
  clickFlower = {};
  holdsWaterTool = false;
}

void Garden::ClickSoil(Soil* plot) {
  if (!IsPlayState()) return;
  // At most one of the two branches acts, since only one tool is in hand. With neither, a click on
  // a plot does nothing.
  if (holdsWaterTool && widgets.board.WateringsLeft() > 0) WaterPlot(*plot);
  if (clickFlower && clickFlower->SeedsLeft() > 0 && !plot->b_planted) Sow(*plot, *clickFlower);
}

void Garden::Sow(Soil& plot, Flower& flower) {
  const bool suits = flower.Accepts(plot.mySoil);
  PlaySound("Select");
  plot.Dress(flower.Kind());
  // The seed is spent even when the soil does not suit it. Only a suitable one goes on to `Plant`
  // and the seed count.
  flower.UseOne();
  if (suits) {
    PlaySound("Correct");
    plot.Plant(flower.Kind());
    score.CountSeed(plot.b_correct);
  }
  Judge(plot, suits);
}

void Garden::WaterPlot(Soil& plot) {
  // Noted before the pouring, so the verdict rests on the plot as it was when clicked.
  const bool thirsty = plot.b_water;
  widgets.board.Pour(plot);
  if (thirsty) {
    PlaySound("ToolSound");
    plot.Water();
    score.CountWatering(plot.b_planted);
  }
  Judge(plot, thirsty);
}

// Shared by sowing and watering. A right move adds points, and a wrong one takes points off and is
// also counted against the player.
void Garden::Judge(Soil& plot, bool right) {
  plot.ShowVerdict(right);
  ShowSign(*this, right, plot.node());
  AddGameScore(right ? score.IncrementPoints() : -score.DecrementPoints());
  if (right) return;
  PlaySound("Wrong");
  score.CountWrongMove();
}

void Garden::RewardFocus(const Node& lookedAt) {
  AddGameScore(score.IncrementPoints());
  ShowSign(*this, true, lookedAt, FOCUS_REMARK_OFFSET);
  // Focus is held in two steps of a round. Any state but the reveal is handled as the filling of
  // the can, where the bubble is no longer needed.
  if (levelState == LEVELSTATE::REVEAL_WATER_REQUIREMENT) {
    widgets.board.ShowWaterMarks(false);
  } else {
    FadeAway(widgets.instructionsBG);
  }
}

void Garden::OnEndState() {
  BrainTrainingActivity::OnEndState();
  PlaySound("GameOver");
}

void Garden::CalculateBehaviourScore() {
  // Computes the pass mark and then copies the four behaviour scores into the base class's fields.
  passingGameScore = score.PassingScore();
  Log::Info("passing game score: {}", passingGameScore);
  const BehaviourScores scores = score.Behaviour();
  behaviourMemoryScore = scores.memory;
  behaviourDecisionScore = scores.decision;
  behaviourGameScore = scores.game;
  behaviourScore = scores.overall;
}

Json Garden::CreateBehaviourInfo() {
  Json info = BrainTrainingActivity::CreateBehaviourInfo();
  score.AddBehaviourInfo(info);
  return info;
}

void Garden::DisplayResultsScreen() {
  // The figure at the bottom is the water needed in round 1, which stands for the whole level, as
  // does the pass percentage in `SetupLevel`.
  resultsUI.DisplayResults({.type = Category::Spatial_Memory,
                            .passed = IsPassed(),
                            .activityName = ActivityName(),
                            .level = levelPlayed,
                            .passHeaderMessageKey = "Results_Passed_Rounds",
                            .passRemarkMessageKey = std::string(look.passRemark),
                            .failRemarkMeessageKey = "PassingCriteria_Rounds",
                            .bottomValues = {std::to_string(score.Row(1).waterNeeded)}});
  ShowResultsPanel();
}

}  // namespace FlowerGarden

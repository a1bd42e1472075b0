/*
 * Runs one game from its menu to its results. `ChangeState` asks the state machine for a move,
 * marks the scene as playing or not, and calls the new state's handler. A tap leads from Start to
 * the countdown, whose end calls `BeginPlay`, and a timer set in `FinishPlay` leads on to the
 * results. The meter gathers attention and play time in between, and `CreateSessionResult` joins
 * its figures with the game's scores. `OnCreate` has to run before any of this, since it makes the
 * meter.
 */
#include "training/activity/brain_training_activity.h"

#include "devices/connection/magene_connection_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/running_activity.h"
#include "engine/core/assets.h"
#include "foundation/kit/buttons.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "foundation/util/system_helper.h"
#include "platform/strings.h"
#include "training/activity/attention_threshold.h"
#include "training/activity/game_record.h"
#include "training/activity/play_meter.h"
#include "training/session/level_table.h"
#include "training/session/session_manager.h"

namespace {

constexpr int DEMO_LEVEL = 2, DEBUG_LEVEL = 6;
constexpr float ATTENTION_BAR_HEIGHT = 70;
constexpr Seconds COUNTDOWN = 3, END_WAIT = 1.5f;
// A lone plus or minus would be lost at the size of words.
constexpr float REMARK_TEXT_SIZE = 43, REMARK_SIGN_SIZE = 86;
constexpr Vec2 REMARK_PADDING{64, 24};

// The rows are parsed and dropped; just the outcome is returned. A file that cannot be read passes
// on its own error, and one with nothing after its header lines fails as well.
Status CheckRows(const std::string& table, int headerLines) {
  const Result<std::string> text = ReadTextAsset("levels/" + table + ".csv");
  if (!text) return Failure{text.error()};
  if (CSVHandler::CsvToStringArr2D(*text, headerLines, ',').empty()) return Fail("levels/{}.csv has no rows", table);
  return {};
}

}  // namespace

BrainTrainingActivity::BrainTrainingActivity(const Frame& frame)
    : gameScreen(frame.gameScreen),
      countdownUI(frame.countdownUI),
      inActivityMenu(frame.inActivityMenu),
      gameoverUI(frame.gameoverUI),
      resultsUI(frame.resultsUI),
      gameScreenCanvas(frame.gameScreenCanvas),
      levelSettings(frame.levelSettings),
      weightageSettings(frame.weightageSettings) {}

void BrainTrainingActivity::OnCreate() {
  instance = this;
  // The machine begins in Menu without a call to `ChangeState`, so the flag is set by hand here.
  node().scene().playing = false;
  const auto isInPlay = [this] { return IsPlayState(); };
  node().Add<RunningActivity>(RunningActivity::Kind::Game, isInPlay);
  // The meter gets functions, not values, because the state and the threshold change after it is
  // made.
  meter = node().Add<PlayMeter>(isInPlay, [this] { return gameplayAttentionThreshold; });
  meter->e_OnSecondPlayed.Add(inActivityMenu, &BrainTraining_InActivityMenu::DisplayAttention);
}

void BrainTrainingActivity::Start() {
  if (const Handle<SessionManager>& session = SessionManager::instance) {
    VudozIderConnectionManager::instance->AutoConnectEnabled = true;
    MageneConnectionManager::instance->AutoConnectEnabled = true;
    // In debug play the task stays null, so `OnStartState` falls back to `DEBUG_LEVEL` and no
    // record is made.
    if (!session->isDebugPlay) taskDetails = session->GetCurrentTask();
    if (taskDetails)
      taskDetails->Level =
          ApplicationManager::instance->isDemo ? DEMO_LEVEL : session->GetHighestLevel(taskDetails->cognitiveCategory);
  }
  // Called directly because the machine is in Menu already, and its table has no move from Menu to
  // Menu.
  OnMenuState();
}

Status BrainTrainingActivity::LoadLevelSettings() const { return CheckRows(levelSettings, 1); }

Status BrainTrainingActivity::LoadWeightageSettings(int index) const {
  return weightageSettings.empty() ? Status() : CheckRows(weightageSettings, index);
}

// Final, so that a game cannot drop the check for a loading scene; it overrides `ActivityUpdate`
// instead.
void BrainTrainingActivity::Update() {
  if (!SceneLoader::instance || !SceneLoader::instance->IsLoading) ActivityUpdate();
}

void BrainTrainingActivity::ActivityUpdate() {
  // While the headband is missing, a tap is ignored and the game stays in Start.
  if (CurrentState() == State::Start && kit::PointerWentDownBeneathPopups() && !IsHeadbandMissing())
    ChangeState(State::Countdown);
}

bool BrainTrainingActivity::ChangeState(State state) {
  using Self = BrainTrainingActivity;
  // In the order of the `State` enumeration. These are pointers to virtual methods, so a call
  // through them reaches a game's override.
  constexpr std::array HANDLERS{&Self::OnMenuState,  &Self::OnStartState, &Self::OnCountdownState, &Self::OnPlayState,
                                &Self::OnPauseState, &Self::OnEndState,   &Self::OnResultsState};
  // A refused move ends here with false. `MoveNext` would throw for it.
  if (!fsm.CanReachNext(state)) return false;
  fsm.MoveNext(state);
  // Set before the handler, so that whatever the handler starts sees the new value.
  node().scene().playing = IsPlayState();
  (this->*HANDLERS.at(static_cast<size_t>(state)))();
  return true;
}

// Works from Play and from Pause, the two states with a move to End; elsewhere the move is
// refused, but `timeUp` is set all the same.
void BrainTrainingActivity::ForceCompleteActivity() {
  timeUp = true;
  ChangeState(State::End);
}

void BrainTrainingActivity::OnMenuState() {
  Log::Error("On Menu State");
  // A game that is given up records no more.
  StopTimePlayedCounter();
  StopBrainScoreSampling();
  HidePanels();
  inActivityMenu.DisplayStartMenu();
}

void BrainTrainingActivity::OnStartState() {
  Log::Error("On Start State");
  HidePanels();
  gameScreen.SetActive(true);
  inActivityMenu.HideRound();

  // A level chosen by hand wins over the task's, and the task's over the debug level. With no
  // choice and a demo task this is 2; with no choice and no task it is 6; both then go through
  // `ClampLevel`.
  levelPlayed = ClampLevel(selectedLevel != 0 ? selectedLevel : taskDetails ? taskDetails->Level : DEBUG_LEVEL);
  // Has to come before the bars are initialised below, because the base sets
  // `gameplayAttentionThreshold` in it. The scores are cleared after it, so points given during
  // setup do not last.
  SetupLevel(levelPlayed);
  eegScore = 0;
  SetGameScore(0);
  inActivityMenu.DisplayLevel(levelPlayed);

  VudoziderAttentionReader& reader = inActivityMenu.attentionBarReader;
  reader.node().SetActive(true);
  reader.InitializeBars(gameplayAttentionThreshold, ATTENTION_BAR_HEIGHT);
  // A move from Pause to Start does not pass through `FinishPlay`, so the reader may still be
  // running from the round before.
  reader.Stop();
  reader.Begin();
  countdownUI.ResetCountdown(COUNTDOWN);
}

// Also brings back the in-activity menu, which `ShowResultsPanel` hides; without that a replay
// would have no HUD.
void BrainTrainingActivity::HidePanels() {
  inActivityMenu.node().SetActive(true);
  inActivityMenu.HideBannerMessage();
  gameoverUI.node().SetActive(false);
  resultsUI.node().SetActive(false);
}

// The base does not use the level it is given. The threshold follows `selectedLevel`, which is 0
// in ordinary play. The start time is taken here, so it lies before the tap and the countdown.
void BrainTrainingActivity::SetupLevel(int) {
  dateTimeStarted = SystemHelper::DateTimeToString(Time::UtcNow());
  dateTimeCompleted.clear();
  inActivityMenu.attentionBarReader.ClearBars();
  gameplayAttentionThreshold = CalculateIncreasedAttentionThreshold(selectedLevel);
}

void BrainTrainingActivity::OnCountdownState() {
  Log::Error("On Countdown State");
  countdownUI.StartCountdown([this] { BeginPlay(); });
}

// Kept apart from `OnPlayState` because that handler also runs when a pause ends, and the sampling
// and the play time must not start afresh then.
void BrainTrainingActivity::BeginPlay() {
  ChangeState(State::Play);
  StartBrainScoreSampling();
  StartTimePlayedCounter();
}

void BrainTrainingActivity::OnPlayState() {
  Log::Error("On Play State");
  // The machine is in Play by now, which is what allows the move to Pause.
  if (IsHeadbandMissing()) inActivityMenu.Pause();
  if (QHX_Manager::instance) QHX_Manager::instance->SetReceiveEEG(true);
  Time::SetScale(1);
  countdownUI.node().SetActive(false);
}

void BrainTrainingActivity::OnPauseState() { Log::Error("On Pause State"); }

void BrainTrainingActivity::OnEndState() {
  Log::Error("On End State");
  FinishPlay();
}

// Gives an overriding game the same ending as `OnEndState`. Either one is enough: each call sets a
// timer for the results, though a second move is refused once the game is in Results.
void BrainTrainingActivity::EndStateCustomBase() {
  Log::Error("On End State 1");
  FinishPlay();
}

// The counters stop first, so that the scores are worked out from final figures. `eegScore` is set
// before `CalculateBehaviourScore`, whose override may read it. The results follow after
// `END_WAIT`, 1.5 seconds.
void BrainTrainingActivity::FinishPlay() {
  // A game can end while it is paused.
  inActivityMenu.HidePausePanels();
  StopTimePlayedCounter();
  StopBrainScoreSampling();
  eegScore = static_cast<float>(meter->CalculateBrainScore());
  CalculateBehaviourScore();
  inActivityMenu.attentionBarReader.Stop();
  // On the meter, where a game that stops all of its own routines cannot stop it.
  meter->After(END_WAIT, [this] { ChangeState(State::Results); });
}

void BrainTrainingActivity::OnResultsState() {
  Log::Error("On Results State");
  // Comes before the display, so the record is built from the scores as they stood at the end of
  // play.
  CreateSessionResult();
  DisplayResultsScreen();
}

void BrainTrainingActivity::CreateSessionResult() {
  const Handle<SessionManager>& session = SessionManager::instance;
  // Debug play and the demo leave no record, and no completion time either.
  if (session && (session->isDebugPlay || ApplicationManager::instance->isDemo)) return;
  dateTimeCompleted = SystemHelper::DateTimeToString(Time::UtcNow());
  // The session can be null here. `Start` takes a task from a session and from nowhere else, so
  // testing the task first guards the access to `moduleData`.
  if (!taskDetails || !session->moduleData) return;
  // The level comes from the task, not from `levelPlayed`, so one chosen by hand does not show in
  // this field. `IsPassed` and `CreateBehaviourInfo` are virtual, which lets a game put in its
  // own.
  BrainTrainingSessionRecord::Game game{.locationID = std::string(LocationName(taskDetails->locationID)),
                                        .level = taskDetails->Level,
                                        .isPassed = IsPassed(),
                                        .gameScore = gameScore,
                                        .eegScore = eegScore,
                                        .behaviourGameScore = behaviourGameScore,
                                        .behaviourAttentionScore = behaviourAttentionScore,
                                        .behaviourMemoryScore = behaviourMemoryScore,
                                        .behaviourSpatialScore = behaviourSpatialScore,
                                        .behaviourDecisionScore = behaviourDecisionScore,
                                        .behaviourMultitaskScore = behaviourMultitaskScore,
                                        .behaviourInfo = CreateBehaviourInfo()};
  SubmitGameRecord(*session, meter->BuildRecord(std::move(game), dateTimeStarted, dateTimeCompleted));
}

// Without a task it names no place and gives the level that was set up last.
Json BrainTrainingActivity::CreateBehaviourInfo() {
  return {{"Game_Id", static_cast<int>(taskDetails ? taskDetails->locationID : LocationID::NONE)},
          {"Game_Level", taskDetails ? taskDetails->Level : levelPlayed}};
}

void BrainTrainingActivity::DisplayResultsScreen() { ShowResultsPanel(); }

// `HidePanels` undoes this when the next round or the menu begins.
void BrainTrainingActivity::ShowResultsPanel() {
  resultsUI.node().BringToFront();
  inActivityMenu.node().SetActive(false);
  gameoverUI.node().SetActive(false);
  resultsUI.node().SetActive(true);
}

bool BrainTrainingActivity::IsSessionGame() const { return taskDetails && !ApplicationManager::instance->isDemo; }

// A loss below zero is forgotten, not owed: at 3 points, a loss of 5 gives 0, and a gain of 2
// after it gives 2.
void BrainTrainingActivity::SetGameScore(int value) {
  gameScore = std::max(value, 0);
  inActivityMenu.DisplayScore(gameScore);
}

// Set `maxRound` first: a later change to it shows no sooner than the next call.
void BrainTrainingActivity::UpdateGameRound(int round) {
  currentRound = round;
  inActivityMenu.DisplayRound(round, maxRound);
}

// The node comes from a pool and may carry the look of its last use, so text, colour, size and box
// are all set again.
void BrainTrainingActivity::ShowFloatingRemark(const std::string& text, Vec2 position, Color color) {
  Node* pooled = &ObjectPoolHandler::Of(node()).Spawn(PoolType::ActivityRemark, gameScreenCanvas);
  const auto& remark = *pooled->Get<FloatingRemarkUI>();
  Label& label = remark.remarkText;
  label.text = text;
  label.color = color;
  // Characters are counted, not bytes: the minus sign of `ShowSign` takes three bytes in UTF-8 and
  // would fail a test on the string's length.
  const bool isSign = CharacterCount(text) == 1;
  label.size = isSign ? REMARK_SIGN_SIZE : REMARK_TEXT_SIZE;
  // Measured after the text and the font size are set, since the natural size depends on both.
  const Vec2 size = label.node().rect.size = isSign ? REMARK_SIGN_BOX : label.Natural().Size() + REMARK_PADDING;
  // Near an edge it is moved in, so that all of it can be read.
  const float reach = std::max(0.f, (gameScreenCanvas.rect.size.x - size.x - REMARK_PADDING.x) / 2);
  // On a board 1920 wide, a remark 400 wide has a reach of (1920 - 400 - 64) / 2 = 728, so one
  // asked for at x = 900 appears at 728, 32 from the edge. One too wide for the board has a reach
  // of 0 and is centred. The height is not limited.
  pooled->rect.position = {std::clamp(position.x, -reach, reach), position.y};
  remark.Appear([pooled] { ObjectPoolHandler::Store(pooled); });
}

Vec2 BrainTrainingActivity::OnBoard(const Node& piece) const {
  return gameScreenCanvas.WorldToLocal(piece.WorldPosition());
}

Box BrainTrainingActivity::BoxOnBoard(const Node& piece) const {
  const Box world = piece.WorldBox();
  // Two opposite corners are converted and then sorted by axis, so the box keeps its smaller
  // corner first even if the conversion flips an axis.
  const Vec2 from = gameScreenCanvas.WorldToLocal(world.min), to = gameScreenCanvas.WorldToLocal(world.max);
  return {glm::min(from, to), glm::max(from, to)};
}

void BrainTrainingActivity::ManualLevelChange(int levelValue) {
  // A negative value leaves the earlier choice as it is.
  if (levelValue >= 0) selectedLevel = levelValue;
}

void BrainTrainingActivity::ReturnToCityNavigation() {
  RemoveDependencies();
  SceneLoader::instance->LoadScene(SCENE::TamselLand, SceneLoader::instance->CurrentActiveScene, true);
}

void BrainTrainingActivity::RemoveDependencies() {
  meter->RemoveDependencies();
  if (SessionManager::instance) SessionManager::instance->playsNeedleThreading = false;
}

void BrainTrainingActivity::StartBrainScoreSampling() { meter->StartBrainScoreSampling(taskDetails, dateTimeStarted); }
void BrainTrainingActivity::StopBrainScoreSampling() { meter->StopBrainScoreSampling(); }
void BrainTrainingActivity::StartTimePlayedCounter() { meter->StartTimePlayedCounter(); }
void BrainTrainingActivity::StopTimePlayedCounter() { meter->StopTimePlayedCounter(); }
Seconds BrainTrainingActivity::TimePlayed() const { return meter->timePlayed; }

// Sets each figure to 0, so that a record of the empty frame claims no behaviour score; the base
// method would leave them untouched.
void BrainTrainingActivity_Blank::CalculateBehaviourScore() {
  behaviourAttentionScore = behaviourMemoryScore = behaviourSpatialScore = behaviourMultitaskScore =
      behaviourDecisionScore = 0;
  behaviourGameScore = behaviourScore = 0;
}

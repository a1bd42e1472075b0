// The frame that every game runs in. It takes the session's task and level, runs the seven states with a handler each,
// keeps the score, and at the end builds the record. A game derives from it and overrides what it adds to; an override
// of a state's handler runs the base's as a part of its own. docs/games.md tells how a game is put together.
#pragma once

#include "engine/core/node.h"
#include "foundation/pool/object_pool_handler.h"
#include "foundation/util/csv_handler.h"
#include "platform/json.h"
#include "training/activity/activity_fsm.h"
#include "training/activity/panels/countdown_ui.h"
#include "training/activity/panels/in_activity_menu.h"
#include "training/activity/panels/results_ui.h"
#include "training/activity/panels/session_over_ui.h"
#include "training/session/task.h"

class PlayMeter;

class BrainTrainingActivity : public Component {
 public:
  using State = BrainTrainingActivityFSMModule::State;

  static inline Handle<BrainTrainingActivity> instance;

  // What `BuildActivityFrame` makes.
  struct Frame {
    Node& gameScreen;
    // A 1920 x 1200 board in front of the game's, for floating remarks.
    Node& gameScreenCanvas;
    CountdownUI& countdownUI;
    BrainTraining_InActivityMenu& inActivityMenu;
    SessionOverUI& gameoverUI;
    BrainTraining_ResultsUI& resultsUI;
    // The names of tables in `assets/levels/`; empty for none.
    std::string levelSettings, weightageSettings;
  };

  // False, and nothing happens, when the state machine has no such move.
  virtual bool ChangeState(State state);
  bool ChangeState(int state) { return ChangeState(static_cast<State>(state)); }
  State CurrentState() const { return fsm.CurrentState(); }
  bool IsPlayState() const { return CurrentState() == State::Play; }
  bool IsPauseState() const { return CurrentState() == State::Pause; }
  // There is a game, and it is in `Play`.
  static bool IsGameInPlay() { return instance && instance->IsPlayState(); }
  virtual void ForceCompleteActivity();

  // The score is never below 0.
  void SetGameScore(int value);
  void AddGameScore(int value) { SetGameScore(gameScore + value); }
  void UpdateGameRound(int round);
  void SetGameMaxRound(int rounds) { maxRound = rounds; }
  int CurrentRound() const { return currentRound; }
  virtual bool IsPassed() const { return gameScore >= passingGameScore; }

  // How far a remark rises as it fades, and the chip of a one-character sign.
  static constexpr float REMARK_RISE = 110;
  static constexpr Vec2 REMARK_SIGN_BOX{96, 96};

  // The text is shown as it is; a single character is drawn as a large sign. `position` is on the board, from its
  // middle; `OnBoard` gives a node's.
  void ShowFloatingRemark(const std::string& text, Vec2 position, Color color);
  Vec2 OnBoard(const Node& piece) const;
  Box BoxOnBoard(const Node& piece) const;

  // 0 clears the choice. It holds from the next level that is set up.
  void ManualLevelChange(int levelValue);
  void ReturnToCityNavigation();
  // Call before leaving the scene.
  void RemoveDependencies();

  void StartBrainScoreSampling();
  void StopBrainScoreSampling();
  void StartTimePlayedCounter();
  void StopTimePlayedCounter();
  // Seconds in `Play` since the counter was started.
  Seconds TimePlayed() const;

  // Whether the game's level table, and its weightage table if it has one, can be read with that many header lines.
  // Each game reads and checks its own tables through level_table.h, and keeps them; these keep nothing.
  Status LoadLevelSettings() const;
  Status LoadWeightageSettings(int index) const;

  Node& gameScreen;
  CountdownUI& countdownUI;
  BrainTraining_InActivityMenu& inActivityMenu;
  SessionOverUI& gameoverUI;
  BrainTraining_ResultsUI& resultsUI;

  // Null in debug play.
  Task* taskDetails = nullptr;
  // Chosen by hand; 0 is none.
  int selectedLevel = 0;
  // The level that was set up last.
  int levelPlayed = 1;
  // The attention, from 0 to 1, that counts as focused in this level.
  float gameplayAttentionThreshold = 0.2f;
  int gameScore = 0;
  int passingGameScore = 0;
  int maxRound = 10;
  // The brain score.
  float eegScore = 0;
  bool timeUp = false;

 protected:
  explicit BrainTrainingActivity(const Frame& frame);

  void OnCreate() override;
  void Start() override;
  // Each frame, except while a scene is loading. The base leaves `Start` on a tap.
  virtual void ActivityUpdate();

  virtual void OnMenuState();
  virtual void OnStartState();
  virtual void OnCountdownState();
  virtual void OnPlayState();
  virtual void OnPauseState();
  virtual void OnEndState();
  virtual void EndStateCustomBase();
  virtual void OnResultsState();

  // May be called on a game that was left half played, so an override ends all that the last one started.
  virtual void SetupLevel(int level);
  virtual void CalculateBehaviourScore() {}
  virtual Json CreateBehaviourInfo();
  virtual void CreateSessionResult();
  // An override fills `resultsUI` and then calls `ShowResultsPanel`.
  virtual void DisplayResultsScreen();

  // What the end of the countdown does: `Play`, then the sampling and the play time.
  void BeginPlay();
  void ShowResultsPanel();
  // There is a task, and it is not the demo's: the results then name the place.
  bool IsSessionGame() const;
  // The task's place, the demo's too; empty without a task.
  std::string ActivityName() const { return taskDetails ? taskDetails->locationName : ""; }

  int currentRound = 0;
  float passingGameScorePercentage = 0;
  int behaviourAttentionScore = 0, behaviourMemoryScore = 0, behaviourSpatialScore = 0, behaviourMultitaskScore = 0,
      behaviourDecisionScore = 0;
  float behaviourGameScore = 0, behaviourScore = 0;

 private:
  void Update() final;
  void FinishPlay();
  void HidePanels();

  Node& gameScreenCanvas;
  std::string levelSettings, weightageSettings;
  BrainTrainingActivityFSMModule::BrainTrainingActivityFSM fsm;
  Handle<PlayMeter> meter;
  std::string dateTimeStarted, dateTimeCompleted;
};

// The frame with no game in it.
class BrainTrainingActivity_Blank final : public BrainTrainingActivity {
 public:
  explicit BrainTrainingActivity_Blank(const Frame& frame) : BrainTrainingActivity(frame) {}

 private:
  void CalculateBehaviourScore() override;
};

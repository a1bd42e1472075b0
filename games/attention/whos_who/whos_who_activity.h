// The short-term-memory game. In each of three rounds the player's focus brings out characters that tell about
// themselves; then they change places, and the player drags each description back to its owner. One wrong match fails
// the level. The characters, the reveal, the chips and the drop test are four components on the same node.
#pragma once

#include "games/attention/whos_who/whos_who_focus_behavior.h"
#include "games/attention/whos_who/whos_who_overlap_behavior.h"
#include "games/attention/whos_who/whos_who_rules.h"
#include "training/activity/brain_training_activity.h"

class BrainTrainingActivity_WhosWho final : public BrainTrainingActivity {
 public:
  // Seconds of play after which a character comes out without focus.
  static constexpr int REVEAL_TIMEOUT = 20;

  enum class Variant { Drink, Dessert, Grocery };

  struct Setting {
    Variant GameType;
    int maxItemOnScreen;
    // On the prompt that asks for focus.
    TweenController& popupText;
  };

  BrainTrainingActivity_WhosWho(const Frame& frame, const Setting& setting,
                                LevelTable<WhosWho::WhosWhoLevelRow> levels);

  bool IsPassed() const override { return PerfectRun; }
  int incrementAmount() const { return level.Scoring().incrementAmount; }
  int decrementAmount() const { return level.Scoring().decrementAmount; }
  // From 1 to the number of descriptions that each character has in this round.
  int descriptionRound() const { return _descriptionRound; }

  // For the reveal.
  void StartTimer(int timerTotal) { RestartRoutine(timerCoroutine, TimeOut(timerTotal)); }
  void StopTimer() { timerCoroutine.Stop(); }
  void ResetFocusPoints();
  void EnableAttentionBars() const;
  void DisableAttentionBars() const;
  void ShowFocusPrompt() const;
  void HideFocusPrompt() const;
  void StartDescriptionMatchingGame() { RestartRoutine(descriptionMatchingGameCoroutine, LeadIntoMatching()); }

  // For the drop test.
  void UpdateRoundScore(int amount) { _currentRoundScore += std::max(amount, 0); }
  void CheckRoundStatus(int choicesLeft) { RestartRoutine(checkRoundStatusCoroutine, RoundStatus(choicesLeft)); }
  // An earlier window that is still open closes this one with it.
  Routine ComboTimer();
  // A plus or a minus over the character.
  void ShowRemark(bool gained, const WhosWhoItemProperties& item);
  void ShowCombo(const WhosWhoItemProperties& item);

  // The most characters that take part in the matching.
  const int maxItemOnScreen;
  Variant GameType;
  bool isOnCombo = false;
  bool PerfectRun = true;

  Handle<WhosWhoItemManager> itemManager;
  Handle<WhosWhoFocusBehavior> focusBehavior;
  Handle<WhosWhoDescriptionChoiceManager> descriptionChoiceManager;
  Handle<WhosWhoItemOverlapBehavior> overlapBehavior;

 private:
  void ActivityUpdate() override;
  void OnStartState() override;
  void SetupLevel(int levelNumber) override;
  void CalculateBehaviourScore() override;
  void DisplayResultsScreen() override;

  const WhosWho::WhosWhoLevelRow& ThisRound() const { return level.Round(currentRound); }
  void ClearRound();
  void StartItemReveal();
  void CallRoundBanner();
  void BringOnCharacters();
  void GatherFocus();
  Routine TimeOut(int ticks);
  Routine LeadIntoMatching();
  void DescriptionMatchingGameReveal();
  Routine RoundStatus(int choicesLeft);
  void CallRoundOver();
  Routine ResetData();

  TweenController& popupText;
  LevelTable<WhosWho::WhosWhoLevelRow> levels;
  WhosWho::Level level;
  int maxPossibleScore = 0;
  // Seconds of focus towards the next reveal.
  float _focusPoints = 0;
  // This round has begun.
  bool isInit = false;
  bool isIntroBannerDone = false;
  int _descriptionRound = 1;
  int _currentRoundScore = 0;
  RoutineHandle checkRoundStatusCoroutine, timerCoroutine, descriptionMatchingGameCoroutine, resetDataCoroutine;
};

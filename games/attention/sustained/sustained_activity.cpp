/*
 * Runs one timed game of focus on top of the shared activity, with the scene's machine as the part
 * that reacts. The countdown leads to play, and the banner's end starts both the machine and the
 * clock. After that each update in play passes on the player's focus, shows the time left and
 * tells the machine to end when the time is up. OnTriggerEnd then takes the activity to its end
 * state, and the machine's records of focus become the score and the results.
 */
#include "games/attention/sustained/sustained_activity.h"

#include <cmath>

#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"
#include "training/activity/game_cues.h"
#include "training/session/duration_text.h"

namespace {

constexpr Seconds BANNER_DURATION = 3.5f, MINUTE = 60;

// A half goes to the even neighbour.
int WholeSeconds(Seconds time) { return static_cast<int>(std::nearbyint(time)); }

}  // namespace

// Both parts are rounded down, so 179.9 gives 02:59 and the last second before 0 reads 00:00.
std::string BrainTrainingActivity_CGames::FormatTime(Seconds timeInSeconds) {
  return fmt::format("{:02}:{:02}", static_cast<int>(std::floor(timeInSeconds / MINUTE)),
                     static_cast<int>(std::floor(std::fmod(timeInSeconds, MINUTE))));
}

void BrainTrainingActivity_CGames::Start() {
  BrainTrainingActivity::Start();
  // The callback points back to this activity, so the machine may call it only while the activity
  // lives.
  Game.OnTriggerEnd = [this] { ChangeState(State::End); };
}

void BrainTrainingActivity_CGames::OnStartState() {
  BrainTrainingActivity::OnStartState();
  // The clock waits at 0 until the banner has gone.
  StartTimePlayedCounter();
  StopTimePlayedCounter();
  ui.Timer.text = FormatTime(MAX_TIME);
}

void BrainTrainingActivity_CGames::SetupLevel(int level) {
  BrainTrainingActivity::SetupLevel(level);
  ui.gameInstruction.SetActive(false);
  ResetValues();
}

void BrainTrainingActivity_CGames::ResetValues() {
  ui.instructionText.text = Localized(theme.unfocusedInstructionsText);
  Game.ResetValues();
}

void BrainTrainingActivity_CGames::OnCountdownState() {
  const auto begin = [this] {
    ShowAfterInstructions();
    StartTimePlayedCounter();
  };
  countdownUI.StartCountdown([this, begin] {
    // Play begins before the banner, so ActivityUpdate already passes on the focus, though the
    // clock stands still until `begin` runs.
    ChangeState(State::Play);
    StartBrainScoreSampling();
    Announce(*this, theme.insFocusBanner, BANNER_DURATION, begin);
  });
}

void BrainTrainingActivity_CGames::ShowAfterInstructions() {
  ui.gameInstruction.SetActive(true);
  Game.ChangeState(GameBaseC::STATE::INITIALIZE);
}

void BrainTrainingActivity_CGames::ActivityUpdate() {
  BrainTrainingActivity::ActivityUpdate();
  // Has to come before the return below, since a pause is not a play state. In the other states
  // the flag stays as it was.
  if (IsPauseState()) Game.paused = true;
  if (!IsPlayState()) return;
  Game.paused = false;
  Game.UpdateFocus(inActivityMenu.attentionBarReader.IsFocused());
  ui.Timer.text = FormatTime(MAX_TIME - TimePlayed());
  // Checked last, so that the final frame's focus still reaches the machine.
  if (TimePlayed() >= MAX_TIME) Game.ChangeState(GameBaseC::STATE::END);
}

void BrainTrainingActivity_CGames::OnPauseState() {
  BrainTrainingActivity::OnPauseState();
  Game.SFX.Stop();
}

void BrainTrainingActivity_CGames::OnEndState() {
  gameoverUI.SetCustom("Game_Complete_A", theme.gameFinishedRemark);
  gameoverUI.node().SetActive(true);
  // The leading colons pick the free function. The plain name would find the class's own, which
  // takes only the time.
  ui.Timer.text = ::FormatTime(0, false, false);
  EndStateCustomBase();
  PlaySound("GameOver");
  ui.gameInstruction.SetActive(false);
}

void BrainTrainingActivity_CGames::OnResultsState() {
  // Rounded as in the results, so the score and the longest run shown there agree: 42.5 counts as
  // 42, and 43.5 as 44.
  SetGameScore(WholeSeconds(Game.longestSustainedAttn));
  BrainTrainingActivity::OnResultsState();
}

void BrainTrainingActivity_CGames::DisplayResultsScreen() {
  const int longest = WholeSeconds(Game.longestSustainedAttn), total = WholeSeconds(Game.totalSustainedAttn);
  resultsUI.DisplayResults(ActivityName(),
                           ReplaceAll(Localized("Results_CGame"), "@", ::FormatTime(longest, false, true)),
                           ::FormatTime(longest, true, true), ::FormatTime(total, true, true));
  ShowResultsPanel();
}

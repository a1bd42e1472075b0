/*
 * Runs the needle game as a loop of rounds. After the countdown and the start banner,
 * ActivityUpdate announces the round, and EnableValues sets the thread swinging and then frees the
 * button. While B_moveThread holds, each update swings the thread and lets the camera and
 * instruction follow the player's focus. A press in ThreadNeedle stops the swing and judges the
 * height, and AnimateThreading shows the result, resets the table and moves to the next round or
 * the end.
 */
#include "games/attention/needle/needle_activity.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "training/activity/brain_score.h"
#include "training/activity/game_cues.h"

using namespace NeedleThreading;

namespace {

constexpr Seconds START_BANNER = 3.5f, ROUND_BANNER = 2.5f, OUTCOME_BANNER = 1.5f;
constexpr Seconds BUTTON_DELAY = 1, THREADING = 0.7f, BETWEEN_ROUNDS = 2.6f;
// Where the thread travels to, in the world.
constexpr float CORRECT_POS_X = 2.5f, WRONG_POS_X = 3.6f;
// Shares of the remaining way, in each frame.
constexpr float CAMERA_SPEED = 0.03f, SLIDE_SPEED = 0.0125f;

// The thread's node name picks the text, and a name other than these two falls back to the first
// banner.
std::string_view StartBannerOf(const Node& thread) {
  if (thread.name == "Stick") return "Ins_FocusBanner_C2";
  return thread.name == "Stamp" ? "Ins_FocusBanner_C3" : "Ins_FocusBanner_C1";
}

}  // namespace

float BrainTrainingActivity_TailorShop::ThreadHeight() const { return ui.thread.rect.position.y / TableCamera::UNIT; }

Vec2 BrainTrainingActivity_TailorShop::ThreadPosition() const {
  return (ui.thread.parent()->rect.position + ui.thread.rect.position) / TableCamera::UNIT;
}

// The inverse of ThreadPosition: it takes a place in the world, scales it to the table's units and
// takes off the parent's position, because the thread's own position is relative to its parent.
void BrainTrainingActivity_TailorShop::MoveThread(Vec2 position) const {
  ui.thread.rect.position = position * TableCamera::UNIT - ui.thread.parent()->rect.position;
}

void BrainTrainingActivity_TailorShop::Start() {
  BrainTrainingActivity::Start();
  // The resting place to which ResetValues returns the thread before a round.
  defaultThreadPos = ThreadPosition();
}

void BrainTrainingActivity_TailorShop::SetupLevel(int level) {
  BrainTrainingActivity::SetupLevel(level);
  // A threading animation left over from an earlier level would otherwise go on to reset the table
  // and advance the round of this one.
  StopAllRoutines();
  ui.gameInstruction.SetActive(false);
  ui.threadingButton.SetPressable(false);
  doneStartBanner = false;
  correctRounds = 0;
  SetGameMaxRound(ROUNDS);
  UpdateGameRound(1);
  correctRoundsToPass = levels.At(level).correctRoundsToPass;
  // The pass mark comes from the level's first row, but this threshold comes from its last
  // round's.
  gameplayAttentionThreshold = levels.At(level, ROUNDS - 1).attentionThreshold;
  ResetValues();
}

void BrainTrainingActivity_TailorShop::ResetValues() {
  B_moveThread = B_isFocused = false;
  MoveThread(defaultThreadPos);
  defaultUnFocusedLowerPos = ui.unFocusedLower.rect.position;
  ui.cam.view = ui.target[0];
  ui.instructionText.text = Localized(ui.unfocusedInstructionsText);
  // This changes the button's look alone. It cannot be pressed until EnableValues allows it.
  ui.threadingButton.Show(ThreadingButton::READY);
  // Picked up by the next update in play. After the last round the state has already changed to
  // End by then, so no further round is announced.
  showRound = true;
}

void BrainTrainingActivity_TailorShop::OnCountdownState() {
  countdownUI.StartCountdown([this] {
    BeginPlay();
    Announce(*this, StartBannerOf(ui.thread), START_BANNER, [this] { ShowAfterInstructions(); });
  });
}

void BrainTrainingActivity_TailorShop::ShowAfterInstructions() {
  doneStartBanner = true;
  ui.gameInstruction.SetActive(true);
}

void BrainTrainingActivity_TailorShop::ActivityUpdate() {
  BrainTrainingActivity::ActivityUpdate();
  if (!IsPlayState() || !doneStartBanner) return;
  // The flag is cleared as it is read, so the banner is asked for once a round and not in every
  // frame.
  if (std::exchange(showRound, false)) AnnounceRound();
  if (!B_moveThread) return;
  // Runs before the focus is read, so the swing works with the previous frame's focus, while the
  // camera and the text below use the new one.
  SwingThread();
  B_isFocused = inActivityMenu.attentionBarReader.IsFocused();
  FollowFocus();
}

void BrainTrainingActivity_TailorShop::AnnounceRound() {
  Announce(*this, RoundTitle(*this), ROUND_BANNER, [this] { StartRoutine(EnableValues()); });
}

Routine BrainTrainingActivity_TailorShop::EnableValues() {
  // The swing starts at once, but the button stays locked for another second, so the player sees
  // the thread move before a press can count.
  B_moveThread = true;
  ui.threadingButton.Show(ThreadingButton::WAITING);
  co_await Wait(BUTTON_DELAY, TimeBase::Play);
  ui.threadingButton.Show(ThreadingButton::READY);
  ui.threadingButton.SetPressable(true);
}

void BrainTrainingActivity_TailorShop::SwingThread() {
  // Plays on the change from unfocused to focused. Staying focused is silent, and losing focus
  // arms the sound again.
  if (!std::exchange(hasPlayedZoom, B_isFocused) && B_isFocused) PlaySound("ZoomSound");
  if (!B_isFocused) Log::Info("thread speed {}", Round().focusedthreadSpeed);
  Vec2& slider = ui.unFocusedLower.rect.position;
  // Covers 1.25 percent of the remaining way, so from 80 units off the first step is 1 unit and
  // later steps shrink as it nears its goal.
  slider = glm::mix(slider, B_isFocused ? ui.FocusedLower * TableCamera::UNIT : defaultUnFocusedLowerPos, SLIDE_SPEED);

  const Vec2 position = ThreadPosition();
  const float centre = ui.rotationCenter.y;
  // The swing works on the height relative to the centre, so the centre is taken off before and
  // added back after. The sideways position stays as it was.
  MoveThread({position.x, centre + swing.Advance(position.y - centre, B_isFocused, Round(), Time::Delta())});
}

void BrainTrainingActivity_TailorShop::FollowFocus() const {
  // The flag is the index: 0 is the wide view and 1 the close one.
  ui.cam.MoveTowards(ui.target[B_isFocused], CAMERA_SPEED);
  ui.instructionText.text = Localized(B_isFocused ? ui.focusedInstructionsText : ui.unfocusedInstructionsText);
}

void BrainTrainingActivity_TailorShop::ThreadNeedle() {
  if (!IsPlayState() || !ui.threadingButton.IsPressable()) return;
  Log::Info("Thread the Button");
  Log::Info("Needle Position {}", ThreadHeight());
  ui.threadingButton.Show(ThreadingButton::WAITING);
  // Locks out a second press, which would start another animation and advance the round twice.
  ui.threadingButton.SetPressable(false);
  B_moveThread = false;
  // The hit is judged here, with the thread still at the height where the press caught it, and
  // passed on as a fixed result.
  StartRoutine(AnimateThreading(IsHit(ThreadHeight())));
}

Routine BrainTrainingActivity_TailorShop::AnimateThreading(bool hit) {
  const Vec2 from = ThreadPosition();
  // A hit stops at 2.5 and a miss goes on to 3.6. The height is kept, except that a stamp that
  // hits also moves to its fixed place.
  const Vec2 to(hit ? CORRECT_POS_X : WRONG_POS_X, hit && ui.thread.name == "Stamp" ? STAMP_Y : from.y);
  co_await Over(THREADING, [&](float t) { MoveThread(glm::mix(from, to, t)); }, TimeBase::Play);
  ShowOutcome(hit);
  // Longer than the 1.5 seconds given to the outcome banner, so the result can be read before the
  // table is reset.
  co_await Wait(BETWEEN_ROUNDS, TimeBase::Play);
  ResetValues();
  if (currentRound < maxRound) {
    UpdateGameRound(currentRound + 1);
  } else {
    ChangeState(State::End);
  }
}

void BrainTrainingActivity_TailorShop::ShowOutcome(bool hit) {
  Log::Info("{}", hit ? "CORRECT" : "WRONG");
  ui.threadingButton.Show(hit ? ThreadingButton::HIT : ThreadingButton::MISS);
  if (hit) {
    // Relies on the round not having advanced yet, since Round looks up the row of the current
    // one.
    AddGameScore(Round().increment);
    ++correctRounds;
  }
  ShowFloatingRemark(hit ? "+" : "X", OnBoard(ui.remarkArea), VerdictColor(hit));
  Announce(*this, RoundEndKey(hit), OUTCOME_BANNER, {}, hit ? "Correct" : "Wrong");
}

void BrainTrainingActivity_TailorShop::OnEndState() {
  BrainTrainingActivity::OnEndState();
  PlaySound("GameOver");
  ui.gameInstruction.SetActive(false);
}

void BrainTrainingActivity_TailorShop::CalculateBehaviourScore() {
  // The share of the most that can be scored, taking the first row's increment for all rounds.
  // With 5 rounds at 10 points, 3 hits give 30 / 50, or 60. It reaches exactly 100 for a full
  // score only if the rows share one increment.
  behaviourGameScore = Ratio(gameScore, maxRound * levels.At(levelPlayed).increment) * 100;
}

void BrainTrainingActivity_TailorShop::DisplayResultsScreen() {
  // The same two figures serve a pass and a fail: the hits out of the rounds, such as "3/5", and
  // the hits needed.
  const std::vector<std::string> figures{fmt::format("{}/{}", correctRounds, maxRound),
                                         std::to_string(correctRoundsToPass)};
  resultsUI.DisplayResults({.type = Category::Sustained_Attention,
                            .passed = IsPassed(),
                            .activityName = ActivityName(),
                            .level = levelPlayed,
                            .passRemarkMessageKey = "Results_Needle",
                            .failRemarkMeessageKey = "Results_Needle",
                            .bottomValues = figures,
                            .failValues = figures});
  ShowResultsPanel();
}

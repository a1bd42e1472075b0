/*
 * Runs the two focus steps as routines, with one shared loop, GatherFocus, that follows the
 * focused time and the time limit. RevealItems and FillCan differ in the picture they update and
 * in the flag they hand to the loop, which tells afterwards whether the step succeeded.
 * ResetFocusValues must come before a step is run again, since a flag left set would end its loop
 * at once. ShowFocusPoint belongs before RevealItems, and ShowEmptyCan before FillCan.
 */
#include "games/attention/garden/garden_focus.h"

#include <cmath>

#include "foundation/audio/audio_manager.h"
#include "foundation/kit/buttons.h"
#include "games/attention/garden/garden_levels.h"
#include "games/attention/garden/garden_motion.h"
#include "training/activity/game_cues.h"

namespace FlowerGarden {
namespace {

constexpr Seconds REVEALED_PAUSE = 0.4f, FAILED_PAUSE = 0.5f;
// The words outlast the step, so that they can be read.
constexpr Seconds FAIL_TEXT_TIME = 2.5f;
constexpr Seconds CAN_DELAY = 0.5f, EMPTY_TEXT_TIME = 1.3f;
constexpr Seconds FULL_PAUSE = 0.7f, COUNT_TIME = 1.5f;
// Where the tool's picture has its floor, as a share of its height.
constexpr float TOOL_FLOOR = 0.11f;

}  // namespace

void FlowerGardenFocusBehavior::ResetFocusValues() {
  // Comes first, so that no routine can show a part again after it is hidden.
  StopAllRoutines();
  isFocusNeeded = revealedAllItems = isAllWaterFilled = false;
  DisableAttentionBars(reader);
  for (Node* part :
       {&widgets.blackOverlay, &widgets.focusImage, widgets.countdownText.node().parent(), &widgets.focusFailText,
        &widgets.focusWaterTool, &widgets.focusWaterInstructText, &widgets.fillFocusImage, &widgets.stream,
        widgets.waterFillBar.node().parent(), &widgets.focusWateringTextObj.node(), &widgets.waterInstructionObj})
    HideAtOnce(*part);
  widgets.focusRing.fillAmount = 0;
  ShowFill(0);
}

Routine FlowerGardenFocusBehavior::GatherFocus(int secondsNeededToFocus, std::function<void(float)> show, bool* held) {
  Node& countdown = *widgets.countdownText.node().parent();
  Appear(countdown);
  reader.lastShownRipple = 0;
  reader.Begin();
  isFocusNeeded = true;

  const auto needed = static_cast<Seconds>(secondsNeededToFocus);
  for (Seconds focusPoints = 0, elapsed = 0; !*held && elapsed < FOCUS_TIME_LIMIT;) {
    // Rounds the time left up: 0.9 seconds in it still says 20s, and at 19.2 it says 1s.
    widgets.countdownText.text = fmt::format("{}s", FOCUS_TIME_LIMIT - static_cast<int>(elapsed));
    co_await NextFrame();
    elapsed += node().scene().Delta(TimeBase::Play);
    *held = AddFocusedFrame(reader, focusPoints, needed);
    // Also runs in the frame that sets `held`, so the final share is shown. `needed` must be above
    // 0.
    show(std::min(focusPoints / needed, 1.f));
  }

  isFocusNeeded = false;
  DisableAttentionBars(reader);
  countdown.SetActive(false);
}

Routine FlowerGardenFocusBehavior::ShowFailure() {
  PlaySound("RevealFail");
  Appear(widgets.focusFailText);
  After(FAIL_TEXT_TIME, [this] { FadeAway(widgets.focusFailText); }, TimeBase::Play);
  co_await WaitInPlay(FAILED_PAUSE);
}

void FlowerGardenFocusBehavior::ShowFocusPoint() const {
  Appear(widgets.blackOverlay);
  Appear(widgets.focusImage);
}

Routine FlowerGardenFocusBehavior::RevealItems(int secondsNeededToFocus) {
  PlaySound("FocusPopUp");
  const auto showRing = [this](float share) { widgets.focusRing.fillAmount = share; };
  co_await GatherFocus(secondsNeededToFocus, showRing, &revealedAllItems);
  if (revealedAllItems) {
    PlaySound("RevealSuccess");
    e_OnFocusHeld.Raise(&widgets.focusImage);
    co_await Wait(REVEALED_PAUSE, TimeBase::Real);
  }
  FadeAway(widgets.blackOverlay);
  if (!revealedAllItems) co_await ShowFailure();
  // The routine returns without waiting for this fade, unlike FillCan, which waits for its card to
  // go.
  FadeAway(widgets.focusImage);
}

Routine FlowerGardenFocusBehavior::ShowEmptyCan() {
  co_await WaitInPlay(CAN_DELAY);
  Appear(widgets.focusWaterTool);
  co_await WaitInPlay();
  PlaySound("ItemMoveSound");
  Appear(widgets.focusWaterInstructText);
  co_await WaitInPlay(EMPTY_TEXT_TIME);
  FadeAway(widgets.focusWaterInstructText);
  // The words must be gone before FillCan shows the bar, which has the same place on the card.
  co_await WaitInPlay();
  Appear(widgets.fillFocusImage);
}

void FlowerGardenFocusBehavior::ShowFill(float share) const {
  widgets.waterFillBar.fillAmount = share;
  // A share above 0 starts from the floor of the tool, while 0 itself leaves the picture empty.
  // With a brim of 0.91, half full would give 0.51.
  widgets.contents.fillAmount = share > 0 ? std::lerp(TOOL_FLOOR, look.brim, share) : 0;
}

Routine FlowerGardenFocusBehavior::FillCan(int secondsNeededToFocus, int waterings) {
  Node& track = *widgets.waterFillBar.node().parent();
  track.SetActive(true);
  const auto showFlow = [this](float share) {
    // The bar still holds the last frame's share here, so the stream runs only while the share
    // grows. ShowFill must therefore come after.
    widgets.stream.SetActive(share > widgets.waterFillBar.fillAmount && share < 1);
    ShowFill(share);
  };
  co_await GatherFocus(secondsNeededToFocus, showFlow, &isAllWaterFilled);
  if (isAllWaterFilled) {
    e_OnFocusHeld.Raise(&widgets.contents.node());
    co_await Wait(FULL_PAUSE, TimeBase::Real);
    // Makes room for the count, which stands in the same place.
    track.SetActive(false);
    co_await ShowFullCan(waterings);
  } else {
    co_await ShowFailure();
  }
  FadeAway(widgets.focusWaterTool);
  co_await WaitInPlay();
}

Routine FlowerGardenFocusBehavior::ShowFullCan(int waterings) {
  FadeAway(widgets.fillFocusImage);
  widgets.focusWateringTextObj.text = fmt::format("x {}", waterings);
  Appear(widgets.focusWateringTextObj.node());
  PlaySound("RevealSuccess");
  co_await Wait(COUNT_TIME, TimeBase::Real);

  Appear(widgets.waterInstructionObj);
  PlaySound("ButtonClick4");
  // This wait has no time limit, and a press counts only while the scene is playing.
  co_await Until([this] { return node().scene().playing && kit::PointerWentDownBeneathPopups(); });
  widgets.waterInstructionObj.SetActive(false);
  PlaySound("ItemMoveSound");
}

}  // namespace FlowerGarden

/*
 * Runs the flower's life on top of the shared transitions: opened after a delay, closed as a hit
 * or a miss, or reset for another use.
 */
#include "games/shopping/shopping_list/board/focus_point.h"

#include "foundation/audio/audio_manager.h"

namespace BGame {
namespace {

constexpr Seconds OPEN_DELAY = 0.3f;

}  // namespace

void FocusPoint::Open(Action then) const {
  RippleObj.SetActive(false);
  Appear(focusPointImage, OPEN_DELAY, [&ripple = RippleObj, then = std::move(then)] {
    PlaySound("FocusPopUp");
    ripple.SetActive(true);
    if (then) then();
  });
}

void FocusPoint::Close(bool missed, const Action& then) const {
  // On a miss the flower gets an empty action, so `then` runs once, after the word.
  Vanish(focusPointImage, missed ? Action() : then);
  if (!missed) return;
  Appear(missedText, 0, [&text = missedText, then] {
    text.node().SetActive(false);
    if (then) then();
  });
}

void FocusPoint::Reset() const {
  Dismiss(focusPointImage);
  Dismiss(missedText);
  RippleObj.SetActive(false);
}

}  // namespace BGame

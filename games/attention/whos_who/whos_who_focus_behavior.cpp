/*
 * Runs the reveal in two routines. RevealItems is restarted with the current focus time and, once
 * that suffices, scores it and starts ItemReveal, which brings out a group, waits for the proceed
 * button and then offers the next character or leads on to the matching. Both follow
 * `_itemIndexCount`, which moves on only when a character's reveal has finished.
 */
#include "games/attention/whos_who/whos_who_focus_behavior.h"

#include "foundation/audio/audio_manager.h"
#include "games/attention/whos_who/whos_who_activity.h"

namespace {

constexpr int GROUP_SIZE = 3;
constexpr Seconds SUCCESS_WAIT = 0.4f, ENTRANCE_WAIT = 1, PROCEED_WAIT = 1, LAST_LOOK = 2;

}  // namespace

void WhosWhoFocusBehavior::startRevealItemsCoroutine(float focusTime, int secondsNeeded) {
  RestartRoutine(_revealItemsCoroutine, RevealItems(focusTime, secondsNeeded));
}

// The routines are stopped first, so that neither can go on with the cleared values.
void WhosWhoFocusBehavior::ResetFocusValues() {
  stopRevealItemsCoroutine();
  StopItemRevealCoroutine();
  isItemChanged = isFocusNeeded = false;
  _itemIndexCount = _itemChildPosition = 0;
}

Routine WhosWhoFocusBehavior::RevealItems(float focusTime, int secondsNeeded) {
  // The flag lets the prompt appear once for each wait, though this runs in every frame of focus.
  // ItemReveal clears it after the button.
  if (!std::exchange(isItemChanged, true)) whosWhoManager.ShowFocusPrompt();
  if (!WhosWho::HasFocusedEnough(focusTime, secondsNeeded)) co_return;
  // A reveal that was earned at the last moment must not be called missed as well.
  whosWhoManager.StopTimer();
  whosWhoManager.AddGameScore(whosWhoManager.incrementAmount());
  whosWhoManager.ShowRemark(true, Next());
  PlaySound("RevealSuccess");
  co_await Wait(SUCCESS_WAIT);
  StartItemRevealCoroutine(false);
}

Routine WhosWhoFocusBehavior::ItemReveal(bool isFromTimeout) {
  proceed = isFocusNeeded = false;
  HideProceed();
  whosWhoManager.StopTimer();
  // Seven characters come out as 3, 3 and 1. After a timeout only the first of the group is shown
  // as missed.
  for (int i = 0; i < GROUP_SIZE && AnyRemain(); ++i) co_await RevealNext(isFromTimeout && i == 0);

  co_await Wait(PROCEED_WAIT, TimeBase::Play);
  proceedButton.SetActive(true);
  co_await Until([this] { return proceed; });
  HideProceed();
  whosWhoManager.ResetFocusPoints();
  isItemChanged = false;
  if (AnyRemain()) {
    OfferNext();
  } else {
    co_await LeadOnToMatching();
  }
}

Routine WhosWhoFocusBehavior::RevealNext(bool missed) {
  WhosWhoItemProperties& item = Next();
  item.node().SetActive(true);
  whosWhoManager.DisableAttentionBars();
  whosWhoManager.HideFocusPrompt();
  if (missed) {
    co_await item.ShowMissed();
  } else {
    item.HideFocusPoint();
  }
  co_await Wait(ENTRANCE_WAIT, TimeBase::Play);
  co_await item.RevealItem();
  ++_itemIndexCount;
}

void WhosWhoFocusBehavior::OfferNext() {
  whosWhoItemsManager.RevealCurrentItems(false);
  whosWhoManager.StartTimer(BrainTrainingActivity_WhosWho::REVEAL_TIMEOUT);
  whosWhoManager.EnableAttentionBars();
  Next().node().SetActive(true);
  // With room for 3 and seven characters, the one offered at index 3 goes to place 0, and the one
  // at index 6 to place 1.
  if (_itemIndexCount >= whosWhoManager.maxItemOnScreen) Next().node().SetSiblingIndex(_itemChildPosition++);
  Next().ShowFocusPoint();
  isFocusNeeded = true;
}

Routine WhosWhoFocusBehavior::LeadOnToMatching() {
  whosWhoManager.DisableAttentionBars();
  co_await Wait(LAST_LOOK, TimeBase::Play);
  whosWhoItemsManager.RevealCurrentItems(false);
  whosWhoManager.StartDescriptionMatchingGame();
}

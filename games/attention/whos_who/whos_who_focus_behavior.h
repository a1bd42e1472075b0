// Turns focused time into reveals: up to three characters one after another, then the button that leads on.
#pragma once

#include "games/attention/whos_who/whos_who_item_manager.h"

class BrainTrainingActivity_WhosWho;

class WhosWhoFocusBehavior final : public Component {
 public:
  WhosWhoFocusBehavior(BrainTrainingActivity_WhosWho& game, WhosWhoItemManager& items, Node& proceedButton)
      : whosWhoManager(game), whosWhoItemsManager(items), proceedButton(proceedButton) {}

  // Called in every frame of focus. It reveals the next group once the focus has lasted long enough.
  void startRevealItemsCoroutine(float focusTime, int secondsNeeded);
  void StartItemRevealCoroutine(bool isFromTimeout) { RestartRoutine(_itemRevealCoroutine, ItemReveal(isFromTimeout)); }
  void stopRevealItemsCoroutine() { _revealItemsCoroutine.Stop(); }
  void StopItemRevealCoroutine() { _itemRevealCoroutine.Stop(); }
  void ResetFocusValues();
  void HideProceed() const { proceedButton.SetActive(false); }
  bool IsWaitingToProceed() const { return proceedButton.IsActiveSelf(); }

  // The prompt has been shown for the character that is waiting.
  bool isItemChanged = false;
  // A character is waiting for focus.
  bool isFocusNeeded = false;
  // Set by the proceed button.
  bool proceed = false;

 private:
  Routine RevealItems(float focusTime, int secondsNeeded);
  Routine ItemReveal(bool isFromTimeout);
  Routine RevealNext(bool missed);
  void OfferNext();
  Routine LeadOnToMatching();

  WhosWhoItemProperties& Next() const { return *whosWhoItemsManager.currentRoundWhosWhoItems.at(_itemIndexCount); }
  bool AnyRemain() const { return _itemIndexCount < whosWhoItemsManager.whosWhoItemsCount(); }

  BrainTrainingActivity_WhosWho& whosWhoManager;
  WhosWhoItemManager& whosWhoItemsManager;
  Node& proceedButton;
  // Of the next character to reveal.
  int _itemIndexCount = 0;
  // The next place on the table for a character that takes an earlier one's.
  int _itemChildPosition = 0;
  RoutineHandle _itemRevealCoroutine, _revealItemsCoroutine;
};

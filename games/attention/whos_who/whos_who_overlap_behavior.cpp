/*
 * Turns a dropped chip into a scored answer. A drop passes from the overlap test to the comparison
 * of texts and the scoring, then MatchedBehavior marks the character, puts the chip away and
 * reports how many chips are left. The lists of characters and chips are snapshots of the two
 * containers, so GetGameItems has to run again after either one changes.
 */
#include "games/attention/whos_who/whos_who_overlap_behavior.h"

#include "foundation/audio/audio_manager.h"
#include "games/attention/whos_who/whos_who_activity.h"

namespace {

constexpr int COMBO_BONUS = 1;

}  // namespace

void WhosWhoItemOverlapBehavior::GetGameItems() {
  whosWhoItems = whosWhoItemContainer.GetAllInChildren<WhosWhoItemProperties>();
  choiceContainers = whosWhoDescriptionChoiceContainer.GetAllInChildren<Chip>();
}

void WhosWhoItemOverlapBehavior::CheckForGameItemCollision(const Chip* collideObj) {
  const Box chip = collideObj->Collider().WorldBox();
  // The first hit ends the search, so a chip answers for one character at most. The loop could not
  // go on after a match anyway, because scoring reloads whosWhoItems, the very list being walked.
  for (WhosWhoItemProperties* item : whosWhoItems)
    if (item->node().IsActive() && !item->isAnsweredCorrectly && chip.Overlaps(item->Collider().WorldBox()))
      return CheckCollisionResult(*collideObj, *item);
}

void WhosWhoItemOverlapBehavior::CheckCollisionResult(const Chip& descriptionChoice,
                                                      WhosWhoItemProperties& whosWhoItem) {
  if (whosWhoItem.isAnsweredCorrectly) return;
  const bool correct = descriptionChoice.text.text == whosWhoItem.LineOf(gameManager.descriptionRound()).text.text;
  PlaySound(correct ? "Correct" : "Wrong");
  gameManager.ShowRemark(correct, whosWhoItem);
  if (correct) {
    // Reading the flag also clears it, so one combo pays one bonus: a match worth 10 gives 11.
    const bool combo = std::exchange(gameManager.isOnCombo, false);
    const int points = gameManager.incrementAmount() + (combo ? COMBO_BONUS : 0);
    gameManager.AddGameScore(points);
    gameManager.UpdateRoundScore(points);
    if (combo) gameManager.ShowCombo(whosWhoItem);
    gameManager.StartRoutine(gameManager.ComboTimer());
  } else {
    gameManager.AddGameScore(-gameManager.decrementAmount());
    gameManager.PerfectRun = false;
  }
  MatchedBehavior(correct, descriptionChoice, whosWhoItem);
}

void WhosWhoItemOverlapBehavior::MatchedBehavior(bool answerStatus, const Chip& descriptionChoice,
                                                 WhosWhoItemProperties& whosWhoItemcollided) {
  whosWhoItemcollided.isAnsweredCorrectly = answerStatus;
  whosWhoItemcollided.SpeechBubbleAnswerBehavior(answerStatus);
  whosWhoItemcollided.LineOf(gameManager.descriptionRound()).isAnsweredCorrectly = answerStatus;
  // Right or wrong, the chip is put away before the lists are read again, so that the count passed
  // on leaves it out.
  ObjectPoolHandler::Store(descriptionChoice.PooledObject());
  GetGameItems();
  gameManager.CheckRoundStatus(static_cast<int>(choiceContainers.size()));
}

void WhosWhoItemOverlapBehavior::ResetOverlapBehaviorItemData() {
  choiceContainers.clear();
  for (WhosWhoItemProperties* item : std::exchange(whosWhoItems, {})) {
    item->ResetData();
    ObjectPoolHandler::Store(item->node());
  }
}

// The drop test: finds the character that a dropped chip touches, and scores the match.
#pragma once

#include "games/attention/whos_who/whos_who_choices.h"

class BrainTrainingActivity_WhosWho;

class WhosWhoItemOverlapBehavior final : public Component {
 public:
  using Chip = WhosWhoDescriptionChoiceProperties;

  WhosWhoItemOverlapBehavior(BrainTrainingActivity_WhosWho& game, Node& itemContainer, Node& choiceContainer)
      : gameManager(game), whosWhoItemContainer(itemContainer), whosWhoDescriptionChoiceContainer(choiceContainer) {}

  // Reads what is on the table and on the bar now.
  void GetGameItems();
  void CheckForGameItemCollision(const Chip* collideObj);
  void CheckCollisionResult(const Chip& descriptionChoice, WhosWhoItemProperties& whosWhoItem);
  void ResetOverlapBehaviorItemData();

  // The hidden ones too, which have left the round.
  std::vector<WhosWhoItemProperties*> whosWhoItems;

 private:
  void MatchedBehavior(bool answerStatus, const Chip& descriptionChoice, WhosWhoItemProperties& whosWhoItemcollided);

  BrainTrainingActivity_WhosWho& gameManager;
  Node &whosWhoItemContainer, &whosWhoDescriptionChoiceContainer;
  std::vector<Chip*> choiceContainers;
};

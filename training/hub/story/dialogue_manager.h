// Chooses the dialogue for the user's progress. Dialogues come in pairs: the even one is told before a training session
// and leads to the city, the odd one after it. The first pair is the introduction; the others repeat for ever.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "training/hub/story/dialogue_info.h"

// The dialogues under `assets/story/`, their lines not yet read.
std::vector<DialogueInfo> ShippedStory();
// The even dialogue that follows so many finished games and rides.
int OpeningDialogueIndex(int finished, int dialogueCount);

class DialogueManager final : public Component {
 public:
  static inline Handle<DialogueManager> instance;

  explicit DialogueManager(std::vector<DialogueInfo> dialogueInfos = ShippedStory())
      : dialogueInfos(std::move(dialogueInfos)) {}

  // Each sets `DialogueInfoIndex`. The first is for the session to come, the second for the one that was just ridden.
  DialogueInfo& GetDialogueInfoToShow();
  DialogueInfo& GetClosingDialogueInfo();

  int DialogueInfoIndex = 0;

 private:
  void OnCreate() override;
  DialogueInfo& Choose(int finished, bool closing);

  std::vector<DialogueInfo> dialogueInfos;
};

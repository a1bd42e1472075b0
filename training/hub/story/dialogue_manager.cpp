#include "training/hub/story/dialogue_manager.h"

#include "training/session/session_manager.h"

namespace {

// Five pairs follow the introduction. A whole session adds twelve records, and five shares no factor with twelve, so
// whole sessions come to every pair in turn.
constexpr int DIALOGUE_COUNT = 12;

}  // namespace

std::vector<DialogueInfo> ShippedStory() {
  std::vector<DialogueInfo> story;
  for (int index = 0; index < DIALOGUE_COUNT; ++index)
    story.push_back({.dialogueLinesCsv = fmt::format("story/dialogue_{}.csv", index),
                     .dialogueLinesLocalizationCsv = "texts/dialogue/story.csv",
                     .characterNames = {"Mei", "Raju", "Siti", "Lim"},
                     .characterSprites = {"story/cook", "story/postman", "story/gardener", "story/tailor"}});
  return story;
}

int OpeningDialogueIndex(int finished, int dialogueCount) {
  const int repeatingPairs = dialogueCount / 2 - 1;
  return finished <= 0 || repeatingPairs <= 0 ? 0 : 2 * (1 + (finished - 1) % repeatingPairs);
}

void DialogueManager::OnCreate() { instance = this; }

DialogueInfo& DialogueManager::GetDialogueInfoToShow() {
  return Choose(SessionManager::instance->GetNumSessionsFinished(), false);
}

DialogueInfo& DialogueManager::GetClosingDialogueInfo() {
  return Choose(SessionManager::instance->GetNumSessionsFinishedAtStart(), true);
}

DialogueInfo& DialogueManager::Choose(int finished, bool closing) {
  DialogueInfoIndex = OpeningDialogueIndex(finished, static_cast<int>(dialogueInfos.size())) + closing;
  return dialogueInfos.at(DialogueInfoIndex);
}

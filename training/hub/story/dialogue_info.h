// One dialogue of the story: who says what, in which order, and which lines are questions.
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"

struct DialogueLine {
  static constexpr int USER = -1;

  bool IsQuestion() const { return !answerChoicesMessageKeys.empty(); }

  int characterIndex = USER;
  std::string dialogueMessageKey;
  // The right answer first.
  std::vector<std::string> answerChoicesMessageKeys;
};

class DialogueInfo {
 public:
  // A question has at least this many answers: one for each button.
  static constexpr int ANSWER_COUNT = 3;

  enum class Mood { Neutral, Talking, Happy };

  // Reads the line table, and hands the dialogue's texts to the text service. A failure names the file and the row,
  // and leaves no lines.
  Status ReadDialogueLinesFromCsv();
  // The first half of that, from the table's text: a header line, then the character, the key and any answer keys.
  Status ParseLines(std::string_view csv);

  const DialogueLine& GetDialogueLine(int index) const { return dialogueLines.at(index); }
  int GetDialogueLength() const { return static_cast<int>(dialogueLines.size()); }
  // The last name for an index past the end.
  const std::string& GetCharacterName(int index) const;
  std::string GetCharacterSprite(int index, Mood mood = Mood::Neutral) const;

  // Asset paths.
  std::string dialogueLinesCsv;
  std::string dialogueLinesLocalizationCsv;
  // Text keys. A key is the name itself, since "<npc_0>" shows it as it stands.
  std::vector<std::string> characterNames;
  // Picture names, less the mood.
  std::vector<std::string> characterSprites;
  std::vector<DialogueLine> dialogueLines;
};

// Plays one dialogue line by line: the speaker's portrait, the words typed out, and the answer buttons of a question.
// After an even dialogue it offers the city; after an odd one it sends the EEG recordings and brings the menu back.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "training/hub/story/dialogue_info.h"
#include "training/hub/story/dynamic_words.h"

class DialogueChoiceButton final : public Component {
 public:
  enum class Mark { Chosen, Correct, Wrong };

  struct Widgets {
    Label& text;
    Node &yellowHighlight, &greenHighlight, &redHighlight;
  };

  explicit DialogueChoiceButton(const Widgets& widgets) : ui(widgets) {}

  void SetText(std::string text) { ui.text.text = std::move(text); }
  void ResetHighlights() { Highlight(std::nullopt); }
  void Highlight(std::optional<Mark> mark);

  // Which of the line's answers it shows; 0 is the right one.
  int AssignedAnswerIndex = 0;

 private:
  Widgets ui;
};

class DialogueUI final : public Component {
 public:
  struct Widgets {
    Image &npcCharacterImg, &userCharacterImg;
    Label &characterNameUI, &userNameUI;
    // The speech panel of a plain line, and that of a question.
    Node& normalDialogueObj;
    Label& normalDialogueText;
    Node& specialDialogueObj;
    Label& specialDialogueText;
    std::vector<DialogueChoiceButton*> dialogueChoiceButtons;
    OpacityGroup& dialogueChoiceButtonsParent;
    Node& nextDialogueLineBtn;
  };

  explicit DialogueUI(Widgets widgets) : ui(std::move(widgets)) {}

  // Opens the panel on that dialogue. One whose lines cannot be read is reported and ends at once.
  void Play(DialogueInfo& dialogue);
  void ShowNextDialogueLine();
  void ChooseAnswer(int buttonIndex);
  std::string ReplaceDynamicWords(std::string origText) const { return Words().Fill(std::move(origText)); }

  // Halts the typing and the answers' entrance.
  bool Paused = false;
  bool DialogueCompleted = false;

 private:
  void OnEnable() override;

  const DialogueLine& Line() const { return dialogueInfo->GetDialogueLine(curDialogueLineIndex); }
  DynamicWords Words() const;
  std::string AnswerText(int answerIndex) const;
  // Shows the question's line with that answer in its blank.
  void FillTheBlank(int answerIndex);
  void ShowSpeaker();
  void SetMood(DialogueInfo::Mood mood);
  void Finish();

  Routine ShowLine();
  Routine Type(Label* label, std::string text);
  Routine OfferAnswers();
  Routine GiveVerdict(DialogueChoiceButton* chosen);

  Widgets ui;
  DialogueInfo* dialogueInfo = nullptr;
  int curDialogueLineIndex = 0;
  RoutineHandle lineRoutine;
};

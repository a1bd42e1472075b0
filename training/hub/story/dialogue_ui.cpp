/*
 * Runs a dialogue as a chain of steps. Play reads the lines and switches the panel on, and
 * OnEnable then starts ShowLine at the first line. ShowLine types the words and ends with the next
 * button or, for a question, with the answers; ChooseAnswer then leads through GiveVerdict to the
 * same button. ShowNextDialogueLine returns to ShowLine until the lines run out and Finish picks
 * the way on. The steps share curDialogueLineIndex, and those that take time are started under one
 * handle, lineRoutine.
 */
#include "training/hub/story/dialogue_ui.h"

#include "data/accounts/account_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/recording/eeg_recorder.h"
#include "engine/core/random.h"
#include "engine/ui/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/text_manager.h"
#include "platform/display/markup.h"
#include "platform/strings.h"
#include "training/hub/story/dialogue_manager.h"
#include "training/hub/tamsel_center_menu.h"
#include "training/session/session_manager.h"

namespace {

using Mood = DialogueInfo::Mood;

constexpr Seconds BEFORE_PANEL = 0.2f, BEFORE_TYPING = 0.4f, BETWEEN_ANSWERS = 0.2f, VERDICT_PAUSE = 0.7f;
// In the introduction the townspeople learn the user's name after this line.
constexpr int LAST_NAMELESS_LINE = 4;
constexpr const char* NO_AVATAR = "accounts/avatar_none";

std::string DialogueText(std::string_view key) {
  return TextManager::instance->GetLocalizedText(key, MessageText::Dialogue);
}

bool IsIntroduction() { return DialogueManager::instance->DialogueInfoIndex == 0; }

// Packing reports back through a callback, and the upload is asked for only there, after a
// success. A failure is logged and shown to the user instead.
void SendRecordings() {
  SessionManager::instance->CreateEEGZipFile([](const Status& packed) {
    if (!packed) {
      Log::Problem("The EEG recordings were not packed: {}", packed.error());
      return PopupManager::instance->Show_OkPopup({.body = "Hub_PackingFailed"});
    }
    AccountManager::instance->UploadEEGZipFiles();
  });
}

}  // namespace

// At most one highlight is on after a call. An empty mark equals none of the three, so it turns
// them all off.
void DialogueChoiceButton::Highlight(std::optional<Mark> mark) {
  ui.yellowHighlight.SetActive(mark == Mark::Chosen);
  ui.greenHighlight.SetActive(mark == Mark::Correct);
  ui.redHighlight.SetActive(mark == Mark::Wrong);
}

void DialogueUI::Play(DialogueInfo& dialogue) {
  // Set before the panel goes active, because ShowLine reads the lines through this pointer. Only
  // the address is kept, so the dialogue must outlive its showing.
  dialogueInfo = &dialogue;
  if (const Status read = dialogue.ReadDialogueLinesFromCsv(); !read) {
    Log::Problem("{}", read.error());
    // Ends the dialogue as if it had been told, so the user still gets on to the city or the menu.
    return Finish();
  }
  node().SetActive(true);
}

void DialogueUI::OnEnable() {
  SessionManager::instance->isDebugPlay = false;
  QHX_Manager::instance->SetReceiveEEG(true);
  Paused = DialogueCompleted = false;
  curDialogueLineIndex = 0;
  ui.userCharacterImg.picture = AccountManager::instance->GetUserAvatar().value_or(NO_AVATAR);
  RestartRoutine(lineRoutine, ShowLine());
}

DynamicWords DialogueUI::Words() const {
  const UserProfile* user = AccountManager::instance->GetUserProfile();
  return {*dialogueInfo, user ? user->GetShownName() : "", user ? user->GetBirthday() : ""};
}

std::string DialogueUI::AnswerText(int answerIndex) const {
  return ReplaceDynamicWords(DialogueText(Line().answerChoicesMessageKeys.at(answerIndex)));
}

void DialogueUI::ShowSpeaker() {
  const int speaker = Line().characterIndex;
  const bool isUser = speaker == DialogueLine::USER;
  const bool knownByName = !IsIntroduction() || curDialogueLineIndex > LAST_NAMELESS_LINE;
  ui.userNameUI.text = (knownByName ? Words().userName : Localized("Dialogue_You")) + ":";
  ui.characterNameUI.text = isUser ? ui.userNameUI.text : DialogueText(dialogueInfo->GetCharacterName(speaker)) + ":";
  ui.userCharacterImg.node().parent()->SetActive(isUser);
  ui.npcCharacterImg.node().parent()->SetActive(!isUser);
  SetMood(Mood::Neutral);
}

void DialogueUI::SetMood(Mood mood) {
  const int speaker = Line().characterIndex;
  // The user's portrait has no moods; it stays the avatar set in OnEnable.
  if (speaker != DialogueLine::USER) ui.npcCharacterImg.picture = dialogueInfo->GetCharacterSprite(speaker, mood);
}

Routine DialogueUI::ShowLine() {
  ui.normalDialogueObj.SetActive(false);
  ui.specialDialogueObj.SetActive(false);
  ui.normalDialogueText.text = ui.specialDialogueText.text = "";
  ui.nextDialogueLineBtn.SetActive(false);
  for (DialogueChoiceButton* button : ui.dialogueChoiceButtons) button->node().SetActive(false);
  PlaySound("SpeechBubbleSound");
  ShowSpeaker();

  co_await Wait(BEFORE_PANEL);
  const bool asks = Line().IsQuestion();
  (asks ? ui.specialDialogueObj : ui.normalDialogueObj).SetActive(true);
  co_await Wait(BEFORE_TYPING);
  SetMood(Mood::Talking);
  co_await Type(asks ? &ui.specialDialogueText : &ui.normalDialogueText,
                ReplaceDynamicWords(DialogueText(Line().dialogueMessageKey)));
  SetMood(curDialogueLineIndex + 1 == dialogueInfo->GetDialogueLength() ? Mood::Happy : Mood::Neutral);

  if (asks) {
    co_await OfferAnswers();
  } else {
    ui.nextDialogueLineBtn.SetActive(true);
  }
}

// Shows one more character a frame, or all of them once a pointer or key is down. Bold tags are
// taken out for the typing and come back with the full text at the end.
Routine DialogueUI::Type(Label* label, std::string text) {
  label->text = ReplaceAll(ReplaceAll(text, "<b>", ""), "</b>", "");
  // Counted on the parsed text, so that markup left in the label does not count as characters to
  // type.
  const int length = static_cast<int>(CharacterCount(Markup::Parse(label->text).text));
  for (int typed = 0; typed < length;) {
    // While paused the count stands still, so a press made then does not skip the typing.
    if (!Paused) typed = Input::IsPointerDown() || Input::IsAnyKeyHeld() ? length : typed + 1;
    label->visibleCharacters = typed;
    co_await NextFrame();
  }
  label->visibleCharacters.reset();
  label->text = std::move(text);
}

// Answer 0 goes to a button picked at random, and the others take 1, 2 and so on in order: with
// three buttons and the second picked, they get 1, 0, 2. The line needs an answer for each button.
Routine DialogueUI::OfferAnswers() {
  // Stays off until the last button is in, so that no choice cuts this routine short.
  ui.dialogueChoiceButtonsParent.interactable = false;
  const DialogueChoiceButton* right = Random::Shared().Pick(ui.dialogueChoiceButtons);
  int nextWrong = 1;
  for (DialogueChoiceButton* button : ui.dialogueChoiceButtons) {
    co_await Until([this] { return !Paused; });
    button->ResetHighlights();
    button->AssignedAnswerIndex = button == right ? 0 : nextWrong++;
    button->SetText(AnswerText(button->AssignedAnswerIndex));
    button->node().SetActive(true);
    co_await Wait(BETWEEN_ANSWERS);
  }
  ui.dialogueChoiceButtonsParent.interactable = true;
}

void DialogueUI::ChooseAnswer(int buttonIndex) {
  DialogueChoiceButton* chosen = ui.dialogueChoiceButtons.at(buttonIndex);
  // Switched off first, so that a second press cannot replace the answer during the verdict.
  ui.dialogueChoiceButtonsParent.interactable = false;
  chosen->Highlight(DialogueChoiceButton::Mark::Chosen);
  FillTheBlank(chosen->AssignedAnswerIndex);
  RestartRoutine(lineRoutine, GiveVerdict(chosen));
}

void DialogueUI::FillTheBlank(int answerIndex) {
  DynamicWords words = Words();
  words.blank = AnswerText(answerIndex);
  ui.specialDialogueText.text = words.Fill(DialogueText(Line().dialogueMessageKey));
}

Routine DialogueUI::GiveVerdict(DialogueChoiceButton* chosen) {
  co_await Wait(VERDICT_PAUSE);
  const bool right = chosen->AssignedAnswerIndex == 0;
  PlaySound(right ? "Correct" : "Wrong");
  // The line then says what is right, beside the answer marked so, rather than agree with the one marked wrong.
  if (!right) FillTheBlank(0);
  // Marked wrong whatever it is. If it holds answer 0, the loop below reaches it and Highlight
  // swaps the mark for the correct one.
  chosen->Highlight(DialogueChoiceButton::Mark::Wrong);
  for (DialogueChoiceButton* button : ui.dialogueChoiceButtons)
    if (button->AssignedAnswerIndex == 0) button->Highlight(DialogueChoiceButton::Mark::Correct);
  co_await Wait(VERDICT_PAUSE);
  ui.nextDialogueLineBtn.SetActive(true);
}

void DialogueUI::ShowNextDialogueLine() {
  PlaySound("ButtonClick1");
  ui.nextDialogueLineBtn.SetActive(false);
  if (curDialogueLineIndex + 1 == dialogueInfo->GetDialogueLength()) return Finish();
  ++curDialogueLineIndex;
  RestartRoutine(lineRoutine, ShowLine());
}

// The parity of the dialogue's index decides the way on. After an even one the panel stays open
// behind the question of GoToCity, and ReturnToHome closes it if the user declines.
void DialogueUI::Finish() {
  DialogueCompleted = true;
  if (EEGRecorder::instance) EEGRecorder::instance->StopRecording();
  if (DialogueManager::instance->DialogueInfoIndex % 2 == 0) return TamselCenterMenu::instance->GoToCity();
  node().SetActive(false);
  SendRecordings();
  TamselCenterMenu::instance->ShowMenu();
}

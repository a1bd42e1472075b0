/*
 * Shows one character through its stages: focus point, speech bubble, notepad, and the marks for
 * right and wrong matches. Assign only binds the record; RevealItem fills in the picture and
 * texts, types the sentences and opens the notepad. The objects are pooled, so ResetData has to
 * bring back everything that a round changes, above all the picture's size.
 */
#include "games/attention/whos_who/whos_who_item_properties.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/kit/texts.h"
#include "foundation/text/text_manager.h"
#include "platform/display/markup.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace {

constexpr Seconds CHARACTER_WAIT = 0.065f, SPEECH_BUBBLE_STAY_DURATION = 3;
constexpr Seconds NOTEPAD_WAIT = 1, MISSED_WAIT = 0.3f;
constexpr float ANSWER_FONT_SIZE = 30;

// Ends whatever moves the controller's node, and leaves the node at its full size and opacity.
void Rest(TweenController& transition, bool shown) {
  Node& node = transition.node();
  transition.ResetActions();
  Tween::CancelAll(node);
  node.rect.scale = Vec2(1);
  if (auto* group = node.Get<OpacityGroup>()) group->alpha = 1;
  node.SetActive(shown);
}

}  // namespace

void WhosWhoNotepadDescriptionItemProperties::Reset() {
  isAnsweredCorrectly = false;
  ui.bgImage.color = ui.defaultColor;
  ui.bgImage.node().SetActive(false);
  ui.topic.SetActive(true);
  Rest(ui.indicatorTween, false);
}

void WhosWhoNotepadDescriptionItemProperties::showResult() const {
  ui.topic.SetActive(false);
  ui.bgImage.node().SetActive(true);
  kit::SetMark(ui.correctnessIndicator, isAnsweredCorrectly);
  Rest(ui.indicatorTween, true);
  // Reads the result when it runs, after the mark has been shown and hidden again, so the line
  // takes its colour last.
  const auto colour = [this] { ui.bgImage.color = isAnsweredCorrectly ? ui.correctColor : ui.wrongColor; };
  ui.indicatorTween.OnShow(nullptr, 0, [this, colour] { ui.indicatorTween.OnHide(nullptr, 0, colour); });
}

void WhosWhoItemProperties::OnCreate() {
  ui.notePad.node().Get<Image>()->picture = Random::Shared().Pick(ui.notePadStyles);
  // Must be recorded before any reduction, and before ResetData, which restores this size.
  itemOriginalSizeDelta = Picture().rect.size;
  ResetData();
}

// The record is kept by pointer and must outlive its use here. The id, picture and texts stay
// unset until ApplyItemInfo.
void WhosWhoItemProperties::Assign(const WhosWhoItemInfo& info, int descriptionAmount) {
  iteminfo = &info;
  speechBubbleInfoAmountToShow = descriptionAmount;
  ShowLines(descriptionAmount);
}

void WhosWhoItemProperties::ShowLines(int count) const {
  // A count of 2 shows the first two lines and hides the rest; 0 hides them all.
  for (const Line* line : ui.itemDescription) line->node().SetActive(count-- > 0);
}

void WhosWhoItemProperties::ShowFocusPoint() const {
  Rest(ui.focusPoint, true);
  ui.focusPoint.OnShow(nullptr, 0, [] { PlaySound("FocusPopUp"); });
}

void WhosWhoItemProperties::HideFocusPoint() const {
  ui.focusPoint.ResetActions();
  ui.focusPoint.OnHide(nullptr, 0, [this] {
    ui.focusPoint.node().SetActive(false);
    ui.missedtext.node().SetActive(false);
  });
}

Routine WhosWhoItemProperties::ShowMissed() {
  Rest(ui.missedtext, true);
  co_await Wait(MISSED_WAIT, TimeBase::Play);
  ui.missedtext.OnShow();
  // The callback hides the focus point too, so the caller needs no HideFocusPoint after a miss.
  ui.missedtext.OnShow(&ui.focusPoint.node(), 0, [this] {
    ui.missedtext.node().SetActive(false);
    ui.focusPoint.node().SetActive(false);
  });
}

Routine WhosWhoItemProperties::RevealItem() {
  // Comes first because the speech bubble quotes the texts that this writes into the notepad's
  // lines.
  ApplyItemInfo();
  OpenBubble(false);
  if (IsInPlay()) {
    StartAssignSpeechBubbleText();
    co_await AssignSPeechBubbleTextCoroutine;
  } else {
    // Out of play the sentences are skipped, and the notepad follows after a single frame.
    StopAssignSpeechBubbleText();
    co_await NextFrame();
  }
  Rest(ui.speechBubble, false);
  ui.speechBubbleText.text.clear();
  PlaySound("NotePadShow");
  ui.notePad.node().SetActive(true);
  ui.notePad.OnShow();
  co_await Wait(NOTEPAD_WAIT, TimeBase::Play);
}

void WhosWhoItemProperties::startRevealItemCoroutine() {
  if (IsInPlay()) RestartRoutine(RevealItemCoroutine, RevealItem());
}

void WhosWhoItemProperties::StartAssignSpeechBubbleText() {
  if (IsInPlay())
    RestartRoutine(AssignSPeechBubbleTextCoroutine, AssignSPeechBubbleText_IEnum(speechBubbleInfoAmountToShow));
}

void WhosWhoItemProperties::ApplyItemInfo() {
  itemID = iteminfo->itemID;
  ui.itemImage.picture = iteminfo->itemImage;
  Picture().rect.rotation = iteminfo->imageZrotation;
  Picture().SetActive(true);
  ApplyImageAdjustments();
  // Fills every line, including those that ShowLines has hidden, so there must be at least as many
  // lines as descriptions.
  for (size_t i = 0; i < iteminfo->itemDescriptions.size(); ++i)
    ui.itemDescription.at(i)->text.text = WhosWho::DecodeDescription(iteminfo->itemDescriptions[i]);
}

void WhosWhoItemProperties::ApplyImageAdjustments() const {
  // Works on the current size, so it needs a revert between two calls: a width of 200 reduced by
  // 20 gives 180, and a second call would give 160.
  Picture().rect.size -= Vec2(iteminfo->widthReduce, iteminfo->heightReduce);
}

void WhosWhoItemProperties::RevertImageToOriginalScale() const {
  // A zero size means that none has been recorded yet, and the picture is left as it is.
  if (itemOriginalSizeDelta != Vec2()) Picture().rect.size = itemOriginalSizeDelta;
}

void WhosWhoItemProperties::OpenBubble(bool isAnswer) const {
  PlaySound("SpeechBubblePopUp");
  Rest(ui.speechBubble, true);
  ui.answerMark.node().parent()->SetActive(isAnswer);
  // An answer's bubble goes away by itself once shown. A speech bubble stays until RevealItem puts
  // it away.
  ui.speechBubble.OnShow(nullptr, 0, [this, isAnswer] { ui.speechBubble.node().SetActive(!isAnswer); });
}

Routine WhosWhoItemProperties::AssignSPeechBubbleText_IEnum(int sentences) {
  for (int i = 0; i < sentences; ++i) {
    PlaySound("TextShow");
    // Escaped so that nothing in the description is read as markup; only the colour tags around it
    // are. The result replaces the "@" of the sentence.
    const std::string description =
        "<color=#2646CF>" + Markup::Escape(ui.itemDescription.at(i)->text.text) + "</color>";
    co_await Typewriter(ReplaceAll(Localized(ui.speechItemInfos.at(i)), "@", description));
  }
}

Routine WhosWhoItemProperties::Typewriter(std::string text) {
  Label& label = ui.speechBubbleText;
  // Set before the text, so that the whole sentence does not flash up before the typing starts.
  label.visibleCharacters = 0;
  label.text = std::move(text);
  co_await NextFrame();
  const int length = label.CharacterCount();
  Log::Info("Typing {} characters: {}", length, label.text);
  // Forty characters take at least 40 * 0.065 = 2.6 seconds, and the finished sentence then stays
  // for 3 more.
  for (int typed = 1; typed <= length; ++typed) {
    label.visibleCharacters = typed;
    co_await Wait(CHARACTER_WAIT);
    co_await NextFrame();
  }
  co_await Wait(SPEECH_BUBBLE_STAY_DURATION, TimeBase::Play);
}

void WhosWhoItemProperties::SpeechBubbleAnswerBehavior(bool isAnswerCorrect) const {
  ui.speechBubbleText.size = ANSWER_FONT_SIZE;
  // The typewriter leaves its limit behind, which could cut the answer short.
  ui.speechBubbleText.visibleCharacters.reset();
  ui.speechBubbleText.text = Localized(isAnswerCorrect ? "Correct_F" : "Wrong_F");
  kit::SetMark(ui.answerMark, isAnswerCorrect);
  OpenBubble(true);
}

void WhosWhoItemProperties::HideNotePad() const {
  ShowLines(0);
  Rest(ui.notePad, false);
}

// Each of the first `lineCount` lines shows its own isAnsweredCorrectly, so those must be set
// before this call.
void WhosWhoItemProperties::ShowResults(int lineCount) const {
  Rest(ui.notePad, true);
  ShowLines(lineCount);
  for (int i = 0; i < lineCount; ++i) ui.itemDescription.at(i)->showResult();
}

void WhosWhoItemProperties::HideItem() {
  RevertImageToOriginalScale();
  Picture().SetActive(false);
  // The node is switched off only in the callback, so that the notepad can be seen closing. The
  // focus point is put back beforehand, ready for the next time the character appears.
  ui.notePad.OnHide(nullptr, 0, [this] {
    Rest(ui.focusPoint, true);
    ui.focusPoint.OnShow();
    node().SetActive(false);
  });
}

void WhosWhoItemProperties::ResetData() {
  // Both routines stop before anything is cleared, or the typewriter could go on working on an
  // emptied bubble.
  stopRevealItemCoroutine();
  StopAssignSpeechBubbleText();
  itemID = 0;
  isAnsweredCorrectly = false;
  ui.itemImage.picture.clear();
  Picture().SetActive(false);
  // The next character given this object takes its own reduction off the full size.
  RevertImageToOriginalScale();
  ui.speechBubbleText.text.clear();
  for (TweenController* part : {&ui.speechBubble, &ui.notePad, &ui.missedtext}) Rest(*part, false);
  // Unlike the other parts it is left visible, since a character that comes out next begins by
  // waiting for focus.
  Rest(ui.focusPoint, true);
  for (Line* line : ui.itemDescription) {
    line->text.text.clear();
    line->Reset();
  }
}

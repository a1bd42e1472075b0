// One character on the table: its picture, the flower that hides it, its speech bubble and its notepad.
#pragma once

#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/transitions/tween_controller.h"
#include "games/attention/whos_who/whos_who_item_info.h"

// A line of a notepad. Its node is the row that holds the writing.
class WhosWhoNotepadDescriptionItemProperties final : public Component {
 public:
  struct Widgets {
    Label& text;
    Image& bgImage;
    // Tells what the line is about, and gives way to the tick or the cross.
    Node& topic;
    // As `kit::Mark` gives it, and the swell of its disc.
    Label& correctnessIndicator;
    TweenController& indicatorTween;
    Color correctColor, wrongColor, defaultColor;
  };

  explicit WhosWhoNotepadDescriptionItemProperties(const Widgets& widgets) : text(widgets.text), ui(widgets) {}

  void Reset();
  void showResult() const;

  Label& text;
  // Of the last chip that was dropped for this line.
  bool isAnsweredCorrectly = false;

 private:
  Widgets ui;
};

class WhosWhoItemProperties final : public Component {
 public:
  using Line = WhosWhoNotepadDescriptionItemProperties;

  struct Widgets {
    Image& itemImage;
    // What a chip must touch to count as dropped on this character.
    Node& collider;
    // Each of these four is on the node that it moves. The missed mark's "show" is a slow fading away.
    TweenController &focusPoint, &missedtext, &notePad, &speechBubble;
    Label& speechBubbleText;
    // The tick or cross on the bubble of an answer, as `kit::Mark` gives it.
    Label& answerMark;
    std::vector<Line*> itemDescription;
    std::vector<std::string> notePadStyles;
    // The keys of its sentences, in which "@" stands for the description.
    std::vector<std::string> speechItemInfos;
  };

  explicit WhosWhoItemProperties(Widgets widgets) : ui(std::move(widgets)) {}

  // It stays hidden behind its flower until it is revealed.
  void Assign(const WhosWhoItemInfo& info, int descriptionAmount);
  void ShowFocusPoint() const;
  void HideFocusPoint() const;
  // Marks a character that came out because the time was up.
  Routine ShowMissed();
  // It appears, says its sentences and leaves its notepad.
  Routine RevealItem();
  void HideItem();
  void HideNotePad() const;
  // Ticks or crosses the first lines of the notepad.
  void ShowResults(int lineCount) const;
  void SpeechBubbleAnswerBehavior(bool isAnswerCorrect) const;
  void ResetData();

  void ApplyItemInfo();
  void ApplyImageAdjustments() const;
  void RevertImageToOriginalScale() const;

  // The two that start a routine do so only in play.
  void startRevealItemCoroutine();
  void StartAssignSpeechBubbleText();
  void stopRevealItemCoroutine() { RevealItemCoroutine.Stop(); }
  void StopAssignSpeechBubbleText() { AssignSPeechBubbleTextCoroutine.Stop(); }

  // Description rounds count from 1.
  Line& LineOf(int descriptionRound) const { return *ui.itemDescription.at(descriptionRound - 1); }
  Node& Picture() const { return ui.itemImage.node(); }
  const Node& Collider() const { return ui.collider; }

  const WhosWhoItemInfo* iteminfo = nullptr;
  // 0 until it is revealed.
  int itemID = 0;
  // In this description round.
  bool isAnsweredCorrectly = false;

 private:
  void OnCreate() override;

  bool IsInPlay() const { return node().scene().playing; }
  void ShowLines(int count) const;
  // The bubble of an answer closes by itself.
  void OpenBubble(bool isAnswer) const;
  Routine AssignSPeechBubbleText_IEnum(int sentences);
  Routine Typewriter(std::string text);

  Widgets ui;
  int speechBubbleInfoAmountToShow = 0;
  Vec2 itemOriginalSizeDelta{};
  RoutineHandle AssignSPeechBubbleTextCoroutine, RevealItemCoroutine;
};

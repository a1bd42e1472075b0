// Components that keep a text readable in the room it has. All but `FollowChildSize` sit beside the label.
#pragma once

#include "engine/widgets/label.h"
#include "foundation/localized/localized_text_ui.h"

// A long text takes its size from the width of a panel; a short one has the label's own.
class DynamicTextSize final : public Component {
 public:
  explicit DynamicTextSize(Node* panelRect, float panelWidthToFontSizeRatio = 10)
      : panelRect(panelRect), panelWidthToFontSizeRatio(panelWidthToFontSizeRatio) {}

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { textComponent->SetEnabled(true); }
  Routine AdjustFontSize();

  Handle<Node> panelRect;
  float panelWidthToFontSizeRatio;
  Handle<Label> textComponent;
  float defaultFontSize = 0;
  std::string textContent;
  RoutineHandle adjustFontSizeRoutine;
};

// One kind of label serves plain and rich text.
using DynamicTextSizeRich = DynamicTextSize;

// A background that grows with the localised text in it.
class FollowChildSize final : public Component {
 public:
  explicit FollowChildSize(LocalizedTextUI& child) : child(child) {}

  // Takes effect in the next frame, when the text has been laid out.
  void UpdateSize();

  float xExtraSpace = 60, yExtraSpace = 20;
  // Shifts by half its growth, so that its left edge stays.
  bool offsetX = false;
  bool setOrigSizeAsMin = false;

 private:
  void OnCreate() override;
  void Fit();

  LocalizedTextUI& child;
  Vec2 origPos, origSize;
};

// Breaks the line after the first marker, each time the localised text is set.
class AddLineBreakAfter final : public Component {
 public:
  explicit AddLineBreakAfter(std::string addLineBreakAfterText)
      : addLineBreakAfterText(std::move(addLineBreakAfterText)) {}

 private:
  void Start() override;
  void AddLineBreak() const;

  std::string addLineBreakAfterText;
};

// Aligns a long text to the right, so that its end stays in view.
class TextWrapper final : public Component {
 public:
  explicit TextWrapper(size_t charThreshold = 30) : charThreshold(charThreshold) {}

 private:
  void Start() override { firstAlignment = node().Get<Label>()->align; }
  void FixedUpdate() override;

  size_t charThreshold;
  Vec2 firstAlignment;
};

/*
 * Adjusts a label, or the background around it, to the text it holds. `DynamicTextSize` and
 * `TextWrapper` look at the label repeatedly, while `FollowChildSize` and `AddLineBreakAfter` wait
 * for the localised text's update event.
 */
#include "foundation/layout/text_fitting.h"

#include <cmath>

#include "engine/ui/layout.h"
#include "platform/strings.h"

void DynamicTextSize::OnCreate() {
  textComponent = node().Get<Label>();
  defaultFontSize = textComponent->size;
}

void DynamicTextSize::Start() {
  if (!panelRect) Log::Error("Panel RectTransform is not assigned.");
}

void DynamicTextSize::Update() {
  constexpr size_t LONGEST_SHORT_TEXT = 12;
  // Remembering the last text keeps the size from being worked out again on every update.
  if (!panelRect || textComponent->text == textContent) return;
  textContent = textComponent->text;
  if (Utf16Length(textContent) > LONGEST_SHORT_TEXT) return RestartRoutine(adjustFontSizeRoutine, AdjustFontSize());
  textComponent->size = defaultFontSize;
}

Routine DynamicTextSize::AdjustFontSize() {
  // The label is off for the frame in which its size changes. `OnDisable` turns it on again in
  // case the component goes off in between.
  textComponent->SetEnabled(false);
  // A panel 505 wide with a ratio of 10 gives size 50.
  textComponent->size = std::floor(panelRect->Size().x / panelWidthToFontSizeRatio);
  co_await NextFrame();
  textComponent->SetEnabled(true);
}

void FollowChildSize::OnCreate() {
  origPos = node().rect.position;
  origSize = node().rect.size;
  child.e_OnTextUpdated.Add(*this, &FollowChildSize::UpdateSize);
}

void FollowChildSize::UpdateSize() {
  if (node().IsActive()) After(0, [this] { Fit(); });
}

void FollowChildSize::Fit() {
  LayOutNow(node());
  Rect& rect = node().rect;
  rect.size = child.node().Size() + Vec2(xExtraSpace, yExtraSpace);
  if (setOrigSizeAsMin) rect.size = glm::max(rect.size, origSize);
  // Growing from 100 to 160 moves the centre 30 to the right. Counting from `origPos` keeps
  // repeated fits from adding up.
  if (offsetX) rect.position.x = origPos.x + (rect.size.x - origSize.x) / 2;
}

void AddLineBreakAfter::Start() {
  node().Get<LocalizedTextUI>()->e_OnTextUpdated.Add(*this, &AddLineBreakAfter::AddLineBreak);
}

void AddLineBreakAfter::AddLineBreak() const {
  std::string& text = node().Get<Label>()->text;
  const size_t marker = text.find(addLineBreakAfterText);
  if (marker == std::string::npos) return Log::Error("target not found");
  // With the marker "," the text "Stop, rest" breaks after the comma, and the space starts the new
  // line.
  text.insert(marker + addLineBreakAfterText.size(), "\n");
}

void TextWrapper::FixedUpdate() {
  Label& label = *node().Get<Label>();
  // Exactly `charThreshold` characters still count as short, and a text that shrinks gets its
  // first alignment back.
  label.align = CharacterCount(label.text) > charThreshold ? anchor::RIGHT : firstAlignment;
}

/*
 * Sizes the two parts of a bar as shares of its height.
 */
#include "devices/attention/attention_bar.h"

#include "engine/core/node.h"

namespace {

void SetPartHeight(Node& part, float height) {
  part.rect.size.y = height;
  part.SetActive(height > 0);
}

}  // namespace

void VudozIderAttentionBarUI::SetHeight(float value) { node().rect.size.y = height = value; }

void VudozIderAttentionBarUI::SetValue(float value) {
  attentionValue = value;
  // With height 100, threshold 0.6 and value 0.8, the lower part is 60, the upper 20 and the
  // offset -40. EMPTY clamps to 0, which hides both parts.
  const float whole = height * std::clamp(value, 0.f, 1.f);
  const float lower = std::min(whole, height * attentionThreshold);
  SetPartHeight(ui.belowThreshold, lower);
  SetPartHeight(ui.aboveThreshold, whole - lower);
  ui.offset.rect.position = {0, lower - height};
  SetLast();
}

void VudozIderAttentionBarUI::SetLast() { node().BringToFront(); }

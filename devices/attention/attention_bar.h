// One bar of the attention strip: a lower part up to the focus threshold, and an upper part for what lies above it.
#pragma once

#include "engine/core/component.h"

class VudozIderAttentionBarUI final : public Component {
 public:
  static constexpr float EMPTY = -1;

  struct Widgets {
    Node& belowThreshold;
    Node& aboveThreshold;
    // Hangs from the bar's top and marks where the lower part ends. The upper part stands on it.
    Node& offset;
  };

  explicit VudozIderAttentionBarUI(Widgets widgets) : ui(widgets) {}

  void SetHeight(float value);
  // Both from 0 to 1. A new value also makes this the strip's last bar.
  void SetThreshold(float value) { attentionThreshold = value; }
  void SetValue(float value);
  float GetValue() const { return attentionValue; }
  void SetLast();

  const Widgets ui;

 private:
  float attentionValue = EMPTY;
  float attentionThreshold = 0;
  float height = 0;
};

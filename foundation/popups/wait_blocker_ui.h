// Covers the screen with a remark while the stores work, and keeps every touch from it.
#pragma once

#include "engine/widgets/label.h"

class WaitBlockerUI final : public Component {
 public:
  static inline Handle<WaitBlockerUI> instance;

  struct Widgets {
    Node& ui;
    Label& remarkText;
    Node& invisibleBlocker;
  };

  explicit WaitBlockerUI(const Widgets& widgets) : widgets(widgets) {}

  void SetActive(bool active) { widgets.ui.SetActive(active); }
  void SetRemark(std::string remarkKey);
  void SetInvisibleBlocker(bool active) { widgets.invisibleBlocker.SetActive(active); }
  bool IsActive() const { return widgets.ui.IsActive(); }

 private:
  void OnCreate() override { instance = this; }

  Widgets widgets;
};

// Covers the screen with a remark while the stores work, and keeps every touch from it.
#pragma once

#include "engine/widgets/groups.h"
#include "engine/widgets/label.h"

class WaitBlockerUI final : public Component {
 public:
  static inline Handle<WaitBlockerUI> instance;

  struct Widgets {
    Node& ui;
    Label& remarkText;
    Node& invisibleBlocker;
    // The other waiting notices, hidden while the blocker's card shows so that no empty frame stands behind it.
    OpacityGroup& coveredWaits;
  };

  explicit WaitBlockerUI(const Widgets& widgets) : widgets(widgets) {}

  void SetActive(bool active) {
    widgets.ui.SetActive(active);
    widgets.coveredWaits.alpha = active ? 0 : 1;
  }
  void SetRemark(std::string remarkKey);
  void SetInvisibleBlocker(bool active) { widgets.invisibleBlocker.SetActive(active); }
  bool IsActive() const { return widgets.ui.IsActive(); }

 private:
  void OnCreate() override { instance = this; }

  Widgets widgets;
};

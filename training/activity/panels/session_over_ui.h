// The panel that a game may show between the end of its play and the results.
#pragma once

#include "engine/widgets/label.h"

class SessionOverUI final : public Component {
 public:
  struct Widgets {
    Node &passedUI, &failedUI;
    Label &headerText, &failedRemarkUI, &customRemark;
  };

  explicit SessionOverUI(const Widgets& widgets) : ui(widgets) {}

  // The remark is shown as it is, and only on a failure.
  void SetPassOrFail(bool passed, std::string remark) const;
  // Both are keys.
  void SetCustom(std::string_view header, std::string_view remark) const;

 private:
  Widgets ui;
};

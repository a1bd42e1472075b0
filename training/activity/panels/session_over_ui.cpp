/*
 * Switches one panel between a pass, a failure and a custom message. Each setter sets the
 * visibility of all three parts, so nothing is left over from an earlier call.
 */
#include "training/activity/panels/session_over_ui.h"

#include "foundation/text/text_manager.h"

void SessionOverUI::SetPassOrFail(bool passed, std::string remark) const {
  ui.customRemark.node().SetActive(false);
  ui.headerText.text = Localized(passed ? "Congratulations" : "GoodEffort");
  ui.passedUI.SetActive(passed);
  ui.failedUI.SetActive(!passed);
  // Written on a pass too, where it stays unseen.
  ui.failedRemarkUI.text = std::move(remark);
}

void SessionOverUI::SetCustom(std::string_view header, std::string_view remark) const {
  ui.headerText.text = Localized(header);
  ui.customRemark.text = Localized(remark);
  ui.customRemark.node().SetActive(true);
  ui.passedUI.SetActive(false);
  ui.failedUI.SetActive(false);
}

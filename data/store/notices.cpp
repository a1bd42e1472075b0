/*
 * Passes messages, the loading popup and the wait blocker on to two UI singletons, PopupManager
 * and WaitBlockerUI, and checks before each use that the one it needs exists.
 */
#include "data/store/notices.h"

#include "foundation/popups/popup_manager.h"
#include "foundation/popups/wait_blocker_ui.h"

namespace notices {

void Show(const Message& message) {
  if (PopupManager::instance)
    PopupManager::instance->Show_OkPopup(
        {message.header, message.body, message.okAction, message.width, message.height});
}

void ShowLoading(const std::string& header, const std::string& body) {
  if (PopupManager::instance) PopupManager::instance->Show_LoadingPopup({header, body});
}

void HideLoading() {
  if (PopupManager::instance) PopupManager::instance->Hide_LoadingPopup();
}

void HideAll() {
  if (PopupManager::instance) PopupManager::instance->HidePopUps();
}

void EndWaitWith(const Message& outcome) {
  HideLoading();
  Show(outcome);
}

// Leaves the rest of Message at its defaults: a popup of 580 by 285 with an empty okAction.
void EndWaitOffline() { EndWaitWith({.header = "NoInternet", .body = "CheckInternet"}); }

void ShowBlocker(const std::string& remark) {
  if (!WaitBlockerUI::instance) return;
  WaitBlockerUI::instance->SetActive(true);
  WaitBlockerUI::instance->SetRemark(remark);
}

void HideBlocker() {
  if (WaitBlockerUI::instance) WaitBlockerUI::instance->SetActive(false);
}

// False also when there is no blocker at all. An upload asks this before it shows the blocker, and
// hides it afterwards only if the answer was false.
bool IsBlockerShowing() { return WaitBlockerUI::instance && WaitBlockerUI::instance->IsActive(); }

}  // namespace notices

/*
 * Switches between the hub's pages, and fills the shown one again when the language changes.
 */
#include "training/hub/hub_pages.h"

#include "foundation/kit/theme.h"
#include "foundation/settings/settings_manager.h"
#include "training/session/session_manager.h"

void HubPages::OnCreate() { SettingsManager::instance->e_OnLanguageChanged.Add(*this, &HubPages::RefreshShownPage); }

void HubPages::RefreshShownPage() {
  for (const Page& each : pages) {
    if (!each.page.IsActive()) continue;
    // Switching the page off and on makes it fill itself in with the new language. Hidden pages
    // are left alone, as they do so when next shown.
    each.page.SetActive(false);
    each.page.SetActive(true);
  }
}

void HubPages::AddPage(Node& page, Node* chosenMark) {
  pages.push_back({page, chosenMark});
  // Hides the page just added again, unless it is the first.
  ShowHome();
}

void HubPages::Show(const Node& page) {
  for (const Page& each : pages) {
    each.page.SetActive(&each.page == &page);
    if (each.chosenMark) each.chosenMark->SetActive(&each.page == &page);
  }
}

void HomeUI::Start() { SessionManager::instance->isDebugPlay = false; }

void HomeUI::OnEnable() {
  if (!progressButtons) return;
  progressButtons->interactable = false;
  After(theme::TRANSITION, [this] { progressButtons->interactable = true; });
}

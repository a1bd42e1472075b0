/*
 * Subscribes to language changes if there is a settings manager at start, and sends both triggers
 * through one check.
 */
#include "foundation/localized/localized_element.h"

#include "foundation/settings/settings_manager.h"

void LocalizedElement::Start() {
  if (SettingsManager::instance)
    SettingsManager::instance->e_OnLanguageChanged.Add(*this, &LocalizedElement::RefreshUnlessOff);
}

void LocalizedElement::RefreshUnlessOff() {
  // Tested at the moment of refreshing, since the component may have been switched off after the
  // routine started.
  if (IsEnabled()) Refresh();
}

Routine LocalizedElement::RefreshAtEndOfFrame() {
  co_await EndOfFrame();
  RefreshUnlessOff();
}

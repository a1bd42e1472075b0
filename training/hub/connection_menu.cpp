/*
 * Compares the settings with the state of the two devices in every frame and shows the result, so
 * a toggle or a lost connection takes effect without any event between them. The toggles only
 * write to ApplicationManager; Update reads it back, and ShowDevice does the same work for each
 * device.
 */
#include "training/hub/connection_menu.h"

#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "foundation/kit/buttons.h"
#include "foundation/kit/texts.h"
#include "foundation/localized/localized_text_ui.h"
#include "foundation/startup/application_manager.h"

namespace {

// Tells whether the ride can start, as far as this device goes.
bool ShowDevice(const ConnectionMenu::DeviceWidgets& device, bool inUse, bool connected) {
  const bool demo = ApplicationManager::instance->isDemo;
  // From what the label says, not from the remarks, which a page built while the device is connected starts with.
  Label& offer = kit::LabelOf(device.connectionButton);
  const char* offerKey = inUse && connected ? "Hub_Manage" : "Hub_Connect";
  // This runs every frame, so the key is set only when it differs from the one shown.
  if (const auto* shown = offer.node().Get<LocalizedTextUI>(); !shown || shown->messageKey != offerKey)
    kit::SetKey(offer, offerKey);
  device.connectionOKRemark.SetActive(inUse && connected);
  device.notConnectedRemark.SetActive(inUse && !connected);
  device.connectionButton.node().SetActive(inUse || demo);
  device.connectionButton.interactable = inUse;
  device.crossSlash.SetActive(demo && !inUse);
  // A device that is not in use never holds up the ride.
  return !inUse || connected;
}

}  // namespace

void ConnectionMenu::Start() {
  const ApplicationManager& app = *ApplicationManager::instance;
  // Set without notifying, since the value comes from the very setting that the toggle's handler
  // would write.
  if (ui.vudozIder.useToggle) ui.vudozIder.useToggle->SetOnWithoutNotify(app.useVudozIder);
  if (ui.magene.useToggle) ui.magene.useToggle->SetOnWithoutNotify(app.controlBikeViaSensor);
}

void ConnectionMenu::OnVudozIderToggleChanged(bool isOn) { ApplicationManager::instance->useVudozIder = isOn; }

void ConnectionMenu::OnCadenceSensorToggleChanged(bool isOn) {
  ApplicationManager::instance->controlBikeViaSensor = isOn;
}

void ConnectionMenu::Update() {
  const ApplicationManager& app = *ApplicationManager::instance;
  // Outside the demo the headband is in use whatever the setting says; the sensor follows its
  // setting in both.
  const bool bandReady =
      ShowDevice(ui.vudozIder, app.useVudozIder || !app.isDemo, QHX_Manager::instance->IsConnected());
  const bool sensorReady = ShowDevice(ui.magene, app.controlBikeViaSensor, MGS_Manager::instance->IsConnected());
  ui.proceedToCityButton.SetActive(bandReady && sensorReady);
  ui.waitingHint.SetActive(!bandReady || !sensorReady);
  if (ui.bypassButton) ui.bypassButton->interactable = bandReady;
}

/*
 * Keeps the headband's manager in step with Bluetooth itself, and acts for the sensor's manager
 * too. Turning off marks what both managers hold as outdated and raises the event that brings up
 * the prompt. Its OK, or Bluetooth coming back, then reports the marked links as broken.
 */
#include "devices/connection/vudozider_connection_manager.h"

#include "data/accounts/login_manager.h"
#include "devices/connection/magene_connection_manager.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/startup/application_manager.h"

namespace {

constexpr const char* BLUETOOTH_OFF_KEY = "BluetoothTurnedOff";

}  // namespace

void VudozIderConnectionManager::OnCreate() {
  if (instance) return SetEnabled(false);
  instance = this;
}

void VudozIderConnectionManager::Start() {
  ConnectionManager::Start();
  QHX_Manager::instance->bluetoothTurnedOffCallback.Add(*this, &VudozIderConnectionManager::BluetoothTurnedOff);
  QHX_Manager::instance->bluetoothTurnedOnCallback.Add(*this, &VudozIderConnectionManager::BluetoothTurnedOn);
  e_OnBluetoothOff.Add(*this, &VudozIderConnectionManager::ShowBluetoothTurnedOffPrompt);
  // Without a sign-in service the flag stays false, and only the demo shows the prompt.
  if (LoginManager::instance)
    LoginManager::instance->e_OnLoginSuccessful.Add(*this, [this] { enableShowingNoBluetoothPopup = true; });
}

ConnectionManager& VudozIderConnectionManager::Twin() const { return *MageneConnectionManager::instance; }

void VudozIderConnectionManager::BluetoothTurnedOff() {
  Log::Info("Bluetooth was turned off");
  isCurrentlyConnecting = false;
  // Set on both managers before the event, since EndDeadLinks passes over a link without this
  // mark.
  predatesBluetoothOff = Twin().predatesBluetoothOff = true;
  e_OnBluetoothOff.Raise();
}

// The message is no longer true, and every link from before is gone, whether or not the plug-in said so.
void VudozIderConnectionManager::BluetoothTurnedOn() {
  Log::Info("Bluetooth was turned on");
  // The popup is withdrawn by its body key, so this has to be the key that
  // ShowBluetoothTurnedOffPrompt passes.
  if (PopupManager::instance) PopupManager::instance->Withdraw_OkPopup(BLUETOOTH_OFF_KEY);
  EndDeadLinks();
}

void VudozIderConnectionManager::ShowBluetoothTurnedOffPrompt() {
  const bool isDemo = ApplicationManager::instance && ApplicationManager::instance->isDemo;
  if (!isDemo && !enableShowingNoBluetoothPopup) return;
  MGS_Manager::instance->mageneData.Cadence = 0;
  PopupManager::instance->Show_OkPopup2({.body = BLUETOOTH_OFF_KEY, .okAction = Guarded([this] { EndDeadLinks(); })});
}

// The plug-in need not report the links that went down with Bluetooth. One that was made since is left alone.
void VudozIderConnectionManager::EndDeadLinks() {
  for (ConnectionManager* manager : std::array<ConnectionManager*, 2>{this, &Twin()}) {
    // An attempt under way counts as a link, though there may be no connected address yet.
    const bool hasLink = !manager->GetConnectedAddress().empty() || manager->isCurrentlyConnecting;
    if (hasLink && manager->predatesBluetoothOff) manager->device.OnLinkBroken();
  }
}

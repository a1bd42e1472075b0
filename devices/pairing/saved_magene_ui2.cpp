/*
 * Shows the connected sensor as a single card, or the empty state, and switches between the two as
 * a whole. The state is read when the screen is enabled and again when a connection breaks. A new
 * connection needs no event here, because the search replaces this screen and coming back enables
 * it again.
 */
#include "devices/pairing/saved_magene_ui2.h"

#include "devices/bridge/qhx_ble.h"
#include "devices/connection/connection_manager.h"
#include "foundation/popups/popup_manager.h"

void SavedMageneUI2::OnEnable() {
  DisplayConnectedMagene();
  connections.e_OnConnectBroken.Add(*this, &SavedMageneUI2::DisplayConnectedMagene);
}

void SavedMageneUI2::OnDisable() { connections.e_OnConnectBroken.Remove(*this); }

void SavedMageneUI2::DisplayConnectedMagene() { ShowConnected(connections.device.IsConnected()); }

void SavedMageneUI2::ShowConnected(bool connected) {
  cards.Clear();
  ui.connectedDeviceParent.SetActive(connected);
  ui.disconnectButton.SetActive(connected);
  ui.noDeviceUI.SetActive(!connected);
  if (connected) AddConnectedMageneCard(connections.GetConnectedAddress());
}

void SavedMageneUI2::AddConnectedMageneCard(const std::string& address) {
  DeviceCardUI& card = cards.Add();
  const auto recent = connections.GetSavedConnections().GetRecentlyConnectedDevice();
  // The saved record is used only if it belongs to this address; otherwise the card gets the
  // address alone, not another sensor's details.
  card.UpdateInformation(recent && recent->address == address ? *recent : DeviceProperty{address}, true);
  card.SetConnectionStatus(DeviceCardUI::ConnectionStatus::CONNECTED);
  QHX_BLE::instance->getMCUID(address);
}

void SavedMageneUI2::AddNewDevice() {
  // Scanning is tried before anything is hidden, so a failure leaves this screen in place under
  // the popup.
  if (!connections.TryStartScanning()) return PopupManager::instance->Show_OkPopup({.body = "Popup_DeviceCheck"});
  node().SetActive(false);
  ui.scanMageneScreen.SetActive(true);
}

void SavedMageneUI2::DisconnectMGS() {
  // The screen changes before the device is told, so it does not depend on an event to look
  // disconnected.
  ShowConnected(false);
  connections.device.Disconnect();
}

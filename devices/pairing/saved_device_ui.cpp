/*
 * Keeps the home screen's card list in step with the connection manager and starts connection
 * attempts and searches from it. OnEnable subscribes to the manager's events and OnDisable takes
 * the subscriptions back. A tapped card leads to Connect, which raises the input blocker when an
 * attempt starts; success, a broken link and failure all pass through EndAttempt, which lowers it
 * and has the list rebuilt at the end of the frame. Between rebuilds, Update polls the manager for
 * the card's status.
 */
#include "devices/pairing/saved_device_ui.h"

#include "devices/bridge/qhx_ble.h"
#include "devices/connection/connection_manager.h"
#include "devices/connection/force_ask_permission.h"
#include "devices/guide/video_player_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/signal_check/signal_quality_check.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/popups/popup_manager.h"
#include "platform/strings.h"

void SavedDeviceUI::OnEnable() {
  StartListUpdate();
  PopulateSavedDevices();
  connections.LockScanningToEnabled = true;
  // A failed start is ignored here, so the screen opens all the same; AddNewDevice tries again and
  // tells the user if that fails too.
  connections.TryStartScanning();
  connections.e_OnConnectSuccessful.Add(*this, &SavedDeviceUI::OnConnectSuccessful);
  connections.e_OnConnectBroken.Add(*this, &SavedDeviceUI::EndAttempt);
  connections.e_OnConnectFailed.Add(*this, &SavedDeviceUI::OnConnectFailed);
  connections.e_OnForgetDevice.Add(*this, &SavedDeviceUI::RemoveCardViaAddress);
}

void SavedDeviceUI::OnDisable() {
  StopListUpdate();
  ui.inputBlocker.SetActive(false);
  connections.LockScanningToEnabled = false;
  // These three events carry no argument and share one type; e_OnForgetDevice passes an address,
  // so it has to be removed on its own.
  for (Event<>* event :
       {&connections.e_OnConnectSuccessful, &connections.e_OnConnectBroken, &connections.e_OnConnectFailed})
    event->Remove(*this);
  connections.e_OnForgetDevice.Remove(*this);
}

void SavedDeviceUI::Update() {
  if (refreshing) RefreshCards();
}

// Builds at most one card, from the saved record. With no recent device the list stays empty and
// noDeviceUI is shown in its place. The closing refresh gives a new card its status at once, even
// if Update is not polling.
void SavedDeviceUI::PopulateSavedDevices() {
  cards.Clear();
  const auto recent = connections.GetSavedConnections().GetRecentlyConnectedDevice();
  ui.noDeviceUI.SetActive(!recent);
  if (recent) AddSavedCard(*recent);
  RefreshCards();
}

void SavedDeviceUI::AddSavedCard(const DeviceProperty& saved) {
  DeviceCardUI& card = cards.Add();
  card.UpdateInformation(saved, connections.IsRecentlyConnectedDevice(saved.address));
  // The address is copied into the action because `saved` refers to a local of
  // PopulateSavedDevices, which is gone by the time the card is tapped.
  card.CardClickAction = [this, address = saved.address] { Connect(address); };
}

void SavedDeviceUI::RefreshCards() {
  using enum DeviceCardUI::ConnectionStatus;
  for (DeviceCardUI* card : cards.Cards()) {
    const std::string& address = card->GetAddress();
    // The first match wins, so a device that is both connected and detected shows as CONNECTED.
    // One that matches none of the three is INACTIVE.
    card->SetConnectionStatus(connections.IsAddressConnected(address)    ? CONNECTED
                              : connections.IsAddressConnecting(address) ? CONNECTING
                              : connections.IsAddressDetected(address)   ? NOTCONNECTED
                                                                         : INACTIVE);
  }
}

void SavedDeviceUI::Connect(const std::string& address) {
  if (!QHX_Manager::instance->IsBluetoothEnabled())
    return PopupManager::instance->Show_OkPopup({.body = "Popup_DeviceCheck"});
  const ConnectAttemptResult result = connections.TryConnect(address, connections.kind.deviceType);
  // A refusal's popup covers the screen by itself, and another message may take its place before it is answered.
  ui.inputBlocker.SetActive(result == ConnectAttemptResult::SUCCESS);
  ShowCorrespondingPopup(result);
  PlaySound("pophigh2");
}

void SavedDeviceUI::ShowCorrespondingPopup(ConnectAttemptResult result) {
  if (result != ConnectAttemptResult::SUCCESS)
    PopupManager::instance->Show_OkPopup({.body = connections.kind.RefusalKey(result), .height = popupHeight});
}

void SavedDeviceUI::AddNewDevice() {
  if (!ForceAskPermission::instance->PermissionCheck()) return;
  // The state is checked before scanning is tried: CONNECTED asks the user to disconnect first,
  // and any other state but IDLE counts as an attempt still running.
  const int state = connections.GetConnectionState();
  if (state == DeviceManager::CONNECTED) return ShowCorrespondingPopup(ConnectAttemptResult::DISCONNECTFIRST);
  if (state != DeviceManager::IDLE) return ShowCorrespondingPopup(ConnectAttemptResult::CURRENTLYCONNECTING);
  if (!connections.TryStartScanning()) return PopupManager::instance->Show_OkPopup({.body = "Popup_DeviceCheck"});
  // Reached only when the checks above have passed, so an early return leaves this setting as it
  // was.
  connections.AutoConnectEnabled = false;
  OpenSearch();
}

void SavedDeviceUI::EndAttempt() {
  ui.inputBlocker.SetActive(false);
  RestartRoutine(rebuilding, RebuildSoon());
}

// The manager changes its record only after it has raised its events.
Routine SavedDeviceUI::RebuildSoon() {
  co_await EndOfFrame();
  PopulateSavedDevices();
}

void SavedDeviceUI::OnConnectFailed() {
  EndAttempt();
  PopupManager::instance->Show_OkPopup({.body = "Popup_ConnectionLongTryAgain"});
}

// Takes the card away at once, without waiting for the rebuild.
void SavedDeviceUI::RemoveCardViaAddress(const std::string& address) {
  Log::Info("ON FORGET");
  for (DeviceCardUI* card : cards.Cards()) {
    if (card->GetAddress() != address) continue;
    Log::Info("ON FORGET REMOVE");
    DeviceCardList::Remove(*card);
  }
  // Needed even when no card matched: the rebuild reads the record again and decides whether
  // noDeviceUI is shown.
  RestartRoutine(rebuilding, RebuildSoon());
}

void SavedVudozIderUI::OnEnable() {
  kbHelpGuide.ButtonPressVudoziderGuide2();
  SavedDeviceUI::OnEnable();
}

// Static, so that the search screen's proceed button can call it without this screen. It does
// nothing while there is no SignalQualityCheck.
void SavedVudozIderUI::TryOpenContactCheck() {
  if (SignalQualityCheck::instance && Contains(QHX_Manager::instance->GetConnectedKBVersion(), "2"))
    SignalQualityCheck::instance->ToggleSensorContactCheckPanel(true);
}

void SavedVudozIderUI::OnConnectSuccessful() {
  SavedDeviceUI::OnConnectSuccessful();
  // The search opens over this screen, which goes on receiving events beneath it. While the search
  // is up, the check is left to its proceed button, or it would open over the connection status.
  if (!ui.scanScreen.IsActiveSelf()) TryOpenContactCheck();
}

void SavedVudozIderUI::OpenSearch() {
  // A version text without a "5", such as "4.2", ends in the popup and the search stays closed.
  if (!Contains(QHX_BLE::instance->getBluetoothVersion(), "5"))
    return PopupManager::instance->Show_OkPopup({.body = "BluetoothCompatibilityDesc"});
  SavedDeviceUI::OpenSearch();
}

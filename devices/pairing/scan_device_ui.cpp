/*
 * Takes the search screen through its stages: searching, result, connecting, and connected or
 * failed. Enabling it resets the widgets and starts the Search routine, which waits out the scan
 * and then lists the devices once. A tapped card goes to the connection manager, whose events move
 * the screen on from there. Leaving goes through GoBackToHomeScreen, and the subclasses adjust the
 * result, the success and the follow-up to a refusal.
 */
#include "devices/pairing/scan_device_ui.h"

#include "devices/connection/vudozider_connection_manager.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/kit/texts.h"
#include "foundation/popups/popup_manager.h"

namespace {

constexpr float BROKEN_POPUP_HEIGHT = 350;

}  // namespace

void ScanDeviceUI::OnEnable() {
  // Clears what the last visit left, such as the connection status, before Search sets its own
  // stage.
  ResetScreens();
  PopulateScannedDevices();
  connections.e_OnTryConnectProceed.Add(*this, &ScanDeviceUI::ShowConnectionStatusScreen);
  connections.e_OnConnectSuccessful.Add(*this, &ScanDeviceUI::OnConnectSuccessful);
  connections.e_OnConnectBroken.Add(*this, &ScanDeviceUI::OnBroken);
  connections.e_OnConnectFailed.Add(*this, &ScanDeviceUI::OnConnectFailed);
  // This event comes from the headband's manager even when the screen searches for the sensor.
  VudozIderConnectionManager::instance->e_OnBluetoothOff.Add(*this, &ScanDeviceUI::GoBackToHomeScreen);
}

void ScanDeviceUI::OnDisable() {
  for (Event<>* event :
       {&connections.e_OnTryConnectProceed, &connections.e_OnConnectSuccessful, &connections.e_OnConnectBroken,
        &connections.e_OnConnectFailed, &VudozIderConnectionManager::instance->e_OnBluetoothOff})
    event->Remove(*this);
}

void ScanDeviceUI::ResetScreens() {
  ui.connectionStatusScreen.SetActive(false);
  ui.inputBlocker.SetActive(false);
  ui.backButton.SetActive(true);
  ui.searchStatusScreen.SetActive(true);
  SetDevicesPanelVisibility(true);
}

// The results are read once, after 4 seconds. A device detected later is not listed until the next
// search. Restarting the routine hides the panel and clears the old cards first, so no stale card
// can be tapped during the wait.
Routine ScanDeviceUI::Search() {
  SetDevicesPanelVisibility(false);
  SetSearchStatus(true, SearchStatus::Searching);
  connections.device.SetScanning(true);
  cards.Clear();
  co_await Wait(SCAN_DURATION);

  const auto found = connections.GetScannedExceptRecentlyConnected();
  for (const StringPair& device : found) {
    DeviceCardUI& card = cards.Add();
    card.UpdateInformation(device.a);
    // The action keeps the card itself, not just its address, since Connect also needs its name
    // label and may remove it from the list.
    card.CardClickAction = [this, &card] { Connect(card); };
  }
  ShowResult(found.size());
}

// With 0 devices the panel is hidden and the status screen shows NothingFound; with 3 the panel
// appears and the status screen goes. Either way the back button returns, as the search is over.
void ScanDeviceUI::ShowResult(size_t devicesFound) {
  SetDevicesPanelVisibility(devicesFound > 0);
  SetSearchStatus(devicesFound == 0, devicesFound == 0 ? SearchStatus::NothingFound : SearchStatus::Found);
}

// The panel is made transparent rather than inactive, so its input has to be switched off too, or
// unseen cards would still take taps.
void ScanDeviceUI::SetDevicesPanelVisibility(bool visible) {
  ui.foundDevicesPanel.alpha = visible ? 1 : 0;
  ui.foundDevicesPanel.interactable = ui.foundDevicesPanel.blocksPointer = visible;
}

void ScanDeviceUI::SetSearchStatus(bool visible, SearchStatus status) {
  ui.searchStatusScreen.SetActive(visible);
  ui.searchingUI.SetActive(status == SearchStatus::Searching);
  ui.backButton.SetActive(status != SearchStatus::Searching);
  ui.noDeviceUI.SetActive(status == SearchStatus::NothingFound);
}

void ScanDeviceUI::Connect(DeviceCardUI& card) {
  // Filled in before the attempt, because ShowConnectionStatusScreen shows this label without
  // setting it.
  ui.connectedDeviceUI.text = card.ui.deviceNameUI.text;
  const ConnectAttemptResult result = connections.TryConnect(card.GetAddress(), connections.kind.deviceType);
  // Only an attempt of this device ends in an event that takes the blocker away again.
  ui.inputBlocker.SetActive(connections.isCurrentlyConnecting);
  ShowCorrespondingPopup(result);
  // The card goes at once; the new search waits until the popup is closed, in FollowUp.
  if (result == ConnectAttemptResult::INACTIVE) DeviceCardList::Remove(card);
  PlaySound("pophigh2");
}

void ScanDeviceUI::ShowCorrespondingPopup(ConnectAttemptResult result) {
  if (result == ConnectAttemptResult::SUCCESS) return;
  PopupManager::instance->Show_OkPopup(
      {.body = connections.kind.RefusalKey(result), .okAction = Guarded([this, result] {
                                                      // The popup can outlast this screen, and a late
                                                      // answer must not start a search or reopen the home
                                                      // screen from a hidden one.
                                                      if (IsActiveAndEnabled()) FollowUp(result);
                                                    })});
}

// Other refusals need no step here and leave the list as it is for another choice.
void ScanDeviceUI::FollowUp(ConnectAttemptResult refusal) {
  if (refusal == ConnectAttemptResult::DISCONNECTFIRST) GoBackToHomeScreen();
  if (refusal == ConnectAttemptResult::INACTIVE) PopulateScannedDevices();
}

void ScanDeviceUI::ShowConnectionStatusScreen() {
  // Without this, a search still waiting would wake up and bring the list and the back button back
  // over the connection status.
  StopPopulateScannedDevices();
  ui.connectionStatusScreen.SetActive(true);
  ui.connectingFeedbackUI.SetActive(true);
  for (Node* hidden : {&ui.connectedFeedbackUI, &ui.searchStatusScreen, &ui.backButton}) hidden->SetActive(false);
  SetDevicesPanelVisibility(false);
}

// The back button stays hidden; the way on is the proceed button, which appears with
// connectedFeedbackUI.
void ScanDeviceUI::OnConnectSuccessful() {
  ui.connectedFeedbackUI.SetActive(true);
  ui.connectingFeedbackUI.SetActive(false);
  ui.inputBlocker.SetActive(false);
}

void ScanDeviceUI::OnConnectFailed() {
  // Another message may take the popup's place, so the way back does not hang on its button alone.
  ui.inputBlocker.SetActive(false);
  ui.backButton.SetActive(true);
  PopupManager::instance->Show_OkPopup(
      {.body = "Popup_ConnectionLongTryAgain", .okAction = Guarded([this] { GoBackToHomeScreen(); })});
}

void ScanDeviceUI::OnBroken() {
  PopupManager::instance->Show_OkPopup(
      {.body = connections.kind.RefusalKey(ConnectAttemptResult::INACTIVE), .height = BROKEN_POPUP_HEIGHT});
  // Leaves at once instead of waiting for the popup's button, as OnConnectFailed does.
  GoBackToHomeScreen();
}

void ScanDeviceUI::GoBackToHomeScreen() {
  ui.inputBlocker.SetActive(false);
  // This changes nothing for a home screen that stayed active beneath the search, but brings back
  // SavedMageneUI2, which hides itself when the search opens.
  ui.homeScreen.SetActive(true);
  node().SetActive(false);
}

void ScanVudozIderUI::ShowResult(size_t devicesFound) {
  ScanDeviceUI::ShowResult(devicesFound);
  // A single headband needs no telling apart, so the QR button and its prompt appear from two
  // devices on.
  useQRScanningBtn.SetActive(devicesFound > 1);
  kit::SetKey(vudoziderFoundPrompt, devicesFound > 1 ? "MultipleKBDetectedQR" : "SelectKB");
}

void ScanVudozIderUI::OnConnectSuccessful() {
  ScanDeviceUI::OnConnectSuccessful();
  // Replaces the text taken from the tapped card, which is missing or out of date when the
  // connection was not started from a card.
  ui.connectedDeviceUI.text = "KB " + ShortHeadbandName(connections.GetConnectedAddress());
}

void ScanVudozIderUI::FollowUp(ConnectAttemptResult refusal) {
  // A headband that is already connected leaves nothing to search for; the base class would stay
  // on the list.
  if (refusal == ConnectAttemptResult::ALREADYCONNECTED) return GoBackToHomeScreen();
  ScanDeviceUI::FollowUp(refusal);
}

// The search screen: scans for a few seconds, lists what it found but for the device that is already saved, and
// connects the one that is tapped.
#pragma once

#include "devices/connection/device_kind.h"
#include "devices/pairing/device_card_ui.h"

class OpacityGroup;

class ScanDeviceUI : public Component {
 public:
  static constexpr Seconds SCAN_DURATION = 4;

  enum class SearchStatus { Searching, NothingFound, Found };

  struct Widgets {
    Node& scannedDeviceListParent;
    OpacityGroup& foundDevicesPanel;
    Node& inputBlocker;
    Node& backButton;
    Node &searchStatusScreen, &searchingUI, &noDeviceUI;
    Node &connectionStatusScreen, &connectingFeedbackUI, &connectedFeedbackUI;
    Label& connectedDeviceUI;
    // Where the way back leads.
    Node& homeScreen;
  };

  void ResetScreens();
  void PopulateScannedDevices() { RestartRoutine(search, Search()); }
  void StopPopulateScannedDevices() { search.Stop(); }
  void SetDevicesPanelVisibility(bool visible);
  void SetSearchStatus(bool visible, SearchStatus status);
  Node& GetParent() const { return ui.scannedDeviceListParent; }
  void ShowCorrespondingPopup(ConnectAttemptResult result);
  void GoBackToHomeScreen();

  const Widgets ui;

 protected:
  ScanDeviceUI(ConnectionManager& connections, const Widgets& widgets, PoolType cardPool)
      : ui(widgets), connections(connections), cards(widgets.scannedDeviceListParent, cardPool) {}

  virtual void ShowResult(size_t devicesFound);
  virtual void OnConnectSuccessful();
  // Once the refusal's popup is closed.
  virtual void FollowUp(ConnectAttemptResult refusal);

  ConnectionManager& connections;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine Search();
  void Connect(DeviceCardUI& card);
  void ShowConnectionStatusScreen();
  void OnConnectFailed();
  void OnBroken();

  DeviceCardList cards;
  RoutineHandle search;
};

// Among several headbands, it offers to pick one's own by its QR code.
class ScanVudozIderUI final : public ScanDeviceUI {
 public:
  ScanVudozIderUI(ConnectionManager& connections, const Widgets& widgets, Node& useQRScanningBtn,
                  Label& vudoziderFoundPrompt)
      : ScanDeviceUI(connections, widgets, PoolType::ScannedVudozIder),
        useQRScanningBtn(useQRScanningBtn),
        vudoziderFoundPrompt(vudoziderFoundPrompt) {}

 private:
  void ShowResult(size_t devicesFound) override;
  void OnConnectSuccessful() override;
  void FollowUp(ConnectAttemptResult refusal) override;

  Node& useQRScanningBtn;
  Label& vudoziderFoundPrompt;
};

class ScanMageneUI final : public ScanDeviceUI {
 public:
  ScanMageneUI(ConnectionManager& connections, const Widgets& widgets)
      : ScanDeviceUI(connections, widgets, PoolType::ScannedMagene) {}
};

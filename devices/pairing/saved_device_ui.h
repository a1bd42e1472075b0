// A device's home screen: the device that was connected last, as a card that follows its status and connects it when
// tapped, and the way to search for another. While it is shown the scan keeps running.
#pragma once

#include "devices/connection/device_kind.h"
#include "devices/pairing/device_card_ui.h"

class VideoPlayerManager;

class SavedDeviceUI : public Component {
 public:
  struct Widgets {
    Node& savedDeviceListParent;
    Node& noDeviceUI;
    Node& inputBlocker;
    // Opens over this screen.
    Node& scanScreen;
  };

  void PopulateSavedDevices();
  void StartListUpdate() { refreshing = true; }
  void StopListUpdate() { refreshing = false; }
  void AddNewDevice();
  void ShowCorrespondingPopup(ConnectAttemptResult result);

  const Widgets ui;

 protected:
  SavedDeviceUI(ConnectionManager& connections, const Widgets& widgets, PoolType cardPool, float popupHeight)
      : ui(widgets),
        connections(connections),
        cards(widgets.savedDeviceListParent, cardPool),
        popupHeight(popupHeight) {}

  void OnEnable() override;
  virtual void OnConnectSuccessful() { EndAttempt(); }
  virtual void OpenSearch() { ui.scanScreen.SetActive(true); }

 private:
  void OnDisable() override;
  void Update() override;

  void AddSavedCard(const DeviceProperty& saved);
  void RefreshCards();
  void Connect(const std::string& address);
  void EndAttempt();
  Routine RebuildSoon();
  void OnConnectFailed();
  void RemoveCardViaAddress(const std::string& address);

  ConnectionManager& connections;
  DeviceCardList cards;
  const float popupHeight;
  bool refreshing = false;
  RoutineHandle rebuilding;
};

// It also plays the guide, and opens the contact check for a band that has one.
class SavedVudozIderUI final : public SavedDeviceUI {
 public:
  SavedVudozIderUI(ConnectionManager& connections, const Widgets& widgets, VideoPlayerManager& kbHelpGuide)
      : SavedDeviceUI(connections, widgets, PoolType::SavedVudozIder, POPUP_HEIGHT), kbHelpGuide(kbHelpGuide) {}

  // For the connected band, if it is of the second generation.
  static void TryOpenContactCheck();

 private:
  static constexpr float POPUP_HEIGHT = 350;

  void OnEnable() override;
  void OnConnectSuccessful() override;
  void OpenSearch() override;

  VideoPlayerManager& kbHelpGuide;
};

class SavedMageneUI final : public SavedDeviceUI {
 public:
  SavedMageneUI(ConnectionManager& connections, const Widgets& widgets)
      : SavedDeviceUI(connections, widgets, PoolType::SavedMagene, POPUP_HEIGHT) {}

 private:
  static constexpr float POPUP_HEIGHT = 365;
};

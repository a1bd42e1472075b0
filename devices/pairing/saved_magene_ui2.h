// The simpler of the sensor's two home screens: only the sensor that is connected now, and buttons to disconnect it and
// to search.
#pragma once

#include "devices/pairing/device_card_ui.h"

class SavedMageneUI2 final : public Component {
 public:
  struct Widgets {
    Node& connectedDeviceParent;
    Node& disconnectButton;
    Node& noDeviceUI;
    // Takes this screen's place.
    Node& scanMageneScreen;
  };

  SavedMageneUI2(ConnectionManager& connections, const Widgets& widgets)
      : ui(widgets), connections(connections), cards(widgets.connectedDeviceParent, PoolType::SavedMagene) {}

  void DisplayConnectedMagene();
  void AddNewDevice();
  void DisconnectMGS();

  const Widgets ui;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowConnected(bool connected);
  void AddConnectedMageneCard(const std::string& address);

  ConnectionManager& connections;
  DeviceCardList cards;
};

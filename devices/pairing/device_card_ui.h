// One headband or sensor in a list: its name and, on a card with details, when it was saved, its status, its battery
// and the way to forget it.
#pragma once

#include "data/records/device_connections.h"
#include "engine/core/node.h"
#include "foundation/pool/object_pool_handler.h"

class Button;
class ConnectionManager;
class Image;
class Label;

class DeviceCardUI final : public Component {
 public:
  enum class ConnectionStatus { INACTIVE, NOTCONNECTED, CONNECTING, CONNECTED };

  static constexpr float Y_SIZEDELTA_EXPANDED = 285, Y_SIZEDELTA_COMPRESSED = 115;
  static constexpr float Y_DATETIMESAVED_EXPANDED = -6, Y_DATETIMESAVED_COMPRESSED = 0;

  struct Details {
    Node& dateTimeSaved;
    Label &dateSavedUI, &timeSavedUI;
    // An icon of one dot or of several.
    Label& connectionStatusUI;
    Label& connectionStatusText;
    Node& forgetButton;
    Node &expandedDetailsUI, &unexpandedDetailsUI;
    // Only a headband has one.
    Image* batteryFill;
  };

  struct Widgets {
    Button& button;
    Label& deviceNameUI;
    std::optional<Details> details;
  };

  DeviceCardUI(ConnectionManager& connections, const Widgets& widgets) : ui(widgets), connections(connections) {}

  void UpdateInformation(const std::string& deviceAddress);
  void UpdateInformation(const DeviceProperty& saved, bool recentlyConnected);
  // These two do nothing on a card without details.
  void SetConnectionStatus(ConnectionStatus status);
  void ExpandCard(bool expand);
  const std::string& GetAddress() const { return address; }
  void ForgetFromRecordsConfirmPopup();

  const Widgets ui;
  // Set by the list that shows the card.
  Action CardClickAction;

 private:
  void OnCreate() override;

  ConnectionManager& connections;
  std::string address;
};

// How full the battery gauge is drawn: 0 to 1, in quarters.
float BatteryGaugeFill(float percent);

// The cards under one node. They come from a pool and go back to it.
class DeviceCardList {
 public:
  DeviceCardList(Node& area, PoolType pool) : area(area), pool(pool) {}

  DeviceCardUI& Add();
  static void Remove(DeviceCardUI& card) { ObjectPoolHandler::Store(card.node()); }
  void Clear();
  std::vector<DeviceCardUI*> Cards() const { return area.GetAllInChildren<DeviceCardUI>(); }

  Node& area;

 private:
  const PoolType pool;
};

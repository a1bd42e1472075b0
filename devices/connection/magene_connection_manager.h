// The cycling sensor's connection manager.
#pragma once

#include "devices/connection/vudozider_connection_manager.h"

class MageneConnectionManager final : public ConnectionManager {
 public:
  static inline Handle<MageneConnectionManager> instance;

  explicit MageneConnectionManager(DeviceManager& sensor) : ConnectionManager(SENSOR_KIND, sensor) {}

  void DisconnectMGS() { device.Disconnect(); }

 private:
  void OnCreate() override {
    // The first one created stays the instance; a second one only switches itself off.
    if (instance) return SetEnabled(false);
    instance = this;
  }
  std::unique_ptr<DeviceConnections> MakeRecord() const override { return std::make_unique<MageneConnections>(); }
  ConnectionManager& Twin() const override { return *VudozIderConnectionManager::instance; }
  // The scan goes on whenever the headband is not connected, whatever its AutoConnectEnabled says.
  // The headband's own version of this test does ask for that flag.
  bool TwinNeedsScan() const override { return !Twin().device.IsConnected(); }
};

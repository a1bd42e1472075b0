// The device managers on a test engine, with the simulated plug-in behind them.
#pragma once

#include "devices/device_services.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "standins/plugin/simulated_plugin.h"
#include "tests/support/test_engine.h"

// A base of its own, so that the plug-in outlives the engine.
struct PluginHolder {
  standins::SimulatedPlugin plugin;
};

class DeviceRig : public PluginHolder, public TestEngine {
 public:
  // How often a manager has raised each of its link events.
  struct LinkEvents {
    int made = 0, broken = 0, failed = 0;
  };

  // With a speed, the plug-in's thread runs free.
  explicit DeviceRig(std::optional<double> speed = {}) : PluginHolder{standins::SimulatedPlugin({.speed = speed})} {
    beforeFrame = [this] { plugin.AdvanceTo(clock.Monotonic()); };
    AddDeviceManagers(root, &plugin);
    Count(band(), bandEvents);
    Count(sensor(), sensorEvents);
    if (!speed) Step(3);
  }

  static QHX_Manager& band() { return *QHX_Manager::instance; }
  static MGS_Manager& sensor() { return *MGS_Manager::instance; }

  bool Connect(const standins::SimulatedDevice& device) {
    const bool isBand = device.type == ConnectionType::Headband;
    DeviceManager& manager = isBand ? static_cast<DeviceManager&>(band()) : sensor();
    return manager.Connect(device.Address(), isBand ? HEADBAND_DEVICE_TYPE : SENSOR_DEVICE_TYPE) &&
           RunUntil([&] { return manager.connectionState != DeviceManager::CONNECTING; }) && manager.IsConnected();
  }

  // Connects the band and waits for its first second of data.
  bool Stream(const standins::SimulatedDevice& device = standins::HEADBAND) {
    if (!Connect(device)) return false;
    band().SetReceiveEEG(true);
    return RunUntil([] { return band().GetHeartRate() > 0; });
  }

  template <class T, class Value>
  void Steer(T standins::DeviceControls::* control, Value value) {
    plugin.Steer([&](standins::DeviceControls& controls) { controls.*control = value; });
  }

  LinkEvents bandEvents, sensorEvents;

 private:
  void Count(DeviceManager& manager, LinkEvents& events) {
    manager.connectionSuccessfulCallback.Add(listener, [&events] { ++events.made; });
    manager.connectionBrokenCallback.Add(listener, [&events] { ++events.broken; });
    manager.connectionFailedCallback.Add(listener, [&events] { ++events.failed; });
  }
};

// Lets a person steer the simulated rider and devices from the keyboard; the README lists the keys. It also ties the
// simulated plug-in to the simulated tablet's Bluetooth switch.
#pragma once

#include "engine/core/component.h"
#include "standins/android/simulated_android.h"
#include "standins/plugin/simulated_plugin.h"

class SimulatorKeys final : public Component {
 public:
  SimulatorKeys(standins::SimulatedPlugin& plugin, standins::SimulatedAndroid& android)
      : plugin(plugin), android(android) {}

 private:
  void OnCreate() override;
  void Update() override;

  standins::SimulatedPlugin& plugin;
  standins::SimulatedAndroid& android;
};

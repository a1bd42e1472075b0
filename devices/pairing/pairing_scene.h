// The screens on which the two devices are found, connected, checked and forgotten.
#pragma once

#include "engine/core/node.h"

enum class SensorHomeScreen { SavedSensor, ConnectedSensor };

// Each device's home screen. Activate one to open it.
struct PairingScreens {
  Node& headband;
  Node& sensor;
};

// They lie on a layer of their own and cover the window. Their back button, and the Done of the headband's check, hide
// them again, which uncovers the menu that opened them. `root` must stay active.
PairingScreens AddPairingScreens(Node& root, SensorHomeScreen sensorHome = SensorHomeScreen::SavedSensor);

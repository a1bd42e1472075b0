// Getting the headband and the sensor connected, and steering them.
#pragma once

#include "tests/drive/driver.h"

// Connects and remembers both, in any scene and without a tap. It takes about two seconds of the app's time.
void ConnectDevices(Driver& driver);
void ConnectHeadband(Driver& driver);
void ConnectSensor(Driver& driver);

enum class PairBy { Card, QrCode };

// By taps, from the device's home screen until that has closed again. A device that is saved is connected by its card,
// and any other is searched for. The headband also goes through its check.
void PairHeadband(Driver& driver, PairBy way = PairBy::Card);
void PairSensor(Driver& driver);

// The first steps of those: from the home screen to the list of what was found, and a tap on one of its cards.
void SearchForHeadbands(Driver& driver);
void TapCardOf(Driver& driver, const standins::SimulatedDevice& device);

// Puts the pairing screens in the place of the app's scene, behind two buttons named "KB" and "Cad".
void ShowPairingAlone(Driver& driver, bool connectedSensorScreen = false);

// Steer(driver, &standins::DeviceControls::attention, 0.1f). It shows in the next second's readings.
template <class T, class Value>
void Steer(Driver& driver, T standins::DeviceControls::* control, Value value) {
  driver.plugin().Steer([&](standins::DeviceControls& controls) { controls.*control = value; });
}

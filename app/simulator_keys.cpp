/*
 * Turns key presses into changes of the simulated devices. Each frame the dials raise or lower one
 * reading by a step, and single keys switch contact, drop a link, reset the controls or flip
 * Bluetooth. The tablet's switch and the plug-in's are kept equal at creation, on the tablet's own
 * event and on the key.
 */
#include "app/simulator_keys.h"

#include "engine/ui/input.h"

namespace {

using namespace standins;

// A reading that one key raises and another lowers.
template <class T>
struct Dial {
  void Apply(SimulatedPlugin& plugin) const {
    // Gives 1, 0 or -1; both keys in one frame cancel out.
    const int direction = Input::KeyWentDown(up) - Input::KeyWentDown(down);
    if (direction == 0) return;
    plugin.Steer([&](DeviceControls& controls) {
      // A reading that nobody has steered is empty and starts from `usual`. The result stays in
      // range: a cadence of 170 raised by 15 would be 185 and becomes 180.
      controls.*control = std::clamp<T>((controls.*control).value_or(usual) + direction * step, 0, highest);
    });
  }

  Key up, down;
  std::optional<T> DeviceControls::* control;
  T usual, step, highest;
};

constexpr Dial<float> ATTENTION{Key('q'), Key('a'), &DeviceControls::attention, USUAL_ATTENTION, 0.2f, 1};
constexpr Dial<float> CADENCE{Key('w'), Key('s'), &DeviceControls::cadence, USUAL_CADENCE, 15, 180};
constexpr Dial<int> HEART_RATE{Key('e'), Key('d'), &DeviceControls::heartRate, USUAL_HEART_RATE, 15, 220};
constexpr Key CONTACT = Key('t'), RESET = Key('r');
constexpr Key DROP_HEADBAND = Key('h'), DROP_SENSOR = Key('j'), BLUETOOTH = Key('b');

}  // namespace

void SimulatorKeys::OnCreate() {
  // The callback below tells only of later changes, so the present state is copied first.
  plugin.SetBluetooth(android.bluetoothOn);
  android.onBluetoothTurnedOn = Guarded([this] { plugin.SetBluetooth(true); });
}

void SimulatorKeys::Update() {
  ATTENTION.Apply(plugin);
  CADENCE.Apply(plugin);
  HEART_RATE.Apply(plugin);
  // The first contact decides for all, so a mixed state becomes uniform.
  if (Input::KeyWentDown(CONTACT))
    plugin.Steer([](DeviceControls& controls) { controls.contact.fill(!controls.contact[0]); });
  if (Input::KeyWentDown(RESET)) plugin.Steer([](DeviceControls& controls) { controls = {}; });
  if (Input::KeyWentDown(DROP_HEADBAND)) plugin.DropLink(ConnectionType::Headband);
  if (Input::KeyWentDown(DROP_SENSOR)) plugin.DropLink(ConnectionType::Sensor);
  // Flips the plug-in's state and stores it in the tablet's switch on the way, so the two cannot
  // drift apart.
  if (Input::KeyWentDown(BLUETOOTH)) plugin.SetBluetooth(android.bluetoothOn = !plugin.IsBluetoothOn());
}

// The last stop before the city: it shows which devices are connected, and offers the way on only when those that the
// ride needs are. In the demo each device can be switched off.
#pragma once

#include "engine/widgets/button.h"

class ConnectionMenu final : public Component {
 public:
  struct DeviceWidgets {
    // Opens the device's own screen.
    Button& connectionButton;
    Node &connectionOKRemark, &notConnectedRemark;
    // Demo only: whether the device is in use, and the mark of one that is not.
    Toggle* useToggle;
    Node& crossSlash;
  };

  struct Widgets {
    DeviceWidgets vudozIder, magene;
    Node& proceedToCityButton;
    // Takes the place of that button.
    Node& waitingHint;
    // The ride without the sensor, which still needs the headband. The demo has its toggle for that.
    Button* bypassButton;
  };

  explicit ConnectionMenu(const Widgets& widgets) : ui(widgets) {}

  void OnVudozIderToggleChanged(bool isOn);
  void OnCadenceSensorToggleChanged(bool isOn);

 private:
  void Start() override;
  void Update() override;

  Widgets ui;
};

// The switch between riding on the left and on the right.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"

class Image;
class Label;

class PreferredLaneSelector final : public Component {
 public:
  // How the switch looks at one lane.
  struct Lane {
    Vec2 handlePos;
    Color bgColor;
    std::string messageKey;
    // Fades in for this lane, and out for the other.
    Image& gradient;
  };

  struct Widgets {
    // By lane index.
    std::array<Lane, 2> lanes;
    Node& handle;
    Image& bg;
    Label& value;
  };

  explicit PreferredLaneSelector(Widgets widgets) : widgets(std::move(widgets)) {}

  void Toggle();

 private:
  void OnEnable() override;

  Routine UpdateUI();

  Widgets widgets;
  int preferredLaneIndex = 0;
  RoutineHandle animation;
};

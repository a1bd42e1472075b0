// The palette: a colour for each role that screens and games ask for.
#pragma once

#include "engine/core/component.h"

class ColorManager final : public Component {
 public:
  // clang-format off
  enum class ColorEnum {
    Primary, Secondary, Containers, Highlight, Background, Background2, TextPrimary, TextSecondary, Overlay1, Overlay2,
    Connected, Connecting, NotConnected, Inactive, ValidSignal, InvalidSignal, OrvaneSideBar, Dropdown, Positive,
    Negative,
    // Stands for the colour that a `ColorUI` holds itself.
    CustomColor,
  };
  // clang-format on

  static inline Handle<ColorManager> instance;

  // The primary colour for a role that has none of its own.
  static Color GetColor(ColorEnum newColor);

 private:
  void OnCreate() override { instance = this; }
};

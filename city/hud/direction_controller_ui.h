// The rider's two controls. Without the sensor, a finger held on the screen rides the bicycle. At a junction the way
// to the destination is chosen by itself; an explorer, who has no destination, chooses from a menu.
#pragma once

#include <array>

#include "city/plan/road_network.h"
#include "engine/core/node.h"

class Bicycle;
class Button;
class Image;
class OpacityGroup;

class DirectionControllerUI final : public Component {
 public:
  static constexpr Seconds TAPHOLD_DURATION_REQUIREMENT = 0.75f;

  struct Widgets {
    // The first is shown without the sensor and the second with it.
    Node &moveBicycleScreenTapper, &mageneOptionsUI;
    OpacityGroup& directionMenu;
    // By `PathDirection`. Each has an image on its node.
    std::array<Button*, PATH_DIRECTION_COUNT> buttons;
    // Its dial fills under the finger until the bicycle moves off.
    OpacityGroup& tapHoldProgressUI;
    Image& tapHoldDial;
    Color correctColor, wrongColor;
  };

  DirectionControllerUI(Widgets widgets, Bicycle& bicycle) : ui(widgets), bicycle(bicycle) {}

  // For the junction at the end of the bicycle's segment.
  void ChooseDirection();
  void AutoChooseCorrectDirection();
  // The bicycle waits at the junction until a button is pressed.
  void OpenDirectionMenu();
  void SelectDirection(int dirIndex);
  void ButtonInteraction(bool buttonActive);

  bool TapHoldingScreen = false;
  // The menu colours each button by whether it leads to the destination.
  bool showCorrectChoices = false;

 private:
  void OnCreate() override;
  void Update() override;

  void CloseDirectionMenu();
  Routine OfferDirections();
  void FillRing();
  Routine FadeRing();

  Widgets ui;
  Bicycle& bicycle;
  Seconds tapHoldDuration = 0;
  RoutineHandle offering, tapHoldUIFading;
};

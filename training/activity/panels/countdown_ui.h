// Stands between a level's set-up and its play: first a hint that waits for a tap, then the seconds counted down.
#pragma once

#include <array>

#include "engine/widgets/label.h"

class CountdownUI final : public Component {
 public:
  enum PRECOUNTDOWNDISPLAYTYPE { READY, HINT_USE_MOUSE, HINT_USE_12345, HINT_USE_LEFTRIGHTARROW, HINT_USE_KEYBOARD };

  struct Widgets {
    // In the enumeration's order.
    std::vector<Node*> hints;
    Node& preCountdownUI;
    // The label, and the node that shows and hides it.
    Label& countUI;
    Node& countPanel;
  };

  CountdownUI(Widgets widgets, PRECOUNTDOWNDISPLAYTYPE type) : preCountdownDisplayType(type), ui(std::move(widgets)) {}

  // Shows the hint.
  void ResetCountdown(Seconds duration);
  // Stops a countdown that is running, whose action is dropped.
  void StartCountdown(Action actionAfterCountdown);
  // Shows the message in the number's place. With `clickToProceed` it then waits for `Click`.
  void StartCountdown(std::string message, bool playSound, bool clickToProceed, Action actionAfterCountdown);
  void Click();

  PRECOUNTDOWNDISPLAYTYPE preCountdownDisplayType;

 private:
  Routine Count(std::optional<std::string> message, bool playSound, Action atZero);
  void Finish(const Action& action);

  Widgets ui;
  Seconds countdownDuration = 0;
  RoutineHandle countdown;
  Action clickToProceedAction;
};

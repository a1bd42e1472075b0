// The popup that asks to adjust the headband, in a game and on a ride alike.
#pragma once

#include "devices/indicators/signal_watchdog.h"

class Button;

struct AdjustPopup {
  SignalWatchdog watchdog;
  Button& ok;
  // The row of that button, for the activity's ways out: a band that never sits well must not keep the player here.
  Node& answers;
};

// It starts hidden.
AdjustPopup AddAdjustPopup(Node& layer);

// When a game or a ride must pause for its devices: on a lost link, and on a headband signal that stays unusable.
#pragma once

#include <vector>

#include "engine/core/node.h"

// Those of the connection managers that exist, for the devices that the app uses.
std::vector<Event<>*> DeviceLossEvents();
// The app uses the headband, and it is not connected.
bool IsHeadbandMissing();
// A device that the app uses is not connected, or Bluetooth is off under it.
bool IsAnyDeviceMissing();

// Brings up the popup that asks to adjust the headband, and holds its OK button back until the band sits well. An
// activity's menu keeps one and calls `Watch` in every frame.
class SignalWatchdog {
 public:
  static constexpr Seconds MAX_ACCEPTABLE_SECONDS_INVALID_SIGNALS = 3;

  SignalWatchdog(Node& adjustVudozIderPopup, Node& adjustVudozIder_OKBtn)
      : adjustVudozIderPopup(adjustVudozIderPopup), adjustVudozIder_OKBtn(adjustVudozIder_OKBtn) {}

  // Only time in which the activity runs is counted. True when the popup has just come up: the activity then pauses.
  [[nodiscard]] bool Watch(bool activityRuns);
  void ClosePopup() const { adjustVudozIderPopup.SetActive(false); }

  // The band is the right way up, and all four electrodes have contact.
  static bool IsAllGreenSignals();

 private:
  Node &adjustVudozIderPopup, &adjustVudozIder_OKBtn;
  Seconds secondsSignalsInvalid = 0;
};

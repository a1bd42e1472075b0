// Asks Android for the location and Bluetooth permissions when the app starts, one at a time, and then turns Bluetooth
// on. Each is asked for at most once in a run.
#pragma once

#include <set>
#include <string>

#include "engine/core/component.h"

class ForceAskPermission final : public Component {
 public:
  static inline Handle<ForceAskPermission> instance;

  // Whether a search for devices may start. When not, a popup says what is missing.
  bool PermissionCheck();
  static void setBluetoothEnabled();
  static int getSDKInt();

  bool requestsOngoing = false;
  Event<> actionAfterAskAllPermission;

 private:
  void OnCreate() override { instance = this; }
  void Start() override { StartRoutine(AskAll()); }
  void OnApplicationFocus(bool focused) override { goNextRequest |= focused && requestsOngoing; }

  Routine AskAll();
  Routine Ask(const char* name);
  // Whether it is granted. When not, and it was never asked for, the system's request is shown.
  bool CheckAndAsk(const char* name);

  std::set<std::string> permissionsAsked;
  // The app is back from the system's dialog.
  bool goNextRequest = false;
};

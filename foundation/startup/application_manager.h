// The app-wide mode flags. It also keeps the app running in the background and the screen in landscape.
#pragma once

#include "engine/core/component.h"

class ApplicationManager final : public Component {
 public:
  static inline Handle<ApplicationManager> instance;

  explicit ApplicationManager(bool cityExploreMode = false, std::string accessCode = {})
      : CityExploreMode(cityExploreMode), accessCode(std::move(accessCode)) {}

  // The app opens the free ride through the city instead of the sign-in screen.
  const bool CityExploreMode;
  // Opens the guarded buttons. Never to be logged.
  const std::string accessCode;
  // False is the touch ride: holding a finger on the screen moves the bicycle.
  bool controlBikeViaSensor = false;
  // The headband is in use: activities need it connected, and pause when it drops.
  bool useVudozIder = false;
  // Demo play keeps no records.
  bool isDemo = false;

 private:
  void OnCreate() override;
};

// Marks the root of the persistent scene.
class PersistentSystemParent final : public Component {
 public:
  static inline Handle<PersistentSystemParent> instance;

 private:
  void OnCreate() override;
};

// Lets the screen turn between the two landscape orientations, and says so again whenever the app regains the focus.
class ForceLandscape final : public Component {
 private:
  void OnCreate() override { OnApplicationFocus(true); }
  void OnApplicationFocus(bool focused) override;
};

#include "foundation/startup/application_manager.h"

#include "engine/core/engine.h"

namespace {

void KeepLandscape(ScreenSettings::Orientation orientation) {
  ScreenSettings& screen = Engine::Current().android.Screen();
  screen.orientation = orientation;
  screen.turnsToLandscape = true;
  screen.turnsToPortrait = false;
}

}  // namespace

void ApplicationManager::OnCreate() {
  if (instance) return;
  instance = this;
  Engine::Current().android.Screen().runsInBackground = true;
  KeepLandscape(ScreenSettings::Orientation::LandscapeLeft);
}

void PersistentSystemParent::OnCreate() {
  if (instance) return node().Destroy();
  instance = this;
}

void ForceLandscape::OnApplicationFocus(bool focused) {
  if (focused) KeepLandscape(ScreenSettings::Orientation::AutoRotation);
}

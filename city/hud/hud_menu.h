// The ride's session clock, pause menu and toasts. It pauses the ride by itself when a device is lost or the headband's
// signal stays bad.
#pragma once

#include <string>
#include <vector>

#include "devices/indicators/signal_watchdog.h"
#include "engine/core/node.h"

class Label;
class OpacityGroup;
class ToastPrompt;

// "01: 02: 05".
std::string SessionClockText(Seconds elapsed);

class HUDMenu final : public Component {
 public:
  struct Widgets {
    Label& timeElapsedUI;
    Node& pauseMenu;
    ToastPrompt &destinationUI, &startCyclingPedal;
    OpacityGroup& minimapObj;
    // The first two are shown in the demo, and the third outside it.
    std::vector<Node*> exitDemoButton;
    Node& skipCyclingButton;
    std::vector<Node*> returnToTamselCenterButton;
    SignalWatchdog watchdog;
  };

  explicit HUDMenu(Widgets widgets) : ui(std::move(widgets)) {}

  void Pause();
  void Resume();
  // Without a text, the last one shows again.
  void ShowDestination(const std::string& destinationInstruction = {});
  void HideDestination();
  void ShowStartCyclingPrompt(Action onEndAction);
  void ExitDemoSetActive(bool active);

  Event<> e_OnPause, e_OnResume;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void SetPaused(bool paused);

  Widgets ui;
};

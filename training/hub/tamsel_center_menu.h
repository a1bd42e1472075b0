// Leads through the hub: from the menu to the connection panel, through the story to the city, and back.
#pragma once

#include <string>

#include "engine/core/component.h"

class DelayEnable;
class DialogueUI;
class HubPages;

class TamselCenterMenu final : public Component {
 public:
  static inline Handle<TamselCenterMenu> instance;

  // A scene's builder fills these in as it goes.
  struct Widgets {
    Handle<Node> menuObj;
    Handle<HubPages> pages;
    Handle<DelayEnable> delayEnabler;
    Handle<Node> deviceConnectionMenu;
    // Empty in the demo, which tells no story. It has a child "PauseMenu".
    Handle<DialogueUI> dialogueUI;
  };

  // Brings the menu in, on its home page.
  void ShowMenu();
  void ReturnToHome();
  void ShowConnectionMenu();
  // The way on from the connection panel: the story first, where there is one.
  void Proceed();

  // Each of these asks first.
  void GoToCity();
  void StartSession() { GoToCity(); }
  // To the city without the cycling sensor: the bicycle then moves while the screen is held.
  void BypassSensor();
  void ReturnToTamselCenterMenuPrompt();

  static void SetOnboardingDontShow(bool dontShow);

  Widgets ui;

 private:
  void OnCreate() override;
  void Start() override;

  Routine TellClosingDialogue();
};

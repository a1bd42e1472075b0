// A game's HUD, banner, start menu and pause menu, and the watchdog that pauses it when a device is lost or the
// headband's signal stays unusable. It changes the game's state only by asking the frame.
#pragma once

#include "devices/attention/attention_reader.h"
#include "devices/indicators/signal_watchdog.h"
#include "engine/widgets/groups.h"
#include "foundation/behaviours/displays.h"

class BrainTraining_InActivityMenu final : public Component {
 public:
  struct Widgets {
    BannerMessage& bannerMessage;
    VudoziderAttentionReader& attentionBarReader;
    Node &startMenu, &pauseMenu, &instructionsMenu;
    // The first are shown outside the demo, the second in it.
    std::vector<Node*> returnToTamselCenterButton, exitModuleButton;
    Label &scoreUI, &levelUI, &roundUI, &attentionUI;
    Node& roundPanel;
    Node& debugButton;
    SignalWatchdog watchdog;
  };

  explicit BrainTraining_InActivityMenu(Widgets widgets)
      : bannerMessage(widgets.bannerMessage), attentionBarReader(widgets.attentionBarReader), ui(std::move(widgets)) {}

  // Each leaves its panel as it is when the frame refuses the move.
  void StartMinigame();
  void Pause();
  void Resume();
  void ReturnToMenu();
  // Loads the scene anew.
  void Restart();
  // Readies the frame for a change of scene.
  void Quit();
  void SetTimeScaleToNormal() { Time::SetScale(1); }
  // Pauses in play at once, and otherwise as soon as the game is in play, if a device is still missing then. A loss
  // that comes while the menu is switched off, on the results screen, counts for the next play.
  void ForcePause();
  void CloseAdjustPopup();
  // For a pause that ends by no button of theirs.
  void HidePausePanels() const;

  void DisplayStartMenu() const { ui.startMenu.SetActive(true); }
  void ShowInstructions(bool show) const { ui.instructionsMenu.SetActive(show); }
  void ToggleEEGButton() const;

  // The texts are keys. It takes the place of a banner that is showing, whose action is dropped, and stands still
  // during a pause. The action runs when it has gone again.
  void ShowBannerMessage(std::string_view message, std::string_view subMessage, const std::string& iconSprite,
                         Action actionAfterShowFinish, Seconds showDuration);
  // At once, and without its action.
  void HideBannerMessage() const;

  void DisplayScore(int score) const;
  void DisplayLevel(int level) const { ui.levelUI.text = std::to_string(level); }
  void DisplayRound(int currentRound, int maxRound) const;
  void HideRound() const { ui.roundPanel.SetActive(false); }
  void DisplayAttention() const;

  BannerMessage& bannerMessage;
  VudoziderAttentionReader& attentionBarReader;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  Routine RestartAtEndOfFrame();
  void TakeOwedPause();

  Widgets ui;
  // A device was lost, and the game has been neither in play nor paused since.
  bool pauseOwed = false;
};

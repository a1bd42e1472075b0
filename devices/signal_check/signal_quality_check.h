// Makes sure that a freshly connected headband sits well: first every electrode must touch the skin, and then every
// impedance must be in range, each for some seconds on end. Whoever gets stuck is offered help.
#pragma once

#include <array>

#include "engine/core/node.h"
#include "platform/device_plugin.h"

class Image;
class Label;
class LeadoffSender;
class OpacityGroup;

class SignalQualityCheck final : public Component {
 public:
  struct Settings {
    bool enableSignalQualityCheck = true;
    Seconds stableCheckThreshold = 5;
    // Without passing the contact panel, and the signal panel, until help is offered.
    Seconds contactCheckPopupThreshold = 30;
    Seconds stableCheckFailThreshold = 30;
    // So many help popups, and then one that asks to contact support.
    int contactUsPopupThreshold = 2;
    // In kilo-ohms.
    float impedanceLowerLimit = 100, impedanceUpperLimit = 800;
    bool showOhmsValue = true;
    // Test mode: no commands, and invented impedances.
    bool isEditor = false;
    float pingPongSpeed = 1.5f;
  };

  // An electrode on the drawn headband.
  struct Light {
    // Shown around the disc while an impedance is not yet good.
    Image* halo;
    Image* disc;
    // An icon: a tick or a cross.
    Label* mark;
  };

  struct Panel {
    Node& root;
    OpacityGroup& headband;
    std::array<Light, EEG_CHANNELS> lights;
    // Fills while all is good.
    Image& progress;
  };

  struct Widgets {
    Panel contact, signal;
    Node& middleIndicator;
    // Each stands with its unit under a parent of its own.
    std::array<Label*, EEG_CHANNELS> ohmsValues;
    Node& doneButton;
    Node &contactCheckPopup, &contactUsPopup, &signalQualityCheckPopup, &pleaseWaitPopup;
    // Says that an electrode lost the skin while the signal was measured; its OK leads back to the contact panel.
    Node& contactLostPopup;
  };

  static inline Handle<SignalQualityCheck> instance;

  SignalQualityCheck(const Widgets& widgets, LeadoffSender& sender) : ui(widgets), sender(sender) {}

  void ToggleSensorContactCheckPanel(bool status);
  void ToggleSignalQualityCheckPanel(bool status);
  void ClickDoneButton() { RestartRoutine(panelRoutine, Finish()); }
  // From the signal panel, when the contact was lost: the band goes back to contact mode.
  void ReturnToContactPanel() { RestartRoutine(panelRoutine, BackToContact()); }
  // Both disconnect the band.
  void ClickMainBackButton() { Abandon(onBackButton_MainClicked); }
  void ClickGraphBackButton() { Abandon(onBackButton_GraphClicked); }
  static void ClickProceedUseFrontElectrodesButton();
  static void ClickProceedUseAllElectrodesButton();
  void CloseAllPopups();

  static bool IsKBConnected();
  static bool IsSignalValid(int index);
  static bool IsAllGreenSignals();
  static bool IsAtLeastOneRedSignal() { return !IsAllGreenSignals(); }

  const Widgets ui;
  Settings settings;
  // A panel is open. The headband's manager starts no quiet reconnect meanwhile.
  bool IsSignalQualityCheckActive = false;

  Event<> onBackButton_MainClicked, onBackButton_GraphClicked;
  // The contact panel was passed.
  Event<> onNextButtonClicked;
  Event<> onDoneButtonClicked;

 private:
  // How a panel is going. It stands still while a popup is open.
  struct Patience {
    Seconds limit, stable = 0, waiting = 0;
    int helpShown = 0;
  };

  void OnCreate() override { instance = this; }
  void Start() override;

  Routine OpenContactPanel();
  Routine OpenSignalPanel();
  Routine CloseSignalPanel();
  Routine Finish();
  Routine BackToContact();
  void ShowPanel(const Panel* panel);
  void Close();
  void Abandon(const Event<>& news);

  Routine AwaitBand(std::function<bool()> answered);
  Routine SwitchMode(const char* command, const char* oppositeCommand);
  Routine EndWaiting();
  bool ConfirmMode();
  void AskToTryAgain();

  Routine WatchContact();
  Routine WatchSignal();
  bool IsHelpShowing() const;
  // Counts this frame, and tells whether all has been good for long enough.
  bool Hold(Patience& patience, const Panel& panel, bool allGood) const;
  // Counts this frame as one without success. True when that has brought up a popup.
  bool OfferHelpIfDue(Patience& patience, Node& helpPopup);
  void ShowContact() const;
  bool ShowImpedances() const;
  // Every electrode that the check counts touches the skin, as its impedance tells.
  static bool ElectrodesTouch();
  void ShowImpedance(const Light& light, bool good) const;

  LeadoffSender& sender;
  RoutineHandle panelRoutine, watchRoutine;
  // The last wait for the band ran out.
  bool bandIsSilent = false;
};

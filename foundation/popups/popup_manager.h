// The five popup panels of the app. Every text is a key; one that is no key is shown as it is. A message or a question
// asked while its panel answers another waits until that one is answered, so that no way out is lost; the waits and
// the loading panel simply show the latest. An action may run after its scene is gone, so pass it `Guarded`.
//
//   PopupManager::instance->Show_OkPopup({.header = "Error", .body = "NoInternet"});
#pragma once

#include <array>

#include "foundation/popups/popup_ui.h"

class PopupManager final : public Component {
 public:
  static constexpr const char *HEADER_KEY = "header", *BODY_KEY = "body", *BUTTON_KEY = "button",
                              *CHECKBOX_KEY = "checkbox", *CLOSEBUTTON_KEY = "close", *BUTTON1_KEY = "button1",
                              *BUTTON2_KEY = "button2";
  static constexpr float DEFAULT_WIDTH = 580, DEFAULT_HEIGHT = 285;
  static inline Handle<PopupManager> instance;

  struct Panels {
    PopupUI &okPopup, &okPopup2, &buttonlessPopup, &loadingPopup, &twoButtonPopup;
  };

  struct Ok {
    // Without one the body moves up.
    std::optional<std::string> header;
    std::string body;
    Action okAction;
    float width = DEFAULT_WIDTH, height = DEFAULT_HEIGHT;
    bool withCheckbox = false;
    Action checkboxTrueAction, checkboxFalseAction;
  };

  struct Buttonless {
    std::optional<std::string> header;
    std::string body;
    Action actionAfterClose;
    Seconds displayTime = 1;
    float width = DEFAULT_WIDTH, height = DEFAULT_HEIGHT;
    // For a message that only confirms: a touch need not wait out its time. Not while what lies beneath must not be
    // used.
    bool closesOnTouch = false;
  };

  struct Loading {
    std::optional<std::string> header;
    std::string body;
    float width = DEFAULT_WIDTH, height = DEFAULT_HEIGHT;
  };

  struct TwoButton {
    std::string header, body;
    std::string button1Text = "Yes", button2Text = "No";
    // Without an action of its own the close button does what the second does.
    Action button1Action, button2Action, closeButtonAction;
    bool autohideAfterAction = true;
    float width = DEFAULT_WIDTH, height = DEFAULT_HEIGHT;
    bool disableCloseButton = false;
  };

  explicit PopupManager(const Panels& panels) : panels(panels) {}

  void Show_OkPopup(const Ok& request) { ShowMessage(panels.okPopup, request); }
  // On a second panel, so that two messages can stand at once.
  void Show_OkPopup2(const Ok& request) { ShowMessage(panels.okPopup2, request); }
  // A message that is no longer true goes, whether it is shown or waiting.
  void Withdraw_OkPopup(std::string_view body);
  void Show_ButtonlessPopup(const Buttonless& request);
  void Show_LoadingPopup(const Loading& request);
  void Show_TwoButtonPopup(const TwoButton& request);

  void Hide_TwoButtonPopup() { panels.twoButtonPopup.Dismiss(); }
  void Hide_LoadingPopup() { panels.loadingPopup.HidePopup(); }
  void HidePopUps();
  bool IsAnyShown() const;

  const Panels panels;

 private:
  void OnCreate() override;
  static void ShowMessage(PopupUI& popup, const Ok& request);
  std::array<PopupUI*, 5> All() const;
};

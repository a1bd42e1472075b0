// The sign-in screen: the form, the demo button, and the popups that follow each step of a sign-in. It tries the
// automatic sign-in as soon as the version check lets it appear.
#pragma once

#include <string>

#include "engine/core/component.h"

class InputField;
class TweenedObject;

class LoginUI final : public Component {
 public:
  struct Widgets {
    // Hidden until it is needed.
    TweenedObject& loginForm;
    InputField& emailInput;
    InputField& passwordInput;
    Node& demoButton;
    // Keeps the finger from the scene until this screen appears.
    Node& blocker;
    Handle<Node> noSchedulePopup = {};
  };

  // The screen moves on when the event tells that the user's training data has been loaded.
  LoginUI(const Widgets& widgets, Event<>& e_OnFinishLoadingModuleData);

  void TryAutoLogin() const;
  void Login() const;
  void OnEmailInputFinish() { StartRoutine(FocusPassword()); }
  // Enter signs in, so that the form works from the keyboard.
  void OnPasswordInputFinish() const { Login(); }
  static void TryDemo();

  static void ShowLoggingInPopup();
  static void ShowLoginSuccessfulPopup();

 private:
  void OnCreate() override;
  void Start() override { TryAutoLogin(); }

  Routine FocusPassword();
  void ShowRemark(const char* key) const;
  void ShowConnectingToServerRemark() const { ShowRemark("ConnectingToServer"); }
  void ShowSigningInRemark() const { ShowRemark("SigningIn"); }
  void CancelConnectingToServerRemark() const;
  void ShowLoginFailedPopup(const std::string& failure) const;
  void ResetLoginForm() const;
  void DisableBlocker() const;

  Widgets widgets;
};

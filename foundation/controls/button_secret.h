// Guarded buttons: one tap does nothing, five quick ones ask for the access code, and the right code runs the action.
// Neither the code nor what was typed is ever logged.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

// Owns the code panel, and counts the taps on all of its buttons together.
class ButtonSecretManager final : public Component {
 public:
  struct Widgets {
    Node& passwordPanel;
    InputField& passwordInputField;
    Button& passwordSubmitButton;
  };

  // With an empty code the guard never opens.
  ButtonSecretManager(const Widgets& widgets, std::string requiredPassword)
      : widgets(widgets), requiredPassword(std::move(requiredPassword)) {}

  void InterceptButtonClick(Button& button, Action originalEvent);
  void ShowPasswordPanel() const;
  void ValidatePassword();

  Event<> e_OnIncorrectPassword;

 private:
  void OnCreate() override;

  Widgets widgets;
  std::string requiredPassword;
  int tapCount = 0;
  double lastTapTime = 0;
  Handle<Button> targetButton;
  Action currentProtectedEvent;
};

// Hands the clicks of the button on its node to a guard, in place of all that listened to them.
class ButtonSecret final : public Component {
 public:
  ButtonSecret(ButtonSecretManager& passwordManager, Action originalOnClick)
      : passwordManager(passwordManager), originalOnClick(std::move(originalOnClick)) {}

 private:
  void Start() override;

  ButtonSecretManager& passwordManager;
  Action originalOnClick;
};

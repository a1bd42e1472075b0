// The sign-up panel: checks the form, sends it, and tells the outcome.
#pragma once

#include "data/accounts/form_rules.h"
#include "engine/core/component.h"

class Button;
class Dropdown;
class InputField;
class Toggle;
class TweenedObject;

class CreateAccountUI final : public Component {
 public:
  struct Widgets {
    TweenedObject& panel;
    InputField &emailField, &nameField;
    // Male first, January first, and years in digits.
    Dropdown &genderDropdown, &monthDropdown, &yearDropdown;
    InputField &passwordField, &confirmPasswordField;
    Toggle& termsCheckbox;
    Button& submitButton;
  };

  explicit CreateAccountUI(const Widgets& widgets) : widgets(widgets) {}

  void ShowCreateAccountPanel();
  void CreateAccount();
  void CancelCreateAccount();
  void ToggleSubmitButton(bool active) const;

 private:
  void Start() override;

  Complaint CheckForm() const;
  // MMYYYY, once a month and a year are chosen.
  std::string BirthdayText() const;
  void OnSuccessful();
  void OnFailed(const std::string& failure);

  Widgets widgets;
  bool isShowingPanel = false;
  bool isBusyCreatingAccount = false;
};

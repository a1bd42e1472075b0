// The panel that asks the server for a new password. It never tells whether the address has an account.
#pragma once

#include <string>

#include "engine/core/component.h"

class InputField;
class TweenedObject;

class ResetPasswordUI final : public Component {
 public:
  ResetPasswordUI(TweenedObject& panel, InputField& emailField) : panel(panel), emailField(emailField) {}

  void ShowResetPassword();
  void ConfirmResetPassword();
  void CancelResetPassword();

 private:
  void Start() override;

  void OnAnswered();
  void OnFailed(const std::string& failure);

  TweenedObject& panel;
  InputField& emailField;
  // The panel is open.
  bool isBusyResettingPassword = false;
  // A request is under way.
  bool isBusyVerifyingResetProcess = false;
};

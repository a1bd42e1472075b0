// Asks the server to mail a new password.
#pragma once

#include <string>

#include "engine/core/component.h"

class ResetPasswordManager final : public Component {
 public:
  static constexpr const char* NO_INTERNET = "NO_INTERNET";

  static inline Handle<ResetPasswordManager> instance;

  void AttemptResetPassword(std::string email) { StartRoutine(Reset(std::move(email))); }

  Event<> e_OnResetPasswordInitialized;
  Event<> e_OnResetPasswordSuccessful;
  // With the server client's failure text, or `NO_INTERNET`.
  StringEvent e_OnResetPasswordFailed;

 private:
  void OnCreate() override;

  Routine Reset(std::string email);
};

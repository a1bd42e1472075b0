// Asks the server to mail a new password.
#pragma once

#include <string>

#include "engine/core/component.h"

class ResetPasswordManager final : public Component {
 public:
  static constexpr const char* NO_INTERNET = "NO_INTERNET";
  // The server failed, or what answered was not the server: nothing says that the request was dealt with.
  static constexpr const char* NOT_SENT = "NOT_SENT";

  static inline Handle<ResetPasswordManager> instance;

  void AttemptResetPassword(std::string email) { StartRoutine(Reset(std::move(email))); }

  Event<> e_OnResetPasswordInitialized;
  Event<> e_OnResetPasswordSuccessful;
  // With the failure text of the server's own refusal, or `NO_INTERNET` or `NOT_SENT`.
  StringEvent e_OnResetPasswordFailed;

 private:
  void OnCreate() override;

  Routine Reset(std::string email);
};

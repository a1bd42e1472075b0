// The two things one can ask of the server before signing in: a new account, and a new password. Neither signs the
// user in.
#pragma once

#include <string>

#include "engine/core/component.h"

class CreateAccountManager final : public Component {
 public:
  struct NewUser {
    std::string email;
    std::string name;
    std::string gender;
    std::string bday;  // MMYYYY
    std::string country;
    std::string password;
  };

  static inline Handle<CreateAccountManager> instance;

  void AttemptCreateAccount(const NewUser& newUser);

  Event<> e_OnCreateAccountInitialized;
  Event<> e_OnCreateAccountSuccessful;
  // With the server client's failure text.
  StringEvent e_OnCreateAccountFailed;

 private:
  void OnCreate() override;
};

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

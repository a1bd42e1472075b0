// Asks the server for a new account. It does not sign the user in.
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

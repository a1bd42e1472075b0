/*
 * Sends the registration as one JSON request and reports through events: the first before the
 * request leaves, then success or failure once the answer is in.
 */
#include "data/accounts/create_account_manager.h"

#include "data/records/user_profile.h"
#include "foundation/net/http.h"

void CreateAccountManager::OnCreate() {
  if (!instance) instance = this;
}

void CreateAccountManager::AttemptCreateAccount(const NewUser& newUser) {
  e_OnCreateAccountInitialized.Raise();
  const Json body{
      {"emailAddress", newUser.email},
      {"name", newUser.name},
      {"password", newUser.password},
      {"dob", newUser.bday},
      {"isMale", newUser.gender == UserProfile::MALE},
      {"country", newUser.country},
  };
  // Serves both kinds of failure: a request that failed, and a reply that was a web page instead
  // of the server's answer.
  const auto failed = [this](const std::string& failure) { e_OnCreateAccountFailed.Raise(failure); };
  HTTP::instance->POST(HTTP::API_REGISTRATION, DumpJson(body), {{"content-type", "application/json"}},
                       // A network's sign-in page made no account.
                       HTTP::UnlessWebPage(Guarded([this](const std::string&) { e_OnCreateAccountSuccessful.Raise(); }),
                                           Guarded(failed)),
                       Guarded(failed));
}

/*
 * Sends the account and password requests and reports on them through events alone, as nothing is
 * returned to the caller. An attempt raises its Initialized event before any network work, and the
 * request's callbacks raise the outcome.
 */
#include "data/accounts/registration.h"

#include "data/records/user_profile.h"
#include "foundation/net/http.h"

void CreateAccountManager::OnCreate() {
  // A component created later leaves the handle alone while it is set.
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
  HTTP::instance->POST(HTTP::API_REGISTRATION, DumpJson(body), {{"content-type", "application/json"}},
                       Guarded([this](const std::string&) { e_OnCreateAccountSuccessful.Raise(); }),
                       Guarded([this](const std::string& failure) { e_OnCreateAccountFailed.Raise(failure); }));
}

void ResetPasswordManager::OnCreate() {
  if (!instance) instance = this;
}

Routine ResetPasswordManager::Reset(std::string email) {
  e_OnResetPasswordInitialized.Raise();
  // The connection flag is read only once the ping has ended. Without a connection nothing is
  // posted, and the failure event carries a fixed text instead of the client's.
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection) co_return e_OnResetPasswordFailed.Raise(NO_INTERNET);
  HTTP::instance->POST(HTTP::API_RESETPASSWORD, HTTP::Form{{{"emailAddress", email}}}, HTTP::GetAPIKeyHeader(),
                       Guarded([this](const std::string&) { e_OnResetPasswordSuccessful.Raise(); }),
                       Guarded([this](const std::string& failure) { e_OnResetPasswordFailed.Raise(failure); }));
}

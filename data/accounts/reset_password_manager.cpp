#include "data/accounts/reset_password_manager.h"

#include "foundation/net/http.h"

void ResetPasswordManager::OnCreate() {
  if (!instance) instance = this;
}

Routine ResetPasswordManager::Reset(std::string email) {
  e_OnResetPasswordInitialized.Raise();
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection) co_return e_OnResetPasswordFailed.Raise(NO_INTERNET);
  HTTP::instance->POST(HTTP::API_RESETPASSWORD, HTTP::Form{{{"emailAddress", email}}}, HTTP::GetAPIKeyHeader(),
                       Guarded([this](const std::string&) { e_OnResetPasswordSuccessful.Raise(); }),
                       Guarded([this](const std::string& failure) { e_OnResetPasswordFailed.Raise(failure); }));
}

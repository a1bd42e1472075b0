#include "data/accounts/reset_password_manager.h"

#include "foundation/net/http.h"

namespace {

// A refusal of the address, which is told like an acceptance. Its body is the server's, and a web page is not.
bool IsRefusalOfTheServer(const HTTP::Failure& failure) {
  constexpr int FIRST_SERVER_ERROR = 500;
  const std::string_view body = std::string_view(failure.text).substr(failure.text.find('\n') + 1);
  return failure.status >= HTTP::FIRST_ERROR_STATUS && failure.status < FIRST_SERVER_ERROR && !HTTP::IsWebPage(body);
}

}  // namespace

void ResetPasswordManager::OnCreate() {
  if (!instance) instance = this;
}

Routine ResetPasswordManager::Reset(std::string email) {
  e_OnResetPasswordInitialized.Raise();
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection) co_return e_OnResetPasswordFailed.Raise(NO_INTERNET);
  const auto notSent = [this](const std::string&) { e_OnResetPasswordFailed.Raise(NOT_SENT); };
  HTTP::instance->POST(HTTP::API_RESETPASSWORD, HTTP::Form{{{"emailAddress", email}}}, HTTP::GetAPIKeyHeader(),
                       HTTP::UnlessWebPage(Guarded([this](const std::string&) { e_OnResetPasswordSuccessful.Raise(); }),
                                           Guarded(notSent)),
                       Guarded([this, notSent](const HTTP::Failure& failure) {
                         if (IsRefusalOfTheServer(failure)) return e_OnResetPasswordFailed.Raise(failure.text);
                         notSent(failure.text);
                       }));
}

#include "data/accounts/reset_password_manager.h"

#include <algorithm>
#include <array>

#include "foundation/net/http.h"

namespace {

// A refusal of the address, which is told like an acceptance: the address is malformed (400), has no account (404),
// had one (410) or cannot be taken (422). Its body is the server's, and a web page is not. Every other status says
// nothing of the address: the app's key was refused (401, 403), the request took too long or was too large (408, 413),
// there were too many (429), or the server failed.
bool IsRefusalOfTheAddress(const HTTP::Failure& failure) {
  constexpr std::array ADDRESS_REFUSALS = {400, 404, 410, 422};
  const std::string_view body = std::string_view(failure.text).substr(failure.text.find('\n') + 1);
  return std::ranges::find(ADDRESS_REFUSALS, failure.status) != ADDRESS_REFUSALS.end() && !HTTP::IsWebPage(body);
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
                         if (IsRefusalOfTheAddress(failure)) return e_OnResetPasswordFailed.Raise(failure.text);
                         notSent(failure.text);
                       }));
}

#include "data/store/sign_in_service.h"

#include "data/records/login_token.h"

namespace {

const SignInService* current = nullptr;

}  // namespace

const SignInService* SignInService::Current() { return current; }

SignInService::SignInService() {
  if (!current) current = this;
}

SignInService::~SignInService() {
  if (current == this) current = nullptr;
}

LoginToken* SignedInToken() { return current ? current->GetSavedToken() : nullptr; }

std::string SignedInEmail() {
  const LoginToken* token = SignedInToken();
  return token ? token->GetEmail() : "";
}

std::string SignedInAccessToken() {
  const LoginToken* token = SignedInToken();
  return token ? token->GetAccessToken() : "";
}

/*
 * Holds a pointer to the first sign-in service constructed and answers the free functions through
 * it, so a caller needs no reference to the service.
 */
#include "data/store/sign_in_service.h"

#include "data/records/login_token.h"
#include "platform/strings.h"

namespace {

const SignInService* current = nullptr;

}  // namespace

const SignInService* SignInService::Current() { return current; }

SignInService::SignInService() {
  if (!current) current = this;
}

SignInService::~SignInService() {
  // Services built later were never registered, so their end leaves the pointer alone.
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

bool IsSameAddress(std::string_view a, std::string_view b) { return ToLower(Trim(a)) == ToLower(Trim(b)); }

// How the stores reach the signed-in user's token. The sign-in service derives from this class,
// and being constructed is all it takes to be found.
#pragma once

#include <string>
#include <string_view>

class LoginToken;

class SignInService {
 public:
  // The first one created, for as long as it lives.
  static const SignInService* Current();

  // Null while nobody is signed in.
  virtual LoginToken* GetSavedToken() const = 0;

  SignInService(const SignInService&) = delete;
  SignInService& operator=(const SignInService&) = delete;

 protected:
  SignInService();
  ~SignInService();
};

// Null, and empty, while nobody is signed in.
LoginToken* SignedInToken();
std::string SignedInEmail();
std::string SignedInAccessToken();

// Whether two texts name one address: its case and the blanks around it do not count.
bool IsSameAddress(std::string_view a, std::string_view b);

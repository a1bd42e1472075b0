// The sign-in service. It holds the signed-in user's token, signs in from the stored token (offline too) or from the
// form, signs out, and wipes the user's local data. Signing out is local: the server is not told.
#pragma once

#include <memory>
#include <string>

#include "data/records/login_token.h"
#include "data/store/sign_in_service.h"
#include "engine/core/component.h"

class LoginManager final : public Component, public SignInService {
 public:
  static inline Handle<LoginManager> instance;

  explicit LoginManager(std::string internalDomainMarker = {})
      : internalDomainMarker(std::move(internalDomainMarker)) {}

  // Whether a token is stored. With one, the automatic sign-in has begun.
  bool TryAutoLogin();
  // Holds a token from now on, an empty one when none is stored. Tells which.
  static bool LoadToken();
  // Ignored while a sign-in is running.
  void Login(std::string email, std::string password);
  // Stores the token and the profile. An answer that is no profile changes nothing.
  Status UserInfoResponseToUserData(const std::string& accessToken, std::string_view userInfoJson);
  void GoToShellScene();

  void Logout();
  // Signs out without a word, and leaves the scene only if it is the hub.
  void ForceLogout();
  // The forced sign-out at the first start of a new version. It spares training data that the server has yet to get.
  void ForceLogoutAfterUpdate();
  void DeleteLocalSave();

  LoginToken* GetSavedToken() const override { return savedToken.get(); }
  // The rule that every account form goes by.
  bool IsValidEmail(std::string_view email) const;

  Event<> e_OnBlankInput;
  Event<> e_OnTryLoginNoInternet;
  Event<> e_OnInvalidEmailInput;
  Event<> e_OnLoginAuthInitiated;
  // Online, or offline with the stored token. In that case `e_OnLoginOffline` follows.
  Event<> e_OnLoginSuccessful;
  Event<> e_OnLoginOffline;
  // With the server client's failure text; an empty one when the automatic sign-in was refused.
  StringEvent e_OnLoginFailed;
  Event<> e_OnLogoutSuccessful;
  Event<> e_OnCheckTokenDone;

  bool AutoLogged = false;
  // Online only.
  bool IsLoggedIn = false;
  bool LoggedOffline = false;

 private:
  void OnCreate() override;

  Routine AutoLogin();
  Routine NoToken_IEnum();
  Routine Login_IEnum(std::string email, std::string password);
  Routine Logout_IEnum();
  // Asks who the token belongs to and makes them the signed-in user.
  Routine FetchUser(std::string accessToken, Status* outcome);
  void ForgetUser();

  const std::string internalDomainMarker;
  std::unique_ptr<LoginToken> savedToken;
  RoutineHandle signIn;
};

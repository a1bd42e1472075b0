/*
 * Signs the user in, from a stored token or from the form, and signs out again. Both ways in end
 * in FetchUser, which asks the server for the user's data and passes it to
 * UserInfoResponseToUserData to store the token and then the profile. Outcomes reach the screens
 * as events. Signing out takes the reverse order: the user's folder goes while the token can still
 * name it, then the profile and the token.
 */
#include "data/accounts/login_manager.h"

#include "data/accounts/account_manager.h"
#include "data/records/brain_training_module_data.h"
#include "data/store/local_data_system.h"
#include "data/store/notices.h"
#include "data/store/server_answer.h"
#include "foundation/net/awaited_answer.h"
#include "foundation/net/http.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/util/system_helper.h"
#include "platform/strings.h"

namespace {

constexpr Seconds PAUSE_BEFORE_AUTO_LOGIN = 0.7f;
constexpr Seconds PAUSE_AFTER_LOGOUT = 1.2f;
// A failure text whose body has no code, so the screen does not blame the password. It never quotes the answer, which
// may hold a token.
constexpr const char* UNUSABLE_ANSWER = "Unusable answer\n{}";

// Empty when the answer holds none.
std::string AccessTokenIn(std::string_view answer) {
  // Text that is not JSON, JSON that is not an object, and a missing token all come out as an
  // empty string, so the caller has one case to check.
  const auto json = ParseJson(answer);
  return json && json->is_object() ? ServerAnswer(*json).Text("access_token").value_or("") : "";
}

bool StoredModuleMayHavePendingUploads() {
  return BrainTrainingModuleData::FromLocal()->HasPendingUploads() ||
         !LocalDataSystem::SetAsideFiles(SavedData::SavedDataType::ModuleData, /*userSpecific=*/true).empty();
}

void ReturnToLogin() {
  // Does nothing on the login screen itself, which would otherwise load over itself.
  const auto& loader = SceneLoader::instance;
  if (loader && loader->CurrentActiveScene != SCENE::Login)
    loader->LoadScene(SCENE::Login, loader->CurrentActiveScene, /*withLoadingScreen=*/true);
}

}  // namespace

void LoginManager::OnCreate() {
  if (!instance) instance = this;
}

bool LoginManager::IsValidEmail(std::string_view email) const {
  return SystemHelper::IsValidEmail(email, internalDomainMarker);
}

bool LoginManager::LoadToken() {
  if (!instance) return false;
  // A token object exists after this even when nothing was stored, so the answer lies in
  // HasAccessToken and not in the pointer.
  instance->savedToken = std::make_unique<LoginToken>();
  instance->savedToken->LoadFromLocal();
  return instance->savedToken->HasAccessToken();
}

// True means that a sign-in has begun, not that it has succeeded; the events tell the outcome.
bool LoginManager::TryAutoLogin() {
  if (LoadToken()) {
    RestartRoutine(signIn, AutoLogin());
    return true;
  }
  e_OnCheckTokenDone.Raise();
  StartRoutine(NoToken_IEnum());
  return false;
}

Routine LoginManager::AutoLogin() {
  const std::string accessToken = savedToken->GetAccessToken();
  e_OnLoginAuthInitiated.Raise();
  co_await Wait(PAUSE_BEFORE_AUTO_LOGIN);
  // Loaded before the ping, so that an offline start has a profile to work with.
  AccountManager::instance->LoadUserProfileFromLocal();
  co_await HTTP::instance->PingServer();
  AutoLogged = true;
  LoggedOffline = !HTTP::instance->HasInternetConnection;
  // Being offline does not refuse a user with a stored token: the success event comes first, then
  // the one that says it was offline. IsLoggedIn is not set on this path.
  if (LoggedOffline) {
    e_OnLoginSuccessful.Raise();
    co_return e_OnLoginOffline.Raise();
  }

  Status fetched;
  co_await FetchUser(accessToken, &fetched);
  // The failure text is left empty here, unlike in a sign-in from the form.
  if (!fetched) co_return e_OnLoginFailed.Raise({});
  IsLoggedIn = true;
  e_OnLoginSuccessful.Raise();
}

Routine LoginManager::NoToken_IEnum() {
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection)
    notices::Show({.header = "CheckingForInternetConnection", .body = "CheckInternet"});
}

void LoginManager::Login(std::string email, std::string password) {
  // Ignored while a sign-in is running, so a second press cannot send a second request.
  if (!signIn) RestartRoutine(signIn, Login_IEnum(std::move(email), std::move(password)));
}

Routine LoginManager::Login_IEnum(std::string email, std::string password) {
  // Input that cannot succeed is turned away before any network use, each kind with its own event.
  if (Trim(email).empty() || password.empty()) co_return e_OnBlankInput.Raise();
  if (!IsValidEmail(Trim(email))) co_return e_OnInvalidEmailInput.Raise();
  e_OnLoginAuthInitiated.Raise();
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection) co_return e_OnTryLoginNoInternet.Raise();

  AwaitedAnswer answer;
  HTTP::instance->POST(HTTP::API_LOGIN, HTTP::Form{{{"emailAddress", email}, {"password", password}}},
                       HTTP::GetAPIKeyHeader(), answer.OnSuccess(), answer.OnFail());
  co_await answer.Arrival();
  if (!answer.succeeded) co_return e_OnLoginFailed.Raise(answer.text);
  const std::string accessToken = AccessTokenIn(answer.text);
  // SignInRefusal reads the empty braces in this text as a body without a code, and so leaves both
  // fields filled.
  if (accessToken.empty()) co_return e_OnLoginFailed.Raise(UNUSABLE_ANSWER);

  LoggedOffline = false;
  Status fetched;
  co_await FetchUser(accessToken, &fetched);
  if (!fetched) {
    e_OnCheckTokenDone.Raise();
    co_return e_OnLoginFailed.Raise(fetched.error());
  }
  AutoLogged = false;
  e_OnLoginSuccessful.Raise();
  IsLoggedIn = true;
}

// Writes to the outcome on failure alone, so the caller must pass a fresh Status, and must wait
// for this routine because the pointer leads to its local variable.
Routine LoginManager::FetchUser(std::string accessToken, Status* outcome) {
  AwaitedAnswer answer;
  HTTP::instance->GET(HTTP::API_USERINFO, HTTP::GetAPIHeader(accessToken), answer.OnSuccess(), answer.OnFail());
  co_await answer.Arrival();
  if (!answer.succeeded) {
    *outcome = Failure{answer.text};
  } else if (const Status applied = UserInfoResponseToUserData(accessToken, answer.text); !applied) {
    Log::Error("Unusable user info: {}", applied.error());
    *outcome = Failure{UNUSABLE_ANSWER};
  }
}

Status LoginManager::UserInfoResponseToUserData(const std::string& accessToken, std::string_view userInfoJson) {
  UserProfile profile;
  // Returning here leaves the earlier token and profile untouched.
  if (Status parsed = profile.ParseFromQueryResponseJSON(userInfoJson); !parsed) return parsed;

  // After a refused automatic sign-in somebody else may use the form. The earlier user's flags and lane are not theirs.
  if (!savedToken || !IsSameAddress(savedToken->GetEmail(), profile.GetEmail())) {
    // The user ID of 0 and the empty token are placeholders until SetPrimaries fills them in
    // below.
    savedToken = std::make_unique<LoginToken>(0, profile.GetEmail(), "");
    AccountManager::instance->ClearUserProfile();
  }
  // The token comes first, since its e-mail names the folder that the profile is saved in. The same address written
  // otherwise keeps the folder that it has.
  savedToken->SetPrimaries(profile.GetUserID(), savedToken->GetEmail(), accessToken);
  savedToken->SaveToLocal();
  // The data has just come from the server, so it is saved on this device alone. For the same
  // user, SetUserProfile still carries over a lane that was not yet synced.
  AccountManager::instance->SetUserProfile(std::move(profile), /*saveToServer=*/false);
  return {};
}

void LoginManager::GoToShellScene() {
  SceneLoader::instance->LoadScene(SCENE::Main, SCENE::Login, /*withLoadingScreen=*/false);
}

void LoginManager::Logout() { StartRoutine(Logout_IEnum()); }

Routine LoginManager::Logout_IEnum() {
  // The data goes before the pause, so closing the app during it leaves nobody signed in.
  DeleteLocalSave();
  IsLoggedIn = false;
  e_OnLogoutSuccessful.Raise();
  co_await Wait(PAUSE_AFTER_LOGOUT);
  notices::HideAll();
  ReturnToLogin();
}

void LoginManager::ForceLogout() {
  DeleteLocalSave();
  // Only TamselCenter is left for the login screen; in other scenes the data goes and the scene
  // stays.
  if (SceneLoader::instance && SceneLoader::instance->CurrentActiveScene == SCENE::TamselCenter) ReturnToLogin();
}

void LoginManager::ForceLogoutAfterUpdate() {
  // The token has to be loaded first, because the check below looks in the user's own files.
  LoadToken();
  if (!StoredModuleMayHavePendingUploads()) return ForceLogout();
  // With uploads possibly pending, the folder is kept and just the profile and the token go, so
  // the results can still be sent later.
  UserProfile().Delete();
  ForgetUser();
}

void LoginManager::DeleteLocalSave() {
  // The folder is found by the token's e-mail, so it goes first.
  LocalDataSystem::DeleteUserDirectory();
  ForgetUser();
}

void LoginManager::ForgetUser() {
  AccountManager::instance->ClearUserProfile();
  // The token may be gone already, as when ForceLogout follows an account deletion.
  if (savedToken) savedToken->Delete();
  savedToken.reset();
}

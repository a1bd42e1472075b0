/*
 * Turns the events of LoginManager into what the sign-in screen shows. Login and TryAutoLogin only
 * start an attempt; the events then swap the form for a loading notice, or bring it back with an
 * error. A successful sign-in does not leave the screen by itself: that waits for the event that
 * the training data is loaded, which leads through CheckScheduleValidity to the next scene.
 */
#include "data/screens/login/login_ui.h"

#include "data/accounts/form_rules.h"
#include "data/accounts/login_manager.h"
#include "data/store/notices.h"
#include "engine/widgets/input_field.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "foundation/transitions/tweened_object.h"
#include "platform/strings.h"

namespace {

void GoToShellScene() { LoginManager::instance->GoToShellScene(); }

void ShowFormError(const char* key) { notices::Show({.header = "LoginError", .body = key}); }

void ShowInvalidEmailPopup() { ShowFormError("InvalidEmailAddress"); }
void ShowNoInternetPopup() { notices::EndWaitOffline(); }

void ShowOfflineLoginPopup() {
  notices::EndWaitWith({.header = "OfflineLoginHeader", .body = "OfflineLoginMessage", .okAction = GoToShellScene});
}

// After an offline sign-in the user first has to confirm a message, whose OK button moves on.
// Otherwise the scene changes at once.
void CheckScheduleValidity() {
  if (LoginManager::instance->LoggedOffline) return ShowOfflineLoginPopup();
  GoToShellScene();
}

}  // namespace

// Subscribes on construction, so the event can arrive while the screen is off. It is then ignored,
// and the scene does not change behind the title.
LoginUI::LoginUI(const Widgets& widgets, Event<>& e_OnFinishLoadingModuleData) : widgets(widgets) {
  e_OnFinishLoadingModuleData.Add(*this, [this] {
    if (IsActiveAndEnabled()) CheckScheduleValidity();
  });
}

void LoginUI::OnCreate() {
  DisableBlocker();
  notices::HideAll();
  LoginManager& login = *LoginManager::instance;
  // Names the field left empty, the e-mail address first as on the form.
  login.e_OnBlankInput.Add(
      *this, [this] { ShowFormError(Trim(widgets.emailInput.Text()).empty() ? "EnterEmail" : "EnterPassword"); });
  login.e_OnInvalidEmailInput.Add(*this, ShowInvalidEmailPopup);
  // This event has two handlers: one tells the user, the other brings the form back.
  login.e_OnTryLoginNoInternet.Add(*this, ShowNoInternetPopup);
  login.e_OnTryLoginNoInternet.Add(*this, &LoginUI::CancelConnectingToServerRemark);
  login.e_OnLoginAuthInitiated.Add(*this, &LoginUI::ShowConnectingToServerRemark);
  login.e_OnLoginSuccessful.Add(*this, &LoginUI::ShowSigningInRemark);
  login.e_OnLoginFailed.Add(*this, &LoginUI::ShowLoginFailedPopup);
  login.e_OnLogoutSuccessful.Add(*this, &LoginUI::ResetLoginForm);
  login.e_OnCheckTokenDone.Add(*this, &LoginUI::DisableBlocker);
}

// True means that a sign-in is under way, so the form and the demo button stay hidden. They appear
// only if it could not be tried, or later if it fails.
void LoginUI::TryAutoLogin() const {
  if (LoginManager::instance->TryAutoLogin()) return;
  widgets.demoButton.SetActive(true);
  widgets.loginForm.SetActive(true);
}

void LoginUI::Login() const { LoginManager::instance->Login(widgets.emailInput.Text(), widgets.passwordInput.Text()); }

// Waits for the end of the frame, so that the focus moves after the submit event that started this
// routine has been handled.
Routine LoginUI::FocusPassword() {
  co_await EndOfFrame();
  widgets.passwordInput.Select();
}

void LoginUI::TryDemo() {
  ApplicationManager& modes = *ApplicationManager::instance;
  // All three modes are set before the load, so that the demo scene finds them in place.
  modes.controlBikeViaSensor = modes.useVudozIder = modes.isDemo = true;
  SceneLoader::instance->LoadScene(SCENE::DemoCenter, SCENE::Login, /*withLoadingScreen=*/true);
}

void LoginUI::ShowLoggingInPopup() { notices::ShowLoading("LoggingIn", "ConnectingToServer"); }

void LoginUI::ShowLoginSuccessfulPopup() {
  notices::HideLoading();
  PopupManager::instance->Show_ButtonlessPopup(
      {.header = Localized("LoginSuccessful") + "!", .actionAfterClose = GoToShellScene});
}

// Called for each stage of a sign-in. "ConnectingToServer" hides the form and shows the notice;
// "SigningIn" then finds the form hidden and only changes the notice.
void LoginUI::ShowRemark(const char* key) const {
  // A second hide would start from full view again.
  if (widgets.loginForm.lastSetActiveCommandCalled) widgets.loginForm.SetActive(false);
  notices::ShowLoading(key);
}

void LoginUI::CancelConnectingToServerRemark() const {
  widgets.loginForm.SetActive(true);
  notices::HideLoading();
}

void LoginUI::ShowLoginFailedPopup(const std::string& failure) const {
  widgets.demoButton.SetActive(true);
  widgets.loginForm.SetActive(true);
  const auto refusal = SignInRefusal::Of(failure);
  // There are three outcomes: Nothing keeps both fields, Both empties both, and any other value
  // empties the password but keeps the address.
  if (refusal.clear != SignInRefusal::Clear::Nothing) widgets.passwordInput.SetText("");
  if (refusal.clear == SignInRefusal::Clear::Both) widgets.emailInput.SetText("");
  notices::EndWaitWith(
      {.header = "LoginFailed", .body = std::string(refusal.messageKey), .height = refusal.popupHeight});
}

void LoginUI::ResetLoginForm() const {
  CancelConnectingToServerRemark();
  // The popup is optional and its handle is empty by default, hence the test.
  if (widgets.noSchedulePopup) widgets.noSchedulePopup->SetActive(false);
  widgets.emailInput.SetText("");
  widgets.passwordInput.SetText("");
}

void LoginUI::DisableBlocker() const { widgets.blocker.SetActive(false); }

/*
 * Drives the password reset panel and the request behind it. ShowResetPassword opens the panel,
 * ConfirmResetPassword checks the address and hands it to the shared manager, and the events
 * subscribed to in Start bring the outcome back. Two flags, one for the open panel and one for the
 * running request, turn repeated taps away.
 */
#include "data/screens/login/reset_password_ui.h"

#include "data/accounts/login_manager.h"
#include "data/accounts/reset_password_manager.h"
#include "data/store/notices.h"
#include "engine/widgets/input_field.h"
#include "foundation/transitions/tweened_object.h"

void ResetPasswordUI::Start() {
  ResetPasswordManager& manager = *ResetPasswordManager::instance;
  manager.e_OnResetPasswordInitialized.Add(*this, [] { notices::ShowLoading("ResettingPassword"); });
  manager.e_OnResetPasswordSuccessful.Add(*this, &ResetPasswordUI::OnAnswered);
  manager.e_OnResetPasswordFailed.Add(*this, &ResetPasswordUI::OnFailed);
}

void ResetPasswordUI::ShowResetPassword() {
  // The exchange reads the old flag and sets it in one step, so a second call while the panel is
  // open does not wipe a half-typed address.
  if (std::exchange(isBusyResettingPassword, true)) return;
  emailField.SetText("");
  panel.SetActive(true);
}

void ResetPasswordUI::ConfirmResetPassword() {
  if (isBusyVerifyingResetProcess) return;
  if (!LoginManager::instance->IsValidEmail(emailField.Text())) return notices::Show({.body = "InvalidEmailAddress"});
  // Set only after the address has passed: the answer handlers are what clears this flag, so
  // setting it for a rejected address would block the next try.
  isBusyVerifyingResetProcess = true;
  ResetPasswordManager::instance->AttemptResetPassword(emailField.Text());
}

void ResetPasswordUI::CancelResetPassword() {
  isBusyResettingPassword = false;
  panel.SetActive(false);
}

void ResetPasswordUI::OnAnswered() {
  isBusyResettingPassword = isBusyVerifyingResetProcess = false;
  notices::EndWaitWith({.header = "PopUpNewPassword_Header",
                        .body = "PopUpNewPassword",
                        .okAction = Guarded([this] { CancelResetPassword(); }),
                        .width = 750,
                        .height = 400});
}

void ResetPasswordUI::OnFailed(const std::string& failure) {
  isBusyVerifyingResetProcess = false;
  if (failure == ResetPasswordManager::NO_INTERNET) return notices::EndWaitOffline();
  // The panel stays, so that the same address can be sent again.
  if (failure == ResetPasswordManager::NOT_SENT)
    return notices::EndWaitWith({.header = "ResetPasswordNotSentHeader", .body = "ResetPasswordNotSent"});
  // Other failures get the same message as a success, which keeps the answer from telling them
  // apart.
  OnAnswered();
}

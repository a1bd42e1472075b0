/*
 * A click on a guarded button goes to the manager, which counts it and, at the fifth, keeps the
 * button's action and opens the panel. `ValidatePassword` runs that action when the code matches,
 * and otherwise leaves the panel open.
 */
#include "foundation/controls/button_secret.h"

namespace {

constexpr int TAPS_TO_OPEN = 5;
constexpr Seconds TAP_RESET_TIME = 2;

}  // namespace

void ButtonSecretManager::OnCreate() {
  widgets.passwordSubmitButton.OnClick(*this, &ButtonSecretManager::ValidatePassword);
  widgets.passwordInputField.OnSubmit(*this, &ButtonSecretManager::ValidatePassword);
  widgets.passwordPanel.SetActive(false);
}

void ButtonSecretManager::InterceptButtonClick(Button& button, Action originalEvent) {
  if (requiredPassword.empty() || (targetButton == &button && widgets.passwordPanel.IsActiveSelf())) return;
  // The exchange stores this tap's time while returning the last one, so the limit holds between
  // neighbouring taps: five taps 1.5 seconds apart still count.
  if (Time::Now() - std::exchange(lastTapTime, Time::Now()) > TAP_RESET_TIME) tapCount = 0;
  if (++tapCount < TAPS_TO_OPEN) return;
  tapCount = 0;
  targetButton = button;
  currentProtectedEvent = std::move(originalEvent);
  ShowPasswordPanel();
}

void ButtonSecretManager::ShowPasswordPanel() const {
  widgets.passwordInputField.SetText({});
  widgets.passwordPanel.SetActive(true);
  widgets.passwordInputField.Select();
}

void ButtonSecretManager::ValidatePassword() {
  if (requiredPassword.empty() || widgets.passwordInputField.Text() != requiredPassword) {
    Log::Info("Incorrect password.");
    return e_OnIncorrectPassword.Raise();
  }
  widgets.passwordPanel.SetActive(false);
  // The action is taken out before it runs, so a second submit finds nothing to run.
  if (const Action action = std::exchange(currentProtectedEvent, {})) action();
}

void ButtonSecret::Start() {
  Button& button = *node().Get<Button>();
  // Clearing comes first, or it would remove the guard's own listener too.
  button.e_OnClick.Clear();
  button.OnClick(*this, [this, &button] {
    passwordManager.InterceptButtonClick(button, originalOnClick ? Guarded(originalOnClick) : Action());
  });
}

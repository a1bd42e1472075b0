/*
 * Takes a sign-up from an emptied form to the server's answer. CreateAccount checks the form and
 * passes it to CreateAccountManager, whose events then show the wait and the outcome. Two flags
 * guard the way: isShowingPanel keeps a second opening from wiping a form in use, and
 * isBusyCreatingAccount holds back a second request until the first has succeeded or failed.
 */
#include "data/screens/login/create_account_ui.h"

#include "data/accounts/create_account_manager.h"
#include "data/accounts/login_manager.h"
#include "data/records/user_profile.h"
#include "data/store/notices.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "foundation/transitions/tweened_object.h"
#include "platform/strings.h"

void CreateAccountUI::Start() {
  // The manager must exist by now, since its instance is dereferenced unconditionally.
  CreateAccountManager& manager = *CreateAccountManager::instance;
  manager.e_OnCreateAccountInitialized.Add(*this, [] { notices::ShowLoading("CreatingAccount"); });
  manager.e_OnCreateAccountSuccessful.Add(*this, &CreateAccountUI::OnSuccessful);
  manager.e_OnCreateAccountFailed.Add(*this, &CreateAccountUI::OnFailed);
}

void CreateAccountUI::ShowCreateAccountPanel() {
  if (std::exchange(isShowingPanel, true)) return;
  for (InputField* field :
       {&widgets.emailField, &widgets.nameField, &widgets.passwordField, &widgets.confirmPasswordField})
    field->SetText("");
  // Each is for the user to answer: a default would be taken as given.
  for (Dropdown* list : {&widgets.genderDropdown, &widgets.monthDropdown, &widgets.yearDropdown}) list->SetUnchosen();
  widgets.termsCheckbox.SetOn(false);
  // Switched off directly, without relying on the checkbox to report a change: the box may have
  // been clear already.
  ToggleSubmitButton(false);
  widgets.panel.SetActive(true);
}

void CreateAccountUI::CancelCreateAccount() {
  // Leaves isBusyCreatingAccount alone, because closing the panel does not call back a request
  // that has been sent.
  isShowingPanel = false;
  widgets.panel.SetActive(false);
}

void CreateAccountUI::ToggleSubmitButton(bool active) const { widgets.submitButton.interactable = active; }

// Returns the first complaint in the order of the form, or an empty one if all is well. Blank
// fields are tested before their format, so an empty address asks for input instead of being
// called invalid.
Complaint CreateAccountUI::CheckForm() const {
  // Only blanks are nothing typed; what is sent is the text as typed.
  if (Trim(widgets.emailField.Text()).empty()) return "EnterEmail";
  if (!LoginManager::instance->IsValidEmail(widgets.emailField.Text())) return "InvalidEmailAddress";
  if (Trim(widgets.nameField.Text()).empty()) return "EnterName";
  if (const Complaint complaint =
          CheckNewPassword(widgets.passwordField.Text(), widgets.confirmPasswordField.Text(), "EnterYourPassword"))
    return complaint;
  for (const auto& [list, complaint] : {std::pair{&widgets.genderDropdown, "ChooseGender"},
                                        {&widgets.monthDropdown, "ChooseBirthMonth"},
                                        {&widgets.yearDropdown, "ChooseBirthYear"}})
    if (!list->IsChosen()) return complaint;
  // Must stay last: BirthdayText reads the chosen month and year, and the loop above has made sure
  // that both are there.
  return CheckBirthday(BirthdayText());
}

std::string CreateAccountUI::BirthdayText() const {
  const Dropdown& years = widgets.yearDropdown;
  // The month list counts from 0. March has the value 2, becomes 3 and is padded to "03"; with the
  // year option "1990" the result is "031990".
  return fmt::format("{:02}{}", widgets.monthDropdown.Value() + 1, years.options.at(years.Value()));
}

void CreateAccountUI::CreateAccount() {
  if (isBusyCreatingAccount) return;
  if (const Complaint complaint = CheckForm()) return notices::Show({.body = *complaint});
  // Set before the call, so that an answer arriving during the call still clears it.
  isBusyCreatingAccount = true;
  CreateAccountManager::instance->AttemptCreateAccount({
      .email = widgets.emailField.Text(),
      .name = widgets.nameField.Text(),
      .gender = widgets.genderDropdown.Value() == 0 ? UserProfile::MALE : UserProfile::FEMALE,
      .bday = BirthdayText(),
      .country = UserProfile::DEFAULT_COUNTRY,
      .password = widgets.passwordField.Text(),
  });
}

void CreateAccountUI::OnSuccessful() {
  isShowingPanel = isBusyCreatingAccount = false;
  // The panel stays up behind the message until the user presses OK, which closes it through
  // CancelCreateAccount.
  notices::EndWaitWith({.body = "CheckEmailForVerification", .okAction = Guarded([this] { CancelCreateAccount(); })});
}

void CreateAccountUI::OnFailed(const std::string& failure) {
  // Only the busy flag is cleared. The panel and its fields stay as they are, so the user can
  // correct the form and send it again.
  isBusyCreatingAccount = false;
  if (Contains(failure, "REG002") || Contains(failure, "409"))
    notices::EndWaitWith({.body = "EmailExistsForgetPW", .height = 350});
  else
    notices::EndWaitWith({.body = "EmailDoesNotExist"});
}

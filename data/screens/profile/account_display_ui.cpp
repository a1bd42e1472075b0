/*
 * Fills the profile rows from a copy of the signed-in profile and saves edits one property at a
 * time. Opening a popup resets its controls to that copy; confirming checks the value, notes which
 * property is being saved and hands a changed clone to the account service. The service's events
 * then finish the job: a success refreshes the rows and closes the popup, a failure just closes
 * it. Wheels and inputs are found by property and position, so the rows must be built in the order
 * this code expects.
 */
#include "data/screens/profile/account_display_ui.h"

#include <algorithm>

#include "data/accounts/account_manager.h"
#include "data/accounts/form_rules.h"
#include "data/screens/profile/picker_wheel.h"
#include "data/store/notices.h"
#include "data/store/sign_in_service.h"
#include "engine/widgets/button.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/text/text_manager.h"
#include "foundation/transitions/tweened_object.h"
#include "foundation/util/system_helper.h"
#include "platform/strings.h"

namespace {

using Property = AccountDisplayUI::ProfileProperty;
using PickerWheel = AccountSettingScrollerBehaviour;

constexpr const char* NOT_AVAILABLE = PickerWheel::NOT_AVAILABLE;

// Returns the wheel's own text for the entry, so that the row's label and the wheel agree.
std::string TurnTo(PickerWheel& wheel, int index) {
  wheel.GotoValue(index);
  return wheel.GetCurrentText();
}

std::string ShowBirthday(const std::string& text, PickerWheel& months, PickerWheel& years) {
  const auto birthday = Birthday::Parse(text);
  if (!birthday) return NOT_AVAILABLE;
  // Months count from 1 and wheel entries from 0.
  months.GotoValue(birthday->month - 1);
  const int lastYear = ParseInt(years.GetCurrentValue(0)).value_or(0);
  // Years run newest first, so the index is the distance from the top entry: with 2024 on top, a
  // birth year of 1990 gives 34. The clamp keeps a year beyond either end on the nearest entry,
  // while the label still gets the year from the profile.
  years.GotoValue(std::clamp(lastYear - birthday->year, 0, years.Count() - 1));
  return TextManager::GetLocalizedDate(-1, birthday->month, birthday->year);
}

void ShowProfileUpdatedPopup() {
  notices::HideLoading();
  PopupManager::instance->Show_ButtonlessPopup(
      {.body = "ProfileUpdated", .width = 490, .height = 280, .closesOnTouch = true});
}

void ShowProfileUpdateFailedPopup() {
  notices::EndWaitWith({.header = "ProfileUpdateFailed", .body = "CheckInternet"});
}

}  // namespace

void AccountDisplayPopUpUI::AutoFillinSimpleStuff() {
  if (!group) group = &panel.node().GetOrAdd<OpacityGroup>();
  group->interactable = group->blocksPointer = true;
}

void AccountDisplayPopUpUI::ShowPopUp(bool show) const {
  // While it fades away a touch goes to what it uncovers.
  group->interactable = group->blocksPointer = show;
  // A show always reaches the panel; a hide does so only while lastSetActiveCommandCalled is true.
  if (show || panel.lastSetActiveCommandCalled) panel.SetActive(show);
}

void AccountDisplayUI::AccountDisplayGroups::SetupScrollers() const {
  if (popup) std::ranges::for_each(popup->scroller, &PickerWheel::Setup);
}

void AccountDisplayUI::OnCreate() {
  AccountManager& account = *AccountManager::instance;
  account.e_OnUserProfileUpdated.Add(*this, &AccountDisplayUI::UpdateAccountDisplay);
  account.e_OnUserProfileUpdated.Add(*this, ShowProfileUpdatedPopup);
  // Both outcomes have two handlers, one for the message and one for the popup. The account
  // service raises these events for edits made elsewhere too, such as a new avatar;
  // propertyBeingUpdated is then empty and no popup is closed.
  account.e_OnUserProfileUpdateFailed.Add(*this, ShowProfileUpdateFailedPopup);
  account.e_OnUserProfileUpdateFailed.Add(*this, &AccountDisplayUI::UpdateInteractableDisplay);
  if (SettingsManager::instance)
    SettingsManager::instance->e_OnLanguageChanged.Add(*this, &AccountDisplayUI::UpdateAccountDisplay);

  for (const AccountDisplayGroups& row : widgets.AccountDisplayUIElements) {
    if (!row.popup) continue;
    // The handlers keep a reference to the row, so the vector of rows must not grow, shrink or be
    // replaced once they are set.
    const auto confirm = [this, &row] { OnConfirmPopupChanges(row); };
    row.EditButton->OnClick(*this, [this, &row] { OnOpenPopUp(row); });
    row.popup->CancelButton.OnClick(*this, [&row] { OnClosePopup(row); });
    row.popup->ConfirmButton.OnClick(*this, confirm);
    // Submitting the last input confirms: for a password that is the repeated one, for a name the
    // single field.
    if (!row.popup->input.empty()) row.popup->input.back()->OnSubmit(*this, confirm);
  }
}

void AccountDisplayUI::OnDisable() { widgets.deleteAccountPanel.SetActive(false); }

Routine AccountDisplayUI::Refresh() {
  // By then the text tables have followed a change of language.
  co_await EndOfFrame();
  // Read after the wait, so that a profile replaced in the meantime is the one shown.
  const UserProfile* held = AccountManager::instance->GetUserProfile();
  // A deep copy, so that edits are built on and compared with what the rows show, even if the
  // account service changes its own profile.
  userProfileDisplayed = held ? SystemHelper::DeepClone(*held) : UserProfile();
  for (const AccountDisplayGroups& row : widgets.AccountDisplayUIElements) {
    // The wheels are set up first, because ShowValue turns them and takes the label's text from
    // them.
    row.SetupScrollers();
    const std::string value = ShowValue(row.Type);
    for (Label* label : row.textUIValues) label->text = value;
  }
  // Comes last, so the popup closes over rows that already carry the new value.
  UpdateInteractableDisplay();
}

// Of these properties only the email gets by without a popup; the others set wheels or inputs, so
// their rows must have one. A password is not shown: its inputs are emptied and the label gets an
// empty text.
std::string AccountDisplayUI::ShowValue(Property prop) const {
  const UserProfile& profile = userProfileDisplayed;
  switch (prop) {
    case Property::Name: Field(prop).SetText(profile.GetShownName()); return profile.GetShownName();
    case Property::Birthday: return ShowBirthday(profile.GetBirthday(), Wheel(prop), Wheel(prop, 1));
    // Whatever is not MALE, an empty gender included, lands on the second entry.
    case Property::Gender: return TurnTo(Wheel(prop), profile.GetGender() == UserProfile::MALE ? 0 : 1);
    case Property::Email: return profile.GetEmail();
    case Property::Country: {
      const int index = Wheel(prop).GetCountryValue(profile.GetCountry());
      // A country the wheel does not know leaves the wheel where it stood.
      return index < 0 ? NOT_AVAILABLE : TurnTo(Wheel(prop), index);
    }
    case Property::Education:
      if (profile.GetEducation().empty()) return NOT_AVAILABLE;
      return TurnTo(Wheel(prop), Wheel(prop).GetCurrentEducationLevelCode(profile.GetEducation()));
    case Property::Password: EditPassword(); break;
  }
  return {};
}

void AccountDisplayUI::OnOpenPopUp(const AccountDisplayGroups& row) {
  // An edit that was cancelled must not come back.
  ShowValue(row.Type);
  row.popup->ShowPopUp(true);
  if (!row.popup->input.empty()) row.popup->input.front()->Select();
}

void AccountDisplayUI::OnConfirmPopupChanges(const AccountDisplayGroups& row) {
  notices::HideLoading();
  const Property prop = row.Type;
  // A password needs both of its inputs compared, so it takes its own path instead of Check.
  if (prop == Property::Password) return ConfirmChangePassword();
  if (const Complaint complaint = Check(prop)) return notices::Show({.body = *complaint});
  UpdateProperty(prop);
}

std::optional<std::string> AccountDisplayUI::Check(Property prop) const {
  if (prop == Property::Name) return CheckNewName(Field(prop).Text());
  // Checks the text that Edited would save, so the check and the save cannot differ in format.
  if (prop == Property::Birthday) return CheckBirthday(Edited(prop).GetBirthday());
  return std::nullopt;
}

void AccountDisplayUI::EditPassword() const {
  for (InputField* field : RowOf(Property::Password).popup->input) field->SetText("");
}

void AccountDisplayUI::ConfirmChangePassword() {
  constexpr Property PASSWORD = Property::Password;
  if (const auto complaint = CheckNewPassword(Field(PASSWORD).Text(), Field(PASSWORD, 1).Text(), "EnterNewPassword"))
    return notices::Show({.body = *complaint});
  UpdateProperty(PASSWORD);
}

void AccountDisplayUI::UpdateProperty(Property prop) {
  // Must be set before SaveChanges, which reads it to choose the edit. It stays set until the
  // outcome arrives, to tell which popup to close.
  propertyBeingUpdated = prop;
  SaveChanges();
}

void AccountDisplayUI::SaveChanges() {
  const UserProfile* held = AccountManager::instance->GetUserProfile();
  if (!held || !propertyBeingUpdated) return;
  UserProfile changed = Edited(*propertyBeingUpdated);
  // These two have controls of their own, and may have changed since the rows were filled.
  changed.SetAvatarIndex(held->GetAvatarIndex());
  changed.SetPreferredLaneIndex(held->GetPreferredLaneIndex());
  changed.IsPreferredLaneSyncedToServer = held->IsPreferredLaneSyncedToServer;
  AccountManager::instance->SetUserProfile(std::move(changed), /*saveToServer=*/true);
}

UserProfile AccountDisplayUI::Edited(Property prop) const {
  UserProfile profile = SystemHelper::DeepClone(userProfileDisplayed);
  switch (prop) {
    case Property::Name: profile.SetName(Field(prop).Text()); break;
    case Property::Birthday:
      // The month entry counts from 0 and is padded to two digits: entry 2 with the year 1990
      // gives "031990".
      profile.SetBirthday(fmt::format("{:02}{}", Wheel(prop).CurrentValue + 1, Wheel(prop, 1).GetCurrentValue()));
      break;
    case Property::Country: profile.SetCountry(Wheel(prop).GetCountryCode(Wheel(prop).CurrentValue)); break;
    case Property::Password: profile.SetPassword(Field(prop).Text()); break;
    case Property::Gender: profile.SetGender(Wheel(prop).GetCurrentValue()); break;
    case Property::Education: profile.SetEducation(Wheel(prop).GetCurrentEducationLevelCode()); break;
    case Property::Email: break;
  }
  return profile;
}

void AccountDisplayUI::UpdateInteractableDisplay() {
  // The exchange empties the note as it reads it, so one save closes one popup. A refresh with no
  // save running, for example after a change of language, closes nothing.
  if (const auto prop = std::exchange(propertyBeingUpdated, std::nullopt)) OnClosePopup(RowOf(*prop));
}

// Each property is applied to a fresh copy by itself, and one JSON text that differs from the
// shown profile's is enough. Name, password and education are left out.
bool AccountDisplayUI::HasChanges() const {
  const std::string shown = userProfileDisplayed.ConvertToJSON();
  return std::ranges::any_of(std::array{Property::Birthday, Property::Gender, Property::Country},
                             [&](Property prop) { return Edited(prop).ConvertToJSON() != shown; });
}

void AccountDisplayUI::ShowDeleteAccountPopup() const {
  const std::string typed = Trim(widgets.emailToDeleteUI.Text());
  if (typed.empty()) return notices::Show({.header = "DeleteMyAccount", .body = "EnterEmail"});
  // The typed address must match the signed-in one before the question appears, and deletion
  // starts only from its first button.
  if (!IsSameAddress(typed, SignedInEmail()))
    return notices::Show({.header = "DeleteMyAccount", .body = "IncorrectEmail"});
  PopupManager::instance->Show_TwoButtonPopup({.header = "DeleteMyAccount",
                                               .body = "ConfirmDeleteAccount",
                                               .button1Action = [] { AccountManager::instance->DeleteUserAccount(); }});
}

const AccountDisplayUI::AccountDisplayGroups& AccountDisplayUI::RowOf(Property prop) const {
  // The result of the search is dereferenced as it is, so the property must have a row.
  return *std::ranges::find(widgets.AccountDisplayUIElements, prop, &AccountDisplayGroups::Type);
}

PickerWheel& AccountDisplayUI::Wheel(Property prop, size_t index) const {
  // The row must have a popup; an index past its last wheel throws.
  return *RowOf(prop).popup->scroller.at(index);
}

InputField& AccountDisplayUI::Field(Property prop, size_t index) const { return *RowOf(prop).popup->input.at(index); }

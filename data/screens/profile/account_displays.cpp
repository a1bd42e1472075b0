/*
 * Copies parts of the signed-in profile into labels, an image and editors. The name follows the
 * profile event, the avatar is read again in LateUpdate, and the summary and the editors are
 * filled when they are enabled or opened. Nothing here writes back to the account service.
 */
#include "data/screens/profile/account_displays.h"

#include <algorithm>

#include "data/accounts/account_manager.h"
#include "data/accounts/form_rules.h"
#include "data/accounts/wheel_values.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "foundation/kit/texts.h"
#include "platform/strings.h"

namespace {

constexpr const char* NO_AVATAR = "accounts/avatar_none";

// An empty one while nobody is signed in.
UserProfile Profile() {
  const UserProfile* held = AccountManager::instance->GetUserProfile();
  return held ? *held : UserProfile();
}

}  // namespace

void AccountNameDisplayUI::OnCreate() {
  AccountManager::instance->e_OnUserProfileUpdated.Add(*this, &AccountNameDisplayUI::Show);
  // The event reports later changes only, so the name already held is shown at once.
  Show();
}

void AccountNameDisplayUI::Show() const { node().Get<Label>()->text = Profile().GetShownName(); }

void AvatarDisplayUI::LateUpdate() {
  // Setting the picture on each update also picks up an avatar that was put back after a failed
  // save, with no event needed.
  node().Get<Image>()->picture = AccountManager::instance->GetUserAvatar().value_or(NO_AVATAR);
}

void AccountUI::OnEnable() {
  const UserProfile profile = Profile();
  const auto birthday = Birthday::Parse(profile.GetBirthday());
  widgets.name.text = profile.GetShownName();
  widgets.birthDate.text = birthday ? fmt::format("{} {}", EnglishMonthName(birthday->month), birthday->year) : "";
  widgets.gender.text = profile.GetGender();
  widgets.email.text = profile.GetEmail();
  // A fixed text, which gives away neither the password nor its length.
  widgets.password.text = "******";
}

void AccountEditPopup::EditName() const {
  ShowOnly("Name", {&widgets.name});
  widgets.name.SetText(Profile().GetShownName());
}

void AccountEditPopup::EditPW() const { ShowOnly("Password", {&widgets.password, &widgets.repeatedPassword}); }

void AccountEditPopup::EditBirthday() const {
  ShowOnly("Birthday", {&widgets.month, &widgets.year});
  const auto birthday = Birthday::Parse(Profile().GetBirthday());
  // Without a readable birthday or any year to choose, the dropdowns are shown with the selection
  // they had.
  if (!birthday || widgets.year.options.empty()) return;
  widgets.month.SetValue(birthday->month - 1);
  // The first option is the latest year, so the difference is the index: 2020 on top and a birth
  // year of 1985 give 35.
  widgets.year.SetValue(ParseInt(widgets.year.options.front()).value_or(0) - birthday->year);
}

void AccountEditPopup::EditGender() const {
  ShowOnly("Gender", {&widgets.gender});
  widgets.gender.SetValue(Profile().GetGender() == UserProfile::MALE ? 0 : 1);
}

void AccountEditPopup::ShowOnly(const char* headerKey, std::initializer_list<const Component*> editors) const {
  kit::SetKey(widgets.header, headerKey);
  const Component* const all[] = {&widgets.name,  &widgets.password, &widgets.repeatedPassword,
                                  &widgets.month, &widgets.year,     &widgets.gender};
  // Editors are matched by address. For a password two of the six are in the list and stay active,
  // and the other four are hidden.
  for (const Component* editor : all) editor->node().SetActive(std::ranges::count(editors, editor) > 0);
}

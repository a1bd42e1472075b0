// The profile screen: a row for each property, with a popup that edits it. A change is saved to the server at once, one
// property at a time. It also holds the way to delete the account.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/user_profile.h"
#include "engine/core/component.h"

class AccountSettingScrollerBehaviour;
class Button;
class InputField;
class Label;
class OpacityGroup;
class TweenedObject;

// One edit popup. It holds either wheels or inputs.
struct AccountDisplayPopUpUI {
  static constexpr Seconds TRANSITION = 0.4f;

  // Takes the group from the panel's node, unless it has one. Comes before ShowPopUp.
  void AutoFillinSimpleStuff();
  // It takes touches only while it is shown, and not while it fades away.
  void ShowPopUp(bool show) const;

  TweenedObject& panel;
  std::vector<AccountSettingScrollerBehaviour*> scroller;
  std::vector<InputField*> input;
  Button &ConfirmButton, &CancelButton;
  OpacityGroup* group = nullptr;
};

class AccountDisplayUI final : public Component {
 public:
  enum class ProfileProperty { Name, Birthday, Country, Password, Gender, Email, Education };

  // One row. Without a popup it only shows its value.
  struct AccountDisplayGroups {
    void SetupScrollers() const;

    ProfileProperty Type;
    std::vector<Label*> textUIValues;
    std::optional<AccountDisplayPopUpUI> popup;
    Button* EditButton = nullptr;
  };

  struct Widgets {
    // One for each property. The birthday's wheels are the month and the year, newest first.
    std::vector<AccountDisplayGroups> AccountDisplayUIElements;
    Node& deleteAccountPanel;
    InputField& emailToDeleteUI;
  };

  explicit AccountDisplayUI(Widgets widgets) : widgets(std::move(widgets)) {}

  void UpdateAccountDisplay() { RestartRoutine(refreshing, Refresh()); }
  void OnOpenPopUp(const AccountDisplayGroups& row);
  static void OnClosePopup(const AccountDisplayGroups& row) { row.popup->ShowPopUp(false); }
  void OnConfirmPopupChanges(const AccountDisplayGroups& row);
  void EditPassword() const;
  void ConfirmChangePassword();
  void UpdateProperty(ProfileProperty prop);
  // Hands the account service a copy of the profile in which only the property being updated has changed.
  void SaveChanges();
  // Closes the popup whose change was being saved.
  void UpdateInteractableDisplay();
  void RevertChanges() { UpdateInteractableDisplay(); }
  // Whether the birthday, gender or country wheels differ from the profile shown.
  bool HasChanges() const;
  void ShowDeleteAccountPopup() const;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateAccountDisplay(); }
  void OnDisable() override;

  Routine Refresh();
  // Also puts the row's wheels or input on that value.
  std::string ShowValue(ProfileProperty prop) const;
  // The profile shown, with that one property as its popup has it.
  UserProfile Edited(ProfileProperty prop) const;
  // What is wrong with the popup's value, if anything; a text key or a finished text.
  std::optional<std::string> Check(ProfileProperty prop) const;

  const AccountDisplayGroups& RowOf(ProfileProperty prop) const;
  AccountSettingScrollerBehaviour& Wheel(ProfileProperty prop, size_t index = 0) const;
  InputField& Field(ProfileProperty prop, size_t index = 0) const;

  Widgets widgets;
  UserProfile userProfileDisplayed;
  // While its save is running.
  std::optional<ProfileProperty> propertyBeingUpdated;
  RoutineHandle refreshing;
};

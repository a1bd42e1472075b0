// Small components that show a part of the signed-in profile and change nothing in it.
#pragma once

#include "engine/core/component.h"

class Dropdown;
class InputField;
class Label;

// Keeps the user's name on the label of its node.
class AccountNameDisplayUI final : public Component {
 private:
  void OnCreate() override;

  void Show() const;
};

// Keeps the user's avatar, or a blank face, on the image of its node.
class AvatarDisplayUI final : public Component {
 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

// A summary in English, filled whenever it is enabled.
class AccountUI final : public Component {
 public:
  struct Widgets {
    Label &name, &birthDate, &gender, &email, &password;
  };

  explicit AccountUI(const Widgets& widgets) : widgets(widgets) {}

 private:
  void OnEnable() override;

  Widgets widgets;
};

// A panel that shows the editor of one property at a time, set to the profile's value. Saving is its owner's part.
class AccountEditPopup final : public Component {
 public:
  struct Widgets {
    Label& header;
    InputField &name, &password, &repeatedPassword;
    // January first, the latest year first, and male first.
    Dropdown &month, &year, &gender;
  };

  explicit AccountEditPopup(const Widgets& widgets) : widgets(widgets) {}

  void EditName() const;
  void EditPW() const;
  void EditBirthday() const;
  void EditGender() const;

 private:
  void ShowOnly(const char* headerKey, std::initializer_list<const Component*> editors) const;

  Widgets widgets;
};

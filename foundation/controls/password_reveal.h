// The eye beside a password field. The field is masked again each time it comes back into view.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

class PasswordReveal final : public Component {
 public:
  struct Widgets {
    InputField& passwordField;
    Button& revealButton;
    // A label in the icon font.
    Label& eyeIcon;
  };

  explicit PasswordReveal(const Widgets& widgets) : widgets(widgets) {}

  void TogglePasswordDisplay() { Reveal(!IsRevealingPassword()); }
  bool IsRevealingPassword() const { return !widgets.passwordField.masked; }

 private:
  void OnCreate() override { widgets.revealButton.OnClick(*this, &PasswordReveal::TogglePasswordDisplay); }
  void OnEnable() override { Reveal(false); }

  void Reveal(bool revealed) const {
    widgets.passwordField.masked = !revealed;
    widgets.eyeIcon.text = revealed ? "visibility_off" : "visibility";
  }

  Widgets widgets;
};

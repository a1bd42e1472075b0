// Buttons and toggles. They draw nothing themselves: whatever is on and under their node sinks and darkens while they
// are pressed, and pales while they cannot be.
#pragma once

#include "engine/ui/control.h"

class Button : public Control {
 public:
  // The listener is a lambda or a member function of the owner.
  template <class Owner, class Function>
  Button& OnClick(Owner& owner, Function function) {
    e_OnClick.Add(owner, std::move(function));
    return *this;
  }
  // For a lambda that refers only to what lives as long as the button.
  Button& OnClick(Action action) { return OnClick(*this, std::move(action)); }

  // Acts as a tap does, even when it is not interactable.
  virtual void Click() { e_OnClick.Raise(); }

  void HandDown(Inherited& state, const Box& box) const override;

  Event<> e_OnClick;
  // The opacity while `interactable` is false.
  float disabledAlpha = 0.45f;

 private:
  bool TakesFocus() const override { return true; }
  void OnTap(const Pointer&) override { Click(); }
  void OnKey(const InputEvent& event) override;
};

class Toggle final : public Button {
 public:
  // The nodes, where given, are shown while it is on and while it is off.
  explicit Toggle(Node* whenOn = nullptr, Node* whenOff = nullptr);

  bool IsOn() const { return on; }
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);
  void Click() override;

  Event<bool> e_OnValueChanged;

 private:
  Handle<Node> whenOn, whenOff;
  bool on = false;
};

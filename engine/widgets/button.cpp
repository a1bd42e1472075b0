/*
 * Turns a button's state into a change of the tint and transform handed down, and sends Enter and
 * space through the same Click as a tap. A toggle changes its value before the click event is
 * raised.
 */
#include "engine/widgets/button.h"

namespace {

constexpr float PRESSED_BRIGHTNESS = 0.86f;
constexpr float PRESSED_DROP = 3;

}  // namespace

void Button::HandDown(Inherited& state, const Box&) const {
  if (!interactable) {
    state.tint.a *= disabledAlpha;
  } else if (IsPressed()) {
    state.tint = state.tint.Shaded(PRESSED_BRIGHTNESS);
    // Going along the node's own y axis lets the drop scale and turn with it.
    state.transform.origin -= state.transform.y * PRESSED_DROP;
  }
}

void Button::OnKey(const InputEvent& event) {
  if (event.key == Key::Enter || event.key == Key(' ')) Click();
}

Toggle::Toggle(Node* whenOn, Node* whenOff) : whenOn(whenOn), whenOff(whenOff) { SetOnWithoutNotify(false); }

void Toggle::SetOn(bool value) {
  if (value == on) return;
  SetOnWithoutNotify(value);
  e_OnValueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
  on = value;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Click() {
  SetOn(!on);
  Button::Click();
}

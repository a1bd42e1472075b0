// The pieces that the account forms have in common.
#pragma once

#include "foundation/kit/kit.h"

namespace forms {

struct DialogParts {
  // Hidden at first.
  TweenedObject& panel;
  Node& card;
};
// A titled card over a veil, which fades in and out.
DialogParts Dialog(Node& parent, std::string name, std::string titleKey, float width = 680,
                   Seconds fade = theme::TRANSITION);

// Fields side by side, each in a `Captioned` column.
Node& FieldRow(Node& card);
Node& Captioned(Node& row, std::string key);

struct PasswordPair {
  InputField &password, &repeated;
};
PasswordPair NewPasswordInputs(Node& row, std::string captionKey);

struct ButtonPair {
  Button &confirm, &cancel;
};
ButtonPair Buttons(Node& card, std::string confirmKey, Color color = theme::PRIMARY);

}  // namespace forms

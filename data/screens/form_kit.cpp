/*
 * Composes the kit's widgets into the dialogs, captioned columns and button rows of the account
 * forms. The functions keep no state: they add nodes under the parent they are given and return
 * references for the caller to wire.
 */
#include "data/screens/form_kit.h"

namespace forms {

DialogParts Dialog(Node& parent, std::string name, std::string titleKey, float width, Seconds fade) {
  Node& veil = kit::Veil(parent, std::move(name));
  Node& card = kit::Card(veil, {.width = width, .gap = 20});
  kit::Heading(card, std::move(titleKey), {.size = 34, .color = theme::PRIMARY});
  // The fade is put on the veil, the card's parent, so both come and go as one.
  return {kit::Fading(veil, fade), card};
}

Node& FieldRow(Node& card) { return kit::Row(card, {.gap = theme::MARGIN, .align = anchor::BOTTOM}); }

Node& Captioned(Node& row, std::string key) {
  Node& column = kit::Column(row, {.gap = 4, .stretch = true}, Rect::Grow());
  kit::Caption(column, std::move(key), {.align = anchor::LEFT}).node().name = "Caption";
  return column;
}

PasswordPair NewPasswordInputs(Node& row, std::string captionKey) {
  const auto add = [&row](std::string caption, std::string name) -> InputField& {
    InputField& field =
        kit::PasswordInput(Captioned(row, std::move(caption)), {.hint = "PasswordHint", .icon = "lock"});
    field.node().name = std::move(name);
    return field;
  };
  // Braced lists are evaluated from left to right, so the new password comes first in the row. Its
  // node is named "Password" whatever the caption says.
  return {add(std::move(captionKey), "Password"), add("ConfirmPassword", "ConfirmPassword")};
}

ButtonPair Buttons(Node& card, std::string confirmKey, Color color) {
  Node& row = kit::Row(card, {.gap = theme::GAP, .stretch = true});
  return {kit::PrimaryButton(row, std::move(confirmKey), {.rect = Rect::Grow(), .color = color}),
          kit::SecondaryButton(row, "Button_Cancel", {.rect = Rect::Grow()})};
}

}  // namespace forms

/*
 * Builds the prompt for the code under `root`, wires its error line and cancel button, and returns
 * the guard that the buttons are to be given.
 */
#include "foundation/controls/button_secret_scene.h"

#include "foundation/kit/kit.h"

ButtonSecretManager& AddAccessCodeGuard(Node& root, std::string accessCode) {
  Node& layer = kit::Layer(root, "AccessCodeGuard", theme::layer::PROMPT);
  const kit::DialogParts dialog = kit::Dialog(layer, "AccessCode", {.width = 580, .gap = theme::MARGIN});
  kit::Heading(dialog.card, "AccessCode_Title", {.color = theme::PRIMARY});
  InputField& code = kit::Input(dialog.card, {.hint = "AccessCode_Hint", .icon = "lock"});
  code.masked = true;
  Node& wrong = kit::Body(dialog.card, "AccessCode_Wrong", {.color = theme::NEGATIVE}).node();
  wrong.SetActive(false);
  Node& buttons = kit::Row(dialog.card, {.gap = theme::GAP, .stretch = true});
  Button& submit = kit::PrimaryButton(buttons, "OK", {.rect = Rect::Grow()});
  // Cancelling hides the error line along with the dialog, so that it does not wait there for the
  // next opening.
  kit::SecondaryButton(buttons, "Button_Cancel", {.rect = Rect::Grow()}).OnClick([dialog, &wrong] {
    wrong.SetActive(false);
    dialog.root.SetActive(false);
  });

  // The guard sits on the layer and not on the dialog, because it switches the dialog off in its
  // own `OnCreate`.
  auto& guard =
      layer.Add<ButtonSecretManager>(ButtonSecretManager::Widgets{dialog.root, code, submit}, std::move(accessCode));
  guard.e_OnIncorrectPassword.Add(wrong, [&wrong] { wrong.SetActive(true); });
  code.e_OnValueChanged.Add(wrong, [&wrong] { wrong.SetActive(false); });
  return guard;
}

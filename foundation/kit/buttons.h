// Buttons. Each answers a press at once, by look and by sound. Its node is named after its key, for the driver.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/kit/theme.h"

namespace kit {

inline constexpr const char* PRESS_SOUND = "ButtonClick1";

struct ButtonOptions {
  // Before the text, by its name as for `Icon`.
  std::string icon;
  Rect rect;
  Color color = theme::PRIMARY;
  float textSize = theme::BODY_SIZE;
  // Empty when the button's action plays one of its own.
  std::string sound = PRESS_SOUND;
};

// The one obvious next step of a screen.
Button& PrimaryButton(Node& parent, std::string key, const ButtonOptions& options = {});
Button& SecondaryButton(Node& parent, std::string key, const ButtonOptions& options = {});
// Only words: "Forgot your password?"
Button& TextButton(Node& parent, std::string key, const ButtonOptions& options = {});
// Round, with only an icon.
Button& IconButton(Node& parent, std::string name, std::string icon, const ButtonOptions& options = {});
// A line of a menu: the icon, the text, whatever the caller adds to its node, and a chevron.
Button& ListButton(Node& parent, std::string key, const ButtonOptions& options = {});
// A blank panel for the caller to fill: an answer, a good, an avatar.
Button& Tile(Node& parent, std::string name, const Rect& rect,
             const PanelStyle& style = {.color = theme::PRIMARY,
                                        .radius = theme::BUTTON_RADIUS,
                                        .lip = theme::BUTTON_LIP},
             const std::string& sound = PRESS_SOUND);

// The label that holds a button's key.
Label& LabelOf(Button& button);
void SoundOnPress(Control& control, const std::string& sound = PRESS_SOUND);
// The finger went down in this frame, and not on a prompt or a popup: for a screen that a tap anywhere moves on.
bool PointerWentDownBeneathPopups();

}  // namespace kit

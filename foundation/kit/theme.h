// The app's colours and measures. Sizes are on the 1280 x 800 canvas.
#pragma once

#include "platform/geometry.h"

namespace theme {

inline constexpr Color TEXT = Color::Hex(0x1F2A37);
inline constexpr Color SECOND_TEXT = Color::Hex(0x4B5868);
inline constexpr Color CARD = Color::Hex(0xFFFBF3);
inline constexpr Color BACKGROUND = Color::Hex(0xF4EADB);
inline constexpr Color SKY = Color::Hex(0xBFE3F2);
inline constexpr Color PRIMARY = Color::Hex(0x0B6570);
inline constexpr Color ACCENT = Color::Hex(0xB93E12);
// Too pale for text.
inline constexpr Color HIGHLIGHT = Color::Hex(0xF6B93B);
inline constexpr Color POSITIVE = Color::Hex(0x1B6E37);
inline constexpr Color NEGATIVE = Color::Hex(0xB3261E);
// The ground of a chosen or a quiet thing, lines and empty tracks, what is switched off, and the veil behind a dialog.
inline constexpr Color SOFT = Color::Hex(0xDCEEEC);
inline constexpr Color LINE = Color::Hex(0xD9CDB8);
inline constexpr Color MUTED = Color::Hex(0xA5ADB8);
inline constexpr Color VEIL = Color::Hex(0x111827, 0.55f);

inline constexpr float TITLE_SIZE = 40, HEADING_SIZE = 30, BODY_SIZE = 26, CAPTION_SIZE = 22, MIN_TEXT_SIZE = 18;
inline constexpr float CARD_RADIUS = 28, BUTTON_RADIUS = 20, BUTTON_LIP = 5;
inline constexpr float MARGIN = 24, GAP = 16;
// The least that a finger is asked to hit, and the height of a button or a field.
inline constexpr float TOUCH_SIZE = 64, CONTROL_HEIGHT = 72;
// In seconds.
inline constexpr float TRANSITION = 0.25f;

// The order of canvases, back to front.
namespace layer {
// A wait that a screen shows (WAIT) is under the blocker, whose remark tells of the work that holds it up now.
inline constexpr int BOARD = -10, SCREEN = 0, HUD = 10, MENU = 20, PROMPT = 30, LOADING = 100, WAIT = 105,
                     BLOCKER = 110, POPUP = 120;
}  // namespace layer

}  // namespace theme

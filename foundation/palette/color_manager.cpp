#include "foundation/palette/color_manager.h"

Color ColorManager::GetColor(ColorEnum newColor) {
  using enum ColorEnum;
  switch (newColor) {
    case Secondary: return Color::Hex(0xB93E12);
    case Containers:
    case Dropdown: return Color::Hex(0xFFFBF3);
    case Highlight: return Color::Hex(0xF6B93B);
    case Background: return Color::Hex(0xF4EADB);
    case Background2: return Color::Hex(0xBFE3F2);
    case TextPrimary: return Color::Hex(0x1F2A37);
    case TextSecondary:
    case Inactive: return Color::Hex(0x4B5868);
    case Overlay1: return Color::Hex(0x1F2A37, 0.6f);
    case Overlay2: return Color::Hex(0x1F2A37, 0.3f);
    case Connecting: return Color::Hex(0xB93E12);
    case Connected:
    case ValidSignal:
    case Positive: return Color::Hex(0x1B6E37);
    case NotConnected:
    case InvalidSignal:
    case Negative: return Color::Hex(0xB3261E);
    default: return Color::Hex(0x0B6570);
  }
}

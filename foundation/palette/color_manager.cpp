/*
 * Picks the theme colour for a role in a single stateless switch. Several roles share a colour,
 * and the two overlays are the text colour at alpha 0.75 and 0.3.
 */
#include "foundation/palette/color_manager.h"

#include "foundation/kit/theme.h"

Color ColorManager::GetColor(ColorEnum newColor) {
  using enum ColorEnum;
  switch (newColor) {
    case Secondary: return theme::ACCENT;
    case Containers:
    case Dropdown: return theme::CARD;
    case Highlight: return theme::HIGHLIGHT;
    case Background: return theme::BACKGROUND;
    case Background2: return theme::SKY;
    case TextPrimary: return theme::TEXT;
    case TextSecondary:
    case Inactive: return theme::SECOND_TEXT;
    case Overlay1: return theme::TEXT.WithAlpha(0.75f);
    case Overlay2: return theme::TEXT.WithAlpha(0.3f);
    case Connecting: return theme::ACCENT;
    case Connected:
    case ValidSignal:
    case Positive: return theme::POSITIVE;
    case NotConnected:
    case InvalidSignal:
    case Negative: return theme::NEGATIVE;
    // `Primary` and `OrvaneSideBar` land here; `ColorUI` handles `CustomColor` itself and does not
    // ask for it.
    default: return theme::PRIMARY;
  }
}

// The two moments of a round that ask for the player's attention: revealing the plots that need water, and filling the
// can. Each ends when the player has been focused for long enough in all, or else after 20 seconds of play.
#pragma once

#include "devices/attention/attention_reader.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "games/attention/garden/garden_theme.h"

namespace FlowerGarden {

class FlowerGardenFocusBehavior final : public Component {
 public:
  struct Widgets {
    Node& blackOverlay;
    Node& focusImage;
    Image& focusRing;
    // Its parent is what is shown and hidden.
    Label& countdownText;
    Node& focusFailText;

    // The card on which the can is filled.
    Node& focusWaterTool;
    Node& focusWaterInstructText;
    // The tap above the can, and what runs from it.
    Node& fillFocusImage;
    Node& stream;
    Image& contents;
    // Its parent is its track.
    Image& waterFillBar;
    Label& focusWateringTextObj;
    // Covers the window until it is tapped.
    Node& waterInstructionObj;
  };

  FlowerGardenFocusBehavior(const Theme& look, VudoziderAttentionReader& reader, const Widgets& widgets)
      : widgets(widgets), look(look), reader(reader) {}

  // Hides all of it, and stops the attention bars.
  void ResetFocusValues();

  void ShowFocusPoint() const;
  // Sets `revealedAllItems` when the player has held out. The focus point then goes.
  Routine RevealItems(int secondsNeededToFocus);

  Routine ShowEmptyCan();
  // Sets `isAllWaterFilled` when the player has held out, and then waits for a tap. The can then goes.
  Routine FillCan(int secondsNeededToFocus, int waterings);

  const Widgets widgets;
  // Once for each step that succeeds, with what the player was looking at.
  Event<const Node*> e_OnFocusHeld;
  bool isFocusNeeded = false, revealedAllItems = false, isAllWaterFilled = false;

 private:
  // `show` is given the share gathered. The step has succeeded when `held` is set.
  Routine GatherFocus(int secondsNeededToFocus, std::function<void(float)> show, bool* held);
  Routine ShowFailure();
  Routine ShowFullCan(int waterings);
  void ShowFill(float share) const;

  const Theme& look;
  VudoziderAttentionReader& reader;
};

}  // namespace FlowerGarden

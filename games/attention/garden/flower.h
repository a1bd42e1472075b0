// A seed button: one kind of seed, the soils that it takes in this round, and how many are still to be planted.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/label.h"
#include "games/attention/garden/garden_deal.h"

namespace FlowerGarden {

class Flower final : public Component {
 public:
  struct Widgets {
    Button& button;
    OpacityGroup& face;
    // One icon for each soil that the kind can take.
    std::array<Node*, MAX_SOILS_PER_SEED> soilUI;
    Label& numberText;
  };

  Flower(int kind, const Widgets& widgets) : widgets(widgets), seed{kind} {}

  // Shows the button when the seed is offered, with the icons of those of its soils that are on the board.
  void Offer(const DealtSeed& dealt, const Deal& deal);
  void UseOne();

  int Kind() const { return seed.kind; }
  int SeedsLeft() const { return seed.count; }
  bool Accepts(SoilType soil) const { return seed.Accepts(soil); }

  const Widgets widgets;

 private:
  void ShowCount() const;

  DealtSeed seed;
};

}  // namespace FlowerGarden

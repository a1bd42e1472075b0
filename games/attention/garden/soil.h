// One plot of the board: what it needs, what has been done to it, and the layers of pictures that show it.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/behaviours/animations.h"
#include "games/attention/garden/garden_deal.h"
#include "games/attention/garden/garden_theme.h"

namespace FlowerGarden {

class Soil final : public Component {
 public:
  struct Widgets {
    // Seen until the soil has faded in.
    Image& bare;
    Image& soilImage;
    Image& bakedBread;
    // Wet earth, a glaze or a wafer.
    Image& watered;
    Image& seed;
    Image& topping;
    Image& flower;
    BlinkAlpha& water;
    // A tick or a cross.
    Label& verdict;
  };

  Soil(const Theme& look, const Widgets& widgets) : widgets(widgets), look(look) {}

  // Makes it the dealt plot, untouched and with its soil not yet to be seen.
  void Reset(const DealtPlot& plot);
  void ShowSoil(float alpha) const;
  void ShowWaterMark(bool blinking) const;
  void HideWaterMark() const { widgets.water.node().SetActive(false); }
  void ShowVerdict(bool right);

  // What any seed does to the plot's look, whether it belongs here or not.
  void Dress(int seedKind) const;
  void Plant(int seedKind);
  // For a plot that needs it. A planted one then blooms.
  void Water();
  void Grow(Seconds delay = 0);

  const Widgets widgets;
  Event<> e_OnClickSoil;

  SoilType mySoil = SoilType::NONE;
  // Needs water and has had none.
  bool b_water = false;
  bool b_planted = false;
  // Planted where no water is needed, so it blooms at the round's end.
  bool b_correct = false;
  bool b_grow = false;
  // The kind of the seed that was handed out for it.
  std::optional<int> allocated;

 private:
  Routine Bloom(Seconds delay);
  Routine FlashVerdict();

  const Theme& look;
  int plantedKind = 0;
  RoutineHandle verdictShowing;
};

}  // namespace FlowerGarden

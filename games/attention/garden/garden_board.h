// The bed of plots, with the seed buttons and the water tool beside it. It shows a deal and reports what is tapped;
// the activity judges the taps.
#pragma once

#include "games/attention/garden/flower.h"
#include "games/attention/garden/soil.h"

namespace FlowerGarden {

// From one plot's middle to the next, on the board's canvas, for a board whose longer side has that many plots.
float PlotPitch(int longerSide);

class GardenBoard final : public Component {
 public:
  // The room left between two plots.
  static constexpr float PLOT_GAP = 18;

  struct Widgets {
    Node& soilBedObj;
    // By kind.
    std::vector<Flower*> flowerButtons;
    Node& seedTool;
    Node& highlightObj;
    Node& waterTool;
    Label& wateringTextObj;
    // A sibling of the plots.
    Node& wateringObj;
  };

  explicit GardenBoard(Widgets widgets) : widgets(std::move(widgets)) {}

  // Takes the plots from pool `PoolObject1`.
  void SetUp(const FlowerGardenLevelRow& round, const Deal& deal);
  // Puts the plots back and hides the tools.
  void Clear();

  void FadeInSoils();
  // On the plots that need water and have had none.
  void ShowWaterMarks(bool blinking) const;
  void HideWaterMarks() const;
  void Highlight(const Flower& flower) const;
  // Uses up one watering, and shows it on the plot.
  void Pour(const Soil& plot);

  int SeedsLeft() const;
  int WateringsLeft() const { return curWaterCount; }
  bool IsPouring() const { return widgets.wateringObj.IsActiveSelf(); }
  const std::vector<Soil*>& Plots() const { return soilList; }

  const Widgets widgets;
  Event<Soil*> e_OnClickSoil;

 private:
  void LayPlots(const FlowerGardenLevelRow& round, const Deal& deal);
  void SetWaterings(int count);
  Routine FadeSoils();
  Routine PlayWatering();

  std::vector<Soil*> soilList;
  int curWaterCount = 0;
  RoutineHandle pouring;
};

}  // namespace FlowerGarden

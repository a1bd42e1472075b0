// One bar for each value, side by side, with today's date under the last. Heights are fractions of the area's.
#pragma once

#include <functional>
#include <span>

#include "engine/widgets/label.h"
#include "training/hub/dashboard/graph_scale.h"
#include "training/hub/dashboard/rising_graph.h"

class BarGraphUIHandler final : public RisingGraph {
 public:
  static constexpr float SPACE_BETWEEN_BARS = 8;

  struct Widgets {
    OpacityGroup& graphcg;
    Label& dateTxt;
    // Adds one bar, which has a child "mark".
    std::function<Node&(Node& area, bool isToday)> BarPrefab;
  };

  explicit BarGraphUIHandler(Widgets widgets) : RisingGraph(widgets.graphcg), ui(std::move(widgets)) {}

  void ShowGraph(std::span<const float> values) { ShowGraph(values, RangeOf(values)); }
  void ShowGraph(std::span<const float> values, ValueRange range);
  // The two halves of showing.
  void InitializeGraph(std::span<const float> values, ValueRange range);
  void LerpYValues() { RiseTo(BarValues); }

  void Arrange(const Box& box) override;

 private:
  Widgets ui;
  std::vector<Node*> currentBars;
  std::vector<float> BarValues;
};

// A line with a dot for each value, a labelled axis, and a date on the last dot. Heights are in cells, of which the
// area is `LINE_GRAPH_CELLS` high.
#pragma once

#include <functional>
#include <span>

#include "engine/widgets/label.h"
#include "engine/widgets/polyline.h"
#include "training/hub/dashboard/graph_scale.h"
#include "training/hub/dashboard/rising_graph.h"

class LineGraphUIHandler final : public RisingGraph {
 public:
  struct Widgets {
    OpacityGroup& graphcg;
    // These two fill the area; the line's pivot is its lower left corner.
    Polyline& lineRenderer;
    Node& DotParent;
    std::function<Node&(Node& parent, bool isLast)> DotPrefab;
    // The axis labels, top first.
    std::vector<Label*> SideValues;
    Label& SideHeader;
    // On a child of the area.
    Label& dateTxt;
  };

  explicit LineGraphUIHandler(Widgets widgets) : RisingGraph(widgets.graphcg), ui(std::move(widgets)) {}

  // Levels, on a fixed axis from 0 to 10. `textLabel` is the key of the axis title.
  void ShowGraph(std::span<const int> values, std::string_view textLabel);
  // Scaled between their own lowest and highest.
  void ShowGraph(std::span<const float> values, std::string_view textLabel);
  // As heights in cells.
  void ShowGraph(std::span<const float> values);
  void SetDateOfLatestPoint(const DateTime& date);

  // The steps of showing: the dots, all of them on the baseline, and the rise.
  void InitializeGraph(size_t length);
  void UpdateDotPositions(size_t length) { Flatten(std::max(length, MIN_POINTS)); }
  void LerpYValues(std::span<const float> values, ValueRange range) { RiseTo(ScaleLine(values, range)); }

  void Arrange(const Box& box) override;

 private:
  static constexpr size_t MIN_POINTS = 2;

  void Plot(std::span<const float> points, ValueRange range);

  Widgets ui;
  std::vector<Node*> Dot;
};

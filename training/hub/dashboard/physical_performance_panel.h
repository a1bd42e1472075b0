// The rides of the last 14 days: four figures, each with a bar for every day.
#pragma once

#include "training/hub/dashboard/bar_graph.h"

class PhysicalPerformancePanel final : public Component {
 public:
  struct Chart {
    Label& figure;
    BarGraphUIHandler& graph;
    // The values at the graph's top and foot.
    Label &highest, &lowest;
    Node& noData;
  };

  struct Widgets {
    Chart HeartRate, PedalRate, DistanceTravelled, CyclingDuration;
  };

  explicit PhysicalPerformancePanel(const Widgets& widgets) : ui(widgets) {}

  void AssignValues();

 private:
  void OnEnable() override { AssignValues(); }

  Widgets ui;
};

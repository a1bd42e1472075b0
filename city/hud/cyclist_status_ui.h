// The rider's figures: heart rate, distance left, cadence and attention, renewed once a second.
#pragma once

#include <string>

#include "engine/core/node.h"

class Label;
class VudoziderAttentionReader;

struct DistanceText {
  // Whole metres below a kilometre, and from there kilometres with at most one decimal.
  static DistanceText Of(float metres);
  bool operator==(const DistanceText&) const = default;

  std::string number, unit;
};

class CyclistStatusUI final : public Component {
 public:
  static constexpr float ATTENTION_THRESHOLD = 0.2f;

  struct Widgets {
    VudoziderAttentionReader& attentionBarReader;
    Label &heartRateUI, &distanceUI, &distanceUnitUI, &cadenceUI, &attentionValueUI;
  };

  explicit CyclistStatusUI(Widgets widgets) : ui(widgets) {}

  void StartAttentionBarReading();
  void StartUpdate();
  // Of the attention bars.
  void ToggleVisibility();

  bool visible = false;

 private:
  void Start() override;
  Routine Refresh();

  Widgets ui;
  RoutineHandle refreshing;
};

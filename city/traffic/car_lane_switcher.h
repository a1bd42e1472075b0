// Moves something that is laid out for left-hand traffic across the street when the right lane is ridden.
#pragma once

#include "city/plan/lane_graph.h"
#include "engine/spatial/transform.h"

class CarLaneSwitcher final : public Component {
 public:
  static constexpr float SHIFT = 7;

  explicit CarLaneSwitcher(Lane lane) : lane(lane) {}

 private:
  void Start() override {
    if (lane == Lane::Right) Transform::Of(node()).Translate(axis::RIGHT * SHIFT);
  }

  Lane lane;
};

// Watches a scene's cars and remembers the worst that it has seen of them.
#pragma once

#include <gtest/gtest.h>

#include "city/traffic/traffic_car.h"

// Keeps running extremes over all its cars. A test calls Look repeatedly while time runs and
// ExpectOrderly at the end; what happens between two looks goes unseen.
class TrafficWatch {
 public:
  // Cars are collected once, so later ones are not watched. The plan and the cars must outlive
  // this object.
  TrafficWatch(Node& root, const CityPlan& plan) : plan(plan) {
    for (TrafficCar* car : root.GetAllInChildren<TrafficCar>()) cars.push_back({car, Time::Now()});
  }

  void Look() {
    for (Watched& watched : cars) {
      const Transform& body = Transform::Of(watched.car->node());
      leastUpright = std::min(leastUpright, body.Up().y);
      for (const Transform* wheel : {watched.car->wheelsTransforms.frontLeft, watched.car->wheelsTransforms.frontRight,
                                     watched.car->wheelsTransforms.backLeft, watched.car->wheelsTransforms.backRight})
        leastKerbGap = std::min(leastKerbGap, GapToKerb(OnGround(wheel->Position())));
      // Creeping at 3 km/h or less counts as standing.
      if (watched.car->SpeedKmh() > 3) watched.lastMoved = Time::Now();
      longestStand = std::max(longestStand, Time::Now() - watched.lastMoved);
    }
  }

  void ExpectOrderly() const {
    // Up().y is the cosine of the tilt, so 0.98 allows about 11 degrees. The starting values pass
    // too, so Look must have run before.
    EXPECT_GT(leastUpright, 0.98f);
    EXPECT_GT(leastKerbGap, 0.2f);
    // A car may queue for about a minute behind a full street.
    EXPECT_LT(longestStand, 90);
  }

 private:
  struct Watched {
    TrafficCar* car;
    double lastMoved;
  };

  // Negative on a pavement.
  float GapToKerb(Vec2 point) const {
    const Vec2 toEdge = glm::min(point - plan.bounds.min, plan.bounds.max - point);
    float gap = std::min(toEdge.x, toEdge.y);
    // Clamping finds the block's nearest point: from (13, 14) to a block ending at (10, 10) it is
    // 5, and inside a block 0.
    for (const CityPlan::Block& block : plan.blocks)
      gap = std::min(gap, glm::distance(glm::clamp(point, block.area.min, block.area.max), point));
    return gap - StreetSection::PAVEMENT_WIDTH;
  }

  const CityPlan& plan;
  std::vector<Watched> cars;
  float leastUpright = 1, leastKerbGap = UNBOUNDED;
  double longestStand = 0;
};

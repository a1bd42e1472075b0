// Who may go at the junctions, and how fast. A car's rays see only what is just ahead, so without these rules two
// cars would meet in a junction and wait for each other for good. The rules act through each car's speed limit.
//
// A junction takes one car at a time, or several that go straight along the same street. The rider comes first, then
// the car that has waited longest, and none enters unless there is room in the street beyond.
#pragma once

#include "city/traffic/traffic_car.h"

class TrafficRules final : public Component {
 public:
  explicit TrafficRules(const Transform& bicycle) : bicycle(bicycle) {}

  // The car's present speed limit is what it keeps to on an open street.
  void Register(TrafficCar& car, const Bounds& body);

 private:
  enum class Stage { Cruising, Approaching, Crossing };

  struct Driver {
    TrafficCar* car;
    const Transform* transform;
    float cruisingSpeed;
    // How far the body reaches from its origin.
    float front, back;
    Stage stage = Stage::Cruising;
    // The street that it is on, or is let across into.
    const WaypointPath* street = nullptr;
    // From its approach until its tail has left the junction.
    const WaypointPath* way = nullptr;
    double waitingSince = 0;
    Seconds stalled = 0;
    // As of this frame.
    Vec2 position, nose, forward;

    const WaypointPath::Crossing& crossing() const { return *way->crossing; }
    float DistanceToJunction() const { return glm::dot(crossing().entry - nose, DirectionOf(crossing().arriving)); }
  };

  void Update() override;
  void Advance(Driver& driver) const;
  void EdgePastIfStalled(Driver& driver) const;
  // The car ahead in the same lane, if one is near.
  const Driver* Leader(const Driver& driver) const;
  bool IsReadyToCross(const Driver& driver) const;
  bool MayCross(const Driver& driver) const;
  bool IsKeptForRider(const Box& junction) const;
  float SpeedLimit(const Driver& driver) const;

  const Transform& bicycle;
  std::vector<Driver> drivers;
};

#include "city/traffic/traffic_rules.h"

#include <algorithm>

namespace {

// A car asks for the junction from this far, and without it stops this far short, behind the zebra crossing.
constexpr float ASKING_DISTANCE = 18, STOP_LINE = 9;
// A junction is kept clear from when the rider is this near.
constexpr float RIDER_LEAD = 8;
constexpr int CARS_PER_STREET = 3;
constexpr float TURNING_SPEED_KMH = 14;
// Metres a second, each second.
constexpr float GENTLE_BRAKING = 1.8f;
// A queue keeps just beyond the reach of the cars' rays, which would stop them with a jolt.
constexpr float QUEUE_GAP = 10.2f, LOOK_AHEAD = 32, LANE_HALF_WIDTH = 1.9f;
constexpr Seconds PATIENCE = 3;
constexpr float EDGING_CAUTION = 0.3f;

// The speed from which gentle braking comes down to `endSpeed` within that distance, both in km/h.
float SpeedToSlowWithin(float metres, float endSpeed = 0) {
  constexpr float KMH_SQUARED = KMH_PER_METRE_SECOND * KMH_PER_METRE_SECOND;
  return std::sqrt(endSpeed * endSpeed + 2 * GENTLE_BRAKING * std::max(metres, 0.f) * KMH_SQUARED);
}

bool CanShare(const WaypointPath::Crossing& a, const WaypointPath::Crossing& b) {
  return a.isStraight && b.isStraight && (a.arriving == b.arriving || a.arriving == Opposite(b.arriving));
}

}  // namespace

void TrafficRules::Register(TrafficCar& car, const Bounds& body) {
  drivers.push_back({&car, &Transform::Of(car.node()), car.carSetting.limitSpeed, body.max.z, -body.min.z});
}

void TrafficRules::Update() {
  std::erase_if(drivers, [](const Driver& driver) { return !driver.car->node().IsActiveSelf(); });
  for (Driver& driver : drivers) Advance(driver);
  for (Driver& driver : drivers) {
    if (IsReadyToCross(driver) && MayCross(driver)) {
      driver.stage = Stage::Crossing;
      driver.street = driver.way->nextWay.front();
    }
    EdgePastIfStalled(driver);
    driver.car->carSetting.limitSpeed = SpeedLimit(driver);
  }
}

void TrafficRules::Advance(Driver& driver) const {
  driver.position = OnGround(driver.transform->Position());
  driver.forward = OnGround(driver.transform->Forward());
  driver.nose = driver.position + driver.forward * driver.front;
  const WaypointPath* way = driver.car->CurrentWay();
  if (!way) return;

  if (driver.stage == Stage::Crossing && way != driver.way &&
      !driver.crossing().area.Grown(driver.back).Contains(driver.position))
    driver.stage = Stage::Cruising;
  if (driver.stage != Stage::Cruising) return;
  if (way->crossing) {
    driver.stage = Stage::Approaching;
    driver.way = way;
    driver.waitingSince = Time::Now();
  } else {
    driver.street = way;
  }
}

// In a turn the rays sweep over the other lane and the kerb, where someone may be waiting for this very car to pass.
void TrafficRules::EdgePastIfStalled(Driver& driver) const {
  if (driver.stage != Stage::Crossing) {
    driver.stalled = 0;
  } else if (driver.car->Blocked()) {
    driver.stalled += node().scene().Delta(TimeBase::Play);
  }
  driver.car->caution = driver.stalled > PATIENCE ? EDGING_CAUTION : 1;
}

const TrafficRules::Driver* TrafficRules::Leader(const Driver& driver) const {
  const Driver* leader = nullptr;
  float nearest = LOOK_AHEAD;
  for (const Driver& other : drivers) {
    const Vec2 offset = other.position - driver.position;
    const float ahead = glm::dot(offset, driver.forward);
    const bool isInLane = std::abs(glm::dot(offset, RightOf(driver.forward))) < LANE_HALF_WIDTH &&
                          glm::dot(other.forward, driver.forward) > 0.7f;
    if (ahead > 0 && ahead < nearest && isInLane) {
      leader = &other;
      nearest = ahead;
    }
  }
  return leader;
}

// First in its queue, near the line, and with room beyond.
bool TrafficRules::IsReadyToCross(const Driver& driver) const {
  if (driver.stage != Stage::Approaching || driver.DistanceToJunction() > ASKING_DISTANCE) return false;
  const bool isBehindAnother = std::ranges::any_of(drivers, [&](const Driver& other) {
    return other.stage == Stage::Approaching && other.street == driver.street &&
           other.DistanceToJunction() < driver.DistanceToJunction();
  });
  return !isBehindAnother &&
         std::ranges::count(drivers, driver.way->nextWay.front(), &Driver::street) < CARS_PER_STREET;
}

bool TrafficRules::MayCross(const Driver& driver) const {
  if (IsKeptForRider(driver.crossing().area)) return false;
  return std::ranges::none_of(drivers, [&](const Driver& other) {
    if (other.stage == Stage::Cruising || &other == &driver ||
        other.crossing().junction != driver.crossing().junction || CanShare(other.crossing(), driver.crossing()))
      return false;
    return other.stage == Stage::Crossing || (other.waitingSince < driver.waitingSince && IsReadyToCross(other));
  });
}

bool TrafficRules::IsKeptForRider(const Box& junction) const {
  const Vec2 rider = OnGround(bicycle.Position());
  return junction.Contains(rider) || junction.Contains(rider + OnGround(bicycle.Forward()) * RIDER_LEAD);
}

float TrafficRules::SpeedLimit(const Driver& driver) const {
  float limit = driver.cruisingSpeed;
  if (driver.stage == Stage::Approaching)
    limit = std::min(limit, SpeedToSlowWithin(driver.DistanceToJunction() - STOP_LINE));
  if (driver.stage == Stage::Crossing && !driver.crossing().isStraight)
    limit = std::min(limit, SpeedToSlowWithin(driver.DistanceToJunction(), TURNING_SPEED_KMH));
  if (const Driver* leader = Leader(driver)) {
    const float gap = glm::distance(leader->position, driver.nose) - leader->back;
    limit = std::min(limit, SpeedToSlowWithin(gap - QUEUE_GAP, leader->car->SpeedKmh()));
  }
  return limit;
}

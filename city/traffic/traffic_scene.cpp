/*
 * Builds the traffic in one pass: the ground, the rules, the street paths and then up to 48 parked
 * cars. AddTraffic shuffles the paths and gives each car a path of its own, so no two cars start
 * on the same one. AddCar fits out a single car and leaves its path unset; AddTraffic sets the
 * path afterwards and then hands the car to the rules.
 */
#include "city/traffic/traffic_scene.h"

#include "city/layers.h"
#include "city/traffic/car_lane_switcher.h"
#include "city/traffic/object_distance_behavior.h"
#include "city/traffic/traffic_rules.h"
#include "engine/core/random.h"
#include "engine/spatial/mesh_renderer.h"

namespace {

constexpr size_t CAR_COUNT = 48;
constexpr float BODY_RANGE = 190, WHEEL_RANGE = 110, SHADOW_RANGE = 70;
// The hull is this much narrower than the model with its mirrors.
constexpr float MIRRORS = 0.2f;

void AddWheels(Node& car, const CarModel& model) {
  constexpr std::array<std::array<const char*, 2>, 3> NAMES = {{{"FR", "FL"}, {"BR", "BL"}, {"BR2", "BL2"}}};
  // NAMES covers three axles, so a model may have at most three hubs.
  for (size_t axle = 0; axle < model.hubs.size(); ++axle) {
    AddMesh(car, NAMES[axle][0], model.wheel, model.hubs[axle], {.range = WHEEL_RANGE});
    // The twin wheel is mirrored across the car's length: a hub at x = 0.8 puts it at x = -0.8.
    AddMesh(car, NAMES[axle][1], model.wheel, model.hubs[axle] * Vec3(-1, 1, 1), {.range = WHEEL_RANGE});
  }
}

}  // namespace

TrafficCar& AddCar(Node& parent, const CarModel& model, Vec3 position, float heading, const Transform& bicycle) {
  Node& node = AddSpatial(parent, model.name, position, Turn(heading)).node();
  const Bounds& bounds = model.body->bounds;
  AddMesh(node, model.name + " body", model.body, {}, {.range = BODY_RANGE, .shadowRange = SHADOW_RANGE})
      .node()
      .Add<Collider>(Collider::Setup{Collider::BoxShape{bounds.Size() - axis::RIGHT * MIRRORS}, bounds.Center(),
                                     layer::CARS, Collider::Role::Hull});
  AddWheels(node, model);

  Node& carStop = node.AddChild("CarStop");
  carStop.SetActive(false);
  carStop.Add<CarHold>();
  node.Add<ObjectDistanceBehavior>(BODY_RANGE, AudioClip::Sound("EngineStart"));
  auto& car = node.Add<TrafficCar>(bicycle, carStop, node.Add<AudioSource>(AudioClip::Sound("CarEngine"), true));
  // Must be set before the car is registered, because TrafficRules takes the present limit as the
  // cruising speed.
  car.carSetting.limitSpeed = model.cruisingSpeed;
  if (model.steeringWheel)
    car.carSetting.carSteer =
        &AddMesh(node, "SteeringWheel", model.steeringWheel, model.steeringWheelPosition, {.range = WHEEL_RANGE});
  car.Configure();
  return car;
}

void AddTraffic(Node& parent, const CityPlan& plan, Lane lane, const Transform& bicycle) {
  Node& traffic = parent.AddChild("Traffic");
  traffic.AddChild("Ground").Add<Collider>(
      Collider::Setup{.shape = Collider::GroundShape{}, .layer = layer::DEFAULT, .role = Collider::Role::Fixed});
  auto& rules = traffic.Add<TrafficRules>(bicycle);

  std::vector<WaypointPath*> streets = AddWaypointPaths(traffic.AddChild("Ways"), plan, lane);
  Random::Shared().Shuffle(streets);
  const std::vector<CarModel> models = MakeCarModels();
  for (size_t index = 0; index < std::min(CAR_COUNT, streets.size()); ++index) {
    // Each car is parked by the left kerb and pulls out from there, or from across the street.
    const std::vector<const Transform*> waypoints = streets[index]->Waypoints();
    // The heading comes from the first two waypoints, so the path needs at least two.
    const Vec3 first = waypoints[0]->Position(), ahead = Normalized(waypoints[1]->Position() - first);
    const float toCenterLine = lane == Lane::Left ? StreetSection::CAR_LANE : -StreetSection::CAR_LANE;
    // First to the centre line, then SHIFT / 2 to the left of it. From the left lane the centre
    // line lies to the right, from the right lane to the left, hence the sign above; either way
    // the car ends up on the same side.
    const Vec3 parked = first + InWorld(RightOf(OnGround(ahead))) * (toCenterLine - CarLaneSwitcher::SHIFT / 2);

    // Models are dealt out in turn: with 5 models, cars 0, 5 and 10 share one.
    const CarModel& model = models[index % models.size()];
    Node& spot = AddSpatial(traffic, "Start", parked, LookRotation(ahead)).node();
    spot.Add<CarLaneSwitcher>(lane);
    TrafficCar& car = AddCar(spot, model, {}, 0, bicycle);
    car.path = streets[index];
    rules.Register(car, model.body->bounds);
  }
}

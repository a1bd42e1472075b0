/*
 * Drives a car by the torque and steering of its wheel colliders, in small steps. Configure must
 * come first: it finds the wheels and makes the colliders, ray origin and body that Init uses.
 * Init enters the path and starts DriveLoop, whose steps steer for the current waypoint, move on
 * to the next, look for obstacles and load the wheels. `brake` carries the demand from the
 * obstacle test to DriveWheels. Apart from the loop, LateUpdate fits the engine's volume to the
 * distance from the bicycle.
 */
#include "city/traffic/traffic_car.h"

#include <algorithm>

#include "city/layers.h"
#include "city/traffic/object_distance_behavior.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/spatial/mesh_renderer.h"
#include "foundation/audio/audio_source.h"
#include "foundation/audio/mix_levels.h"
#include "platform/strings.h"

namespace {

constexpr Seconds DRIVE_STEP = 0.02f, TURNING_TIME = 8;
constexpr float WAYPOINT_REACH = 5;

constexpr int STEPS_PER_OBSTACLE_TEST = 6;
constexpr float FORWARD_REACH = 10, ANGLED_REACH = 4, RAY_ANGLE = 20, ANGLED_RAYS_WITHIN = 80;
// The demand for an obstacle is this over its distance. One nearer than the least distance asks for no more.
constexpr float OBSTACLE_DEMAND = 10000, LEAST_OBSTACLE_DISTANCE = 0.01f;
// The demand grows from the least to the most over this many km/h above the limit.
constexpr float LEAST_OVERSPEED_DEMAND = 100, MOST_OVERSPEED_DEMAND = 1000, OVERSPEED_SPAN = 10;
constexpr float TORQUE_PER_POWER = 30;

constexpr float STANDING_SPEED = 1;
constexpr Seconds SILENT_AFTER = 2, ENGINE_START_TIME = 2;
constexpr float ENGINE_START_RANGE = 20, ENGINE_RANGE = 200;
// A car further off holds none of the mixer's voices.
constexpr float EARSHOT = 40;

constexpr float LEAST_MASS = 4000, WHEEL_MASS = 1500, SUSPENSION_DISTANCE = 0.05f;
constexpr float RAY_HEIGHT = 0.5f, RAY_AHEAD_OF_AXLE = 0.6f;
constexpr float STEER_PER_WHEELBASE = 12, LEAST_STEER_ANGLE = 35, MOST_STEER_ANGLE = 72;

}  // namespace

Transform* TrafficCar::GetTransformWheel(std::string_view wheelName) const {
  Node* found = node().Find(wheelName);
  return found ? &Transform::Of(*found) : nullptr;
}

WheelCollider& TrafficCar::SetWheelComponent(const Transform& w) {
  const std::string name = w.node().name + " collider";
  if (Node* old = node().Find(name)) old->Destroy();
  // A wheel's width lies along x, so its diameter is the mesh's extent in z: 0.66 at scale 1 gives
  // a radius of 0.33.
  const float radius = w.node().Get<MeshRenderer>()->mesh->bounds.Size().z * w.localScale.z / 2;
  return AddSpatial(node(), name, w.localPosition)
      .node()
      .Add<WheelCollider>(
          WheelCollider::Setup{radius, carSetting.springs, carSetting.dampers, SUSPENSION_DISTANCE, WHEEL_MASS});
}

// Wheels that were set beforehand are kept. The first four must be there, as they are used
// unchecked; the second rear pair may stay null.
void TrafficCar::Configure() {
  CarWheelsTransform& wheels = wheelsTransforms;
  for (auto [transform, name] : {std::pair{&wheels.frontRight, "FR"},
                                 {&wheels.frontLeft, "FL"},
                                 {&wheels.backRight, "BR"},
                                 {&wheels.backLeft, "BL"},
                                 {&wheels.backRight2, "BR2"},
                                 {&wheels.backLeft2, "BL2"}})
    if (!*transform) *transform = GetTransformWheel(name);

  const Vec3 frontHub = wheels.frontRight->localPosition;
  Node* rayOrigin = node().Find("RayC");
  mRayC = rayOrigin ? &Transform::Of(*rayOrigin)
                    : &AddSpatial(node(), "RayC", {0, RAY_HEIGHT, frontHub.z + RAY_AHEAD_OF_AXLE});
  // The longer the wheelbase, the sharper the car may steer. One of 4.35 gives 52.2, cut to 52
  // degrees; one of 2.75 gives 33, raised to 35.
  const float wheelbase = glm::distance(frontHub, wheels.backRight->localPosition);
  carSetting.maxSteerAngle =
      std::trunc(std::clamp(wheelbase * STEER_PER_WHEELBASE, LEAST_STEER_ANGLE, MOST_STEER_ANGLE));

  wheel = {wheels.frontRight, wheels.frontLeft, wheels.backRight, wheels.backLeft};
  shiftCentre = {};
  for (int index = 0; index < WHEEL_COUNT; ++index) {
    wCollider[index] = &SetWheelComponent(*wheel[index]);
    // The mean of the points where the wheels touch the road. So low a centre of mass helps to
    // keep the car from tipping in turns.
    shiftCentre += (wheel[index]->localPosition - axis::UP * wCollider[index]->setup.radius) / float{WHEEL_COUNT};
  }

  myRigidbody = node().Get<Vehicle>();
  if (!myRigidbody) myRigidbody = &node().Add<Vehicle>(LEAST_MASS);
  myRigidbody->mass = std::max(myRigidbody->mass, LEAST_MASS);
}

void TrafficCar::Start() {
  if (path) Init(*path);
}

void TrafficCar::Init(WaypointPath& pth) {
  path = atualWay = &pth;
  body = &Transform::Of(node());
  // The body takes up its centre of mass, and the place that the car was moved to, when it is enabled.
  myRigidbody->SetEnabled(false);
  myRigidbody->centerOfMass = shiftCentre;
  myRigidbody->SetEnabled(true);
  DefineNewPath();
  // The car is taken to stand at the first waypoint, so it heads for the second; on a path with
  // just one, the index stays 0. The path must not be empty.
  currentNode = std::min<size_t>(1, nodes.size() - 1);
  distance = glm::distance(body->Position(), nodes[currentNode]->Position());
  RestartRoutine(driving, DriveLoop());
}

void TrafficCar::DefineNewPath() {
  isTurning = true;
  nodes = atualWay->Waypoints();
  currentNode = 0;
  // An earlier timer would otherwise end the new turn too soon.
  turning.Stop();
  turning = After(TURNING_TIME, [this] { isTurning = false; });
}

void TrafficCar::PushBack(float metres) { myRigidbody->Shift(-Transform::Of(node()).Forward() * metres); }

Routine TrafficCar::DriveLoop() {
  for (;;) {
    DriveStep();
    // Real time, so that the loop goes on while the ride is paused and FollowPause can notice the
    // pause and its end.
    co_await Wait(DRIVE_STEP, TimeBase::Real);
  }
}

void TrafficCar::DriveStep() {
  FollowPause();
  // The unit vector's x is the sine of the angle to the waypoint. On level ground, one 30 degrees
  // to the right gives 0.5, and so 20 of a maximum of 40 degrees.
  steer = Normalized(body->PointToLocal(nodes[currentNode]->Position())).x * carSetting.maxSteerAngle;
  speed = glm::length(myRigidbody->Velocity()) * KMH_PER_METRE_SECOND;
  mRayC->localRotation = Turn(steer);
  VerificaPoints();
  // VerificaPoints switches the node off at the end of a path that leads nowhere further.
  if (!node().IsActive()) return;
  if (++iRC == STEPS_PER_OBSTACLE_TEST) {
    brake = FixedRaycasts();
    iRC = 0;
  }
  ListenToEngine();
  DriveWheels();
}

void TrafficCar::FollowPause() {
  if (IsRidePaused()) {
    CarStop.SetActive(true);
    engineSound.Pause();
    hasResume = false;
  } else if (!std::exchange(hasResume, true)) {
    CarStop.SetActive(false);
    engineSound.UnPause();
  }
}

void TrafficCar::VerificaPoints() {
  if (distance < WAYPOINT_REACH) {
    if (currentNode + 1 < nodes.size()) {
      ++currentNode;
    } else if (WaypointPath* next = atualWay->nextWay.empty() ? nullptr : Random::Shared().Pick(atualWay->nextWay)) {
      atualWay = next;
      DefineNewPath();
    } else {
      return node().SetActive(false);
    }
  }
  distance = glm::distance(body->Position(), nodes[currentNode]->Position());
}

std::optional<float> TrafficCar::Probe(Vec3 direction, float reach) const {
  const auto hit = PhysicsWorld::Of(node()).Raycast(Nose(), direction, reach * caution);
  if (!hit) return std::nullopt;
  const PhysicsLayer kind = hit->collider.setup.layer;
  const bool isScenery = kind == layer::DEFAULT || kind == layer::INTERACTABLE;
  // Scenery is no obstacle, except the bicycle, which is known by its node's name; if renamed on
  // one of these layers, it would no longer be braked for.
  if (isScenery && !Contains(hit->collider.node().name, "Bicycle")) return std::nullopt;
  return OBSTACLE_DEMAND / std::max(hit->distance, LEAST_OBSTACLE_DISTANCE);
}

float TrafficCar::FixedRaycasts() {
  const std::optional<float> ahead = Probe(mRayC->Forward(), FORWARD_REACH);
  blocked1 = ahead.has_value();
  if (glm::distance(body->Position(), bicycle.Position()) < ANGLED_RAYS_WITHIN) {
    for (float angle : {-RAY_ANGLE, RAY_ANGLE}) {
      // These rays keep to the body's heading, while the one ahead turns with the steering. A hit
      // here is returned at once, whatever lies ahead.
      const std::optional<float> aside = Probe(body->Rotation() * DirectionOf(angle), ANGLED_REACH);
      blocked2 = aside.has_value();
      if (aside) return *aside;
    }
  }
  return ahead.value_or(0);
}

void TrafficCar::ListenToEngine() {
  if (speed >= STANDING_SPEED) {
    timeStoped = 0;
    if (hasStopped && !hasPlayedEngine) RestartRoutine(engineStart, StartEngine());
    return;
  }
  if (!IsRidePaused()) timeStoped += Time::Delta();
  // More than two seconds of standing, not counting pauses, silence the engine and arm StartEngine
  // for the next move.
  if (timeStoped > SILENT_AFTER) {
    engineSound.Pause();
    hasPlayedEngine = false;
    hasStopped = true;
  }
}

Routine TrafficCar::StartEngine() {
  // Cleared first, so that the next step does not start this routine over while it waits.
  hasStopped = false;
  engineSound.maxDistance = ENGINE_START_RANGE;
  if (const auto* objDistance = node().Get<ObjectDistanceBehavior>()) engineSound.PlayOneShot(objDistance->engineStart);
  co_await Wait(ENGINE_START_TIME);
  engineSound.maxDistance = ENGINE_RANGE;
  engineSound.UnPause();
  hasPlayedEngine = true;
}

void TrafficCar::DriveWheels() {
  const float limit = carSetting.limitSpeed;
  if (speed > limit) {
    // At 35 with a limit of 30, the excess is 0.5 and the demand 550. The larger demand wins and
    // stays in `brake` until the next obstacle test.
    const float excess = std::min((speed - limit) / OVERSPEED_SPAN, 1.f);
    brake = std::max(brake, glm::mix(LEAST_OVERSPEED_DEMAND, MOST_OVERSPEED_DEMAND, excess));
  }
  // The torque fades toward the limit: 3600 from rest at a power of 120, 1800 at half the limit.
  // With a limit of 0 the test also avoids a division by zero.
  const float motorTorque = speed < limit ? carSetting.carPower * TORQUE_PER_POWER * (1 - speed / limit) : 0;
  for (int index = 0; index < WHEEL_COUNT; ++index) {
    const bool isFront = index < 2;
    wCollider[index]->brakeTorque = brake * carSetting.brakePower;
    wCollider[index]->motorTorque = isFront ? motorTorque : 0;
    wCollider[index]->steerAngle = isFront ? steer : 0;
    wheel[index]->localPosition = wCollider[index]->HubPosition();
    wheel[index]->localRotation = wCollider[index]->HubRotation();
  }

  const CarWheelsTransform& wheels = wheelsTransforms;
  if (wheels.backRight2) wheels.backRight2->localRotation = wheels.backRight->localRotation;
  if (wheels.backLeft2) wheels.backLeft2->localRotation = wheels.backLeft->localRotation;
  if (carSetting.carSteer)
    carSetting.carSteer->localRotation = Turn(steerCurAngle.y, steerCurAngle.x, steerCurAngle.z - steer);
}

void TrafficCar::LateUpdate() {
  if (!body) return;
  engineSound.distance = glm::distance(body->Position(), bicycle.Position());
  const float nearness = 1 - engineSound.distance / EARSHOT;
  // At 20, half of EARSHOT, the volume is a quarter of full. Beyond 40 the square would rise
  // again, but there the sound is stopped.
  engineSound.volume = mix::ENGINE * nearness * nearness;
  if (nearness <= 0) {
    engineSound.Stop();
  } else if (!engineSound.IsPlaying() && !IsRidePaused() && !hasStopped && !engineStart) {
    engineSound.Play();
  }
}

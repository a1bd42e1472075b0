/*
 * Moves the bicycle along a chain of paths. Each frame turns a target speed, from the sensor or
 * set from elsewhere, into progress from 0 to 1 on the current path. At the end it moves on to the
 * next path, or waits there until one is chosen. Entering a path goes through one function that
 * tells the listeners, reports an arrival, opens the connected paths and finds the next one. A car
 * ahead or a pause keeps it from moving.
 */
#include "city/bicycle/bicycle.h"

#include "city/bicycle/bicycle_camera.h"
#include "city/bicycle/bicycle_path_tracker.h"
#include "city/hud/direction_controller_ui.h"
#include "city/layers.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/interactable_location.h"
#include "city/ride/physical_training_activity.h"
#include "city/traffic/traffic_car.h"
#include "devices/managers/mgs_manager.h"
#include "engine/physics/physics_world.h"
#include "foundation/audio/audio_source.h"
#include "foundation/startup/application_manager.h"

namespace {

// The sensor's speed that counts as full speed.
constexpr float MAX_SENSOR_SPEED = 15;
// Shares of full speed up to this count as standing, so a faint reading does not make the bicycle
// creep.
constexpr float STANDING_TARGET = 0.05f;
constexpr float CAR_RAY_LENGTH = 3;
// Metres a second.
constexpr float PUSH_BACK_SPEED = 1;
// The point of its first segment that the bicycle faces before it moves.
constexpr float FIRST_AIM = 0.25f;

}  // namespace

// Set at creation so that curPath is there before Start, which replaces it if the tracker knows
// the path of the location just left.
void Bicycle::OnCreate() { curPath = parts.initialPath.Of(CityNavigationManager::instance->lane); }

void Bicycle::Start() {
  SetUseCadence(true);
  camera->TargetLookAt = &parts.cameraFocusPoint;
  camera->CamAnchor = &parts.cameraAnchorPoint;

  BicyclePathTracker& tracker = *BicyclePathTracker::instance;
  tracker.TrackPathOfLocationEntered();
  if (tracker.BicyclePathOfLocationEntered) curPath = tracker.BicyclePathOfLocationEntered.Get();

  const CityNavigationManager& city = *CityNavigationManager::instance;
  // Must be known before PlaceAtStartOfCurPath, which compares the path with the destination's.
  destinationLocation = city.FindLocationOrHome(CityNavigationManager::DestinationID());

  // The camera is put behind the rider first, since placing the bicycle may begin the arrival move.
  transform().SetPosition(curPath->GetPos(0));
  // Faces a point a quarter of the way along, as a single position gives no direction.
  transform().LookAt(curPath->GetPos(FIRST_AIM));
  camera->transform().SetPosition(parts.cameraAnchorPoint.Position());
  camera->transform().SetRotation(transform().Rotation());
  PlaceAtStartOfCurPath();
}

BicyclePath* Bicycle::DestinationPath() const {
  return destinationLocation ? destinationLocation->GetLocationPath() : nullptr;
}

void Bicycle::SetUseCadence(bool useCadence) { BicyclePathTracker::instance->MageneUseCadence = useCadence; }

void Bicycle::TeleportToCurrentTaskLocation() {
  if (!DestinationPath()) return;
  MoveOnTo(*DestinationPath());
  // UpdatePosition turns the bicycle only while it is moving, so after a jump from standstill it
  // has to be turned here.
  transform().LookAt(curPath->GetPos(FIRST_AIM));
  camera->SnapLookAtTarget();
  camera->OverrideCameraAnim();
}

void Bicycle::Update() {
  // Returns before Ride, so a pause keeps the place on the path and stops just the sound.
  if (PhysicalTrainingActivity::instance->Paused()) return SetRolling(false);
  if (ApplicationManager::instance->controlBikeViaSensor) ReadSensor();
  if (TargetSpeedPercentage <= STANDING_TARGET) TargetSpeedPercentage = 0;
  // The car test comes first because it also acts: it zeroes the speed and may push the car back.
  // With CanMove in front, a bicycle that may not move would skip that.
  const bool isFree = !IsStoppedByCar() && CanMove;
  // The car test may just have zeroed the target speed. WaitingForPath is still the value from the
  // last Ride.
  SetRolling(isFree && TargetSpeedPercentage != 0 && !WaitingForPath);
  if (isFree) Ride();
}

// A sensor that has dropped out keeps its last reading, which must not drive the bicycle.
void Bicycle::ReadSensor() {
  const auto& sensor = MGS_Manager::instance;
  if (!sensor || !sensor->IsConnected()) {
    TargetSpeedPercentage = 0;
  } else if (BicyclePathTracker::instance->MageneUseCadence) {
    TargetSpeedPercentage = sensor->mageneData.Cadence / MAX_CADENCE_POSSIBLE;
  } else {
    // A share of full speed: a reading of 7.5 gives 0.5. Nothing limits it to 1 here.
    TargetSpeedPercentage = sensor->mageneData.Speed / MAX_SENSOR_SPEED;
  }
}

bool Bicycle::IsStoppedByCar() {
  const auto hit = PhysicsWorld::Of(node()).Raycast(parts.rayAnchor.Position(), parts.rayAnchor.Forward(),
                                                    CAR_RAY_LENGTH, MaskOf(layer::CARS));
  if (!hit) return false;
  // With the sensor in control the target is read afresh next frame; otherwise it stays 0 until
  // something sets it.
  curSpeed = TargetSpeedPercentage = 0;
  Log::Error("hit {}", hit->collider.node().name);
  // The collider sits on a child node and the TrafficCar on its parent. The push is scaled by the
  // frame's time, so it does not depend on the frame rate.
  if (auto* car = hit->collider.node().parent()->Get<TrafficCar>(); car && car->Blocked())
    car->PushBack(PUSH_BACK_SPEED * Time::Delta());
  return true;
}

void Bicycle::SetRolling(bool rolling) {
  if (!rolling) {
    parts.bikeAudio.Stop();
  } else if (!parts.bikeAudio.IsPlaying()) {
    // Started only when silent, or the sound would begin anew each frame.
    parts.bikeAudio.Play();
  }
}

void Bicycle::Ride() {
  // Measured in shares of the path per second: a maxSpeed of 0.1 at half the target gives 0.05, so
  // a path takes 20 seconds.
  curSpeed = maxSpeed * TargetSpeedPercentage;
  pathPercentage = std::min(pathPercentage + curSpeed * Time::Delta(), 1.f);
  // While waiting, progress stays at 1, so the first frame that finds a nextPath moves on. Any
  // progress beyond 1 is cut off and not carried over.
  WaitingForPath = pathPercentage == 1 && !nextPath;
  if (pathPercentage == 1 && nextPath) {
    MoveOnTo(*nextPath);
  } else {
    UpdatePosition();
  }
}

void Bicycle::MoveOnTo(BicyclePath& path) {
  // The old path's connections are switched off before the new path is switched on. The new one
  // may be among them, and the other way round it would end up inactive.
  curPath->Connector.ActivateConnectedPaths(false);
  curPath->node().SetActive(false);
  curPath = &path;
  PlaceAtStartOfCurPath();
}

void Bicycle::PlaceAtStartOfCurPath() {
  OnEnterNewPath.Raise();
  // curPath is not null here, so a match also means that destinationLocation is set.
  if (curPath == DestinationPath()) destinationLocation->ReachLocation();
  curPath->node().SetActive(true);
  curPath->Connector.ActivateConnectedPaths(true);
  // At a fork the rider is asked for a direction; otherwise the first connection is taken at once.
  if (curPath->Connector.IsConnectedToMultiplePaths()) {
    CityNavigationManager::instance->directionControllerUI->ChooseDirection();
  } else {
    nextPath = curPath->Connector.GetPath(0);
  }
  pathPercentage = 0;
  UpdatePosition();
}

void Bicycle::UpdatePosition() {
  transform().SetPosition(curPath->GetPos(pathPercentage));
  // Looks at the point one fixed step ahead. At speed 0 that would be its own position, so it
  // keeps its last heading.
  if (curSpeed > 0) transform().LookAt(curPath->GetPos(pathPercentage + curSpeed * Time::FIXED_STEP));
}

/*
 * Every 2.5 seconds a routine measures the distance to the bicycle and switches the meshes, a
 * car's sound and an optional extra node on or off to match.
 */
#include "city/traffic/object_distance_behavior.h"

#include "city/bicycle/bicycle.h"
#include "city/traffic/traffic_car.h"
#include "engine/spatial/mesh_renderer.h"

namespace {

constexpr Seconds CHECK_INTERVAL = 2.5f;

}  // namespace

void ObjectDistanceBehavior::StartCheck(Bicycle& bicycle) { RestartRoutine(checking, CheckDistance(bicycle)); }

void ObjectDistanceBehavior::EnableObject(bool condition) {
  isVisible = condition;
  for (MeshRenderer* mesh : node().GetAllInChildren<MeshRenderer>()) mesh->SetEnabled(condition);
  if (auto* sound = node().Get<AudioSource>(); sound && node().Get<TrafficCar>()) sound->SetEnabled(condition);
}

Routine ObjectDistanceBehavior::CheckDistance(Handle<Bicycle> bicycle) {
  // Waiting out the frame lets a car that is added to the node after StartCheck be found here.
  co_await EndOfFrame();
  TrafficCar* car = node().Get<TrafficCar>();
  // The bicycle can be gone after a wait, so the handle is tested each time round.
  while (bicycle) {
    const float distanceToPlayer = glm::distance(bicycle->transform().Position(), Transform::Of(node()).Position());
    EnableObject(distanceToPlayer < distanceAmountLimit);
    if (disableObject) disableObject->SetActive(isVisible);
    if (car && !bicycle->isOnIntersection) car->CarStop.SetActive(false);
    if (car && bicycle->isOnIntersection && car->isTurning) co_return;
    co_await Wait(CHECK_INTERVAL);
  }
}

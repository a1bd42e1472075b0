/*
 * Walks a pedestrian along its waypoints, with a rest at each one reached. StartWalk resets the
 * walk; Update then either counts down a rest or turns and moves one step toward the current
 * waypoint. While startWalk is false Update does nothing, as in a pause, whereas isWaiting marks a
 * rest within the walk. The animators are told a speed of 0 or 1 to match.
 */
#include "city/pedestrians/simple_patrol_with_idle.h"

#include "city/layers.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"

namespace {

// A neighbour nearer than this gives no clear direction to steer in.
constexpr float NEAREST_NEIGHBOUR = 0.2f;

}  // namespace

void SimplePatrolWithIdle::OnCreate() {
  if (waypoints.size() < 2) Log::Warning("SimplePatrolWithIdle needs at least 2 waypoints.");
  // The appearance must already be on the node; without it SetSpeed does nothing.
  character = node().Get<CharacterAppearance>();
}

// A walker that is switched on again starts over and heads for waypoint 1 from wherever it stands.
void SimplePatrolWithIdle::OnEnable() { StartWalk(); }

void SimplePatrolWithIdle::Start() {
  ride.e_OnPause.Add(*this, &SimplePatrolWithIdle::PauseWalk);
  ride.e_OnResume.Add(*this, &SimplePatrolWithIdle::ResumeWalk);
}

void SimplePatrolWithIdle::StartWalk() {
  Log::Info("START WALK");
  // Drawn once for each start, so the rests of one walk are equally long.
  idleDuration = Random::Shared().Between(idleMin, idleMax);
  currentIndex = 1;
  startWalk = true;
  isWaiting = false;
  // One who was hidden during a pause has missed the resume, and would glide along with stiff limbs.
  for (CharacterAnimator* animator : std::exchange(pausedAnimators, {})) animator->SetEnabled(true);
  SetSpeed(1);
  node().SetActive(true);
}

void SimplePatrolWithIdle::SetSpeed(float value) {
  if (!character) return;
  for (CharacterAnimator* animator : character->Animators()) animator->Speed = value;
}

void SimplePatrolWithIdle::PauseWalk() {
  if (!node().IsActive()) return;
  SetSpeed(0);
  startWalk = false;
  pausedAnimators = node().GetAllInChildren<CharacterAnimator>();
  for (CharacterAnimator* animator : pausedAnimators) animator->SetEnabled(false);
}

void SimplePatrolWithIdle::ResumeWalk() {
  if (!node().IsActive()) return;
  // A rest goes on where it stopped, since waitTimer does not run down while startWalk is false.
  SetSpeed(isWaiting ? 0 : 1);
  startWalk = true;
  for (CharacterAnimator* animator : std::exchange(pausedAnimators, {})) animator->SetEnabled(true);
}

void SimplePatrolWithIdle::AdvanceWaypoint() {
  currentIndex += direction;
  if (currentIndex >= std::ssize(waypoints)) {
    // With 5 waypoints, index 5 wraps to 0, and the walker makes for the first point from the
    // last.
    currentIndex = 0;
  } else if (currentIndex < 0) {
    direction = 1;
    currentIndex = 1;
  }
}

void SimplePatrolWithIdle::Hide() {
  startWalk = false;
  node().SetActive(false);
}

void SimplePatrolWithIdle::Resume() {
  node().SetActive(true);
  startWalk = true;
}

void SimplePatrolWithIdle::StartWalkDebug() {
  if (!waypoints.empty()) Transform::Of(node()).SetPosition(waypoints.front()->Position());
  StartWalk();
}

Vec3 SimplePatrolWithIdle::Avoidance(Vec3 position) const {
  Vec3 avoidance;
  for (const Collider* other : PhysicsWorld::Of(node()).OverlapSphere(position, avoidanceRadius, MaskOf(layer::NPC))) {
    if (&other->node() == &node()) continue;
    Log::Info("{} hit {}", node().name, other->node().name);
    const Vec3 away = position - Transform::Of(other->node()).Position();
    // Dividing by the square gives a push of 1 / distance: 2 at 0.5, 4 at 0.25.
    if (const float distance = glm::length(away); distance > NEAREST_NEIGHBOUR)
      avoidance += away / (distance * distance);
  }
  return avoidance;
}

void SimplePatrolWithIdle::Update() {
  if (!startWalk || waypoints.size() < 2) return;
  if (isWaiting) {
    waitTimer -= Time::Delta();
    if (waitTimer > 0) return;
    isWaiting = false;
    return AdvanceWaypoint();
  }

  Transform& transform = Transform::Of(node());
  const Vec3 position = transform.Position(), toTarget = waypoints.at(currentIndex)->Position() - position;
  // The target pulls with a length of 1 however far it is, so a push of 2 at a strength of 0.45
  // weighs 0.9 against it.
  const Vec3 heading = Normalized(toTarget) + avoidanceStrength * Avoidance(position);
  // The walker moves the way it faces, which lags behind the heading, so it could miss the exact
  // point and circle it without this tolerance.
  if (glm::length(toTarget) > waypointTolerance) {
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading), turnSpeed * Time::Delta()));
    transform.Translate(axis::FORWARD * moveSpeed * Time::Delta());
    SetSpeed(1);
  } else {
    SetSpeed(0);
    isWaiting = true;
    waitTimer = idleDuration;
  }
}

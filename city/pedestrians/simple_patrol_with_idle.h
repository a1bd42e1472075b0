// A walker. It goes round its waypoints, rests a moment at each, steers round its neighbours, and stands still while
// the ride is paused.
#pragma once

#include "city/pedestrians/character_appearance.h"

// The ride's events, which must outlive the walkers' first frame.
struct PauseEvents {
  Event<>&e_OnPause, &e_OnResume;
};

class SimplePatrolWithIdle final : public Component {
 public:
  explicit SimplePatrolWithIdle(const PauseEvents& ride) : ride(ride) {}

  // The walker is taken to stand on its first waypoint and heads for the second.
  void StartWalk();
  void PauseWalk();
  void ResumeWalk();
  void SetSpeed(float value);
  // After the last waypoint comes the first.
  void AdvanceWaypoint();
  void Hide();
  void Resume();
  // Jumps to the first waypoint and starts from there.
  void StartWalkDebug();

  std::vector<const Transform*> waypoints;
  float moveSpeed = 2;
  // Degrees a second.
  float turnSpeed = 180;
  float waypointTolerance = 0.25f;
  // The rest at a waypoint is drawn between these at every start.
  Seconds idleMin = 0, idleMax = 1.5f;
  float avoidanceRadius = 1.2f, avoidanceStrength = 1.5f;
  int currentIndex = 0, direction = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  Vec3 Avoidance(Vec3 position) const;

  PauseEvents ride;
  Handle<CharacterAppearance> character;
  Seconds idleDuration = 2, waitTimer = 0;
  bool isWaiting = false, startWalk = false;
  std::vector<CharacterAnimator*> pausedAnimators;
};

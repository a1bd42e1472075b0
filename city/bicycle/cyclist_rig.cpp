/*
 * Poses the cyclist from the distance covered and the flags in `parameters`. `LateUpdate` advances
 * the crank, eases the turn and the effort, and calls `Pose`, which rotates the rigid parts and
 * then has `PoseSide` stretch each leg to its pedal and each arm to its grip. `BicycleAnimator`
 * writes the parameters in `Update`, so they are fresh by then.
 */
#include "city/bicycle/cyclist_rig.h"

#include <algorithm>
#include <cmath>

#include "city/plan/road_network.h"

namespace {

using namespace cyclist;

// Two turns of the crank a segment, so covering one `SEGMENT_LENGTH` adds 720 degrees.
constexpr float METRES_PER_TURN = RoadNetwork::SEGMENT_LENGTH / 2;
// Degrees a second at which the lean is full.
constexpr float FULL_TURN_RATE = 28;
constexpr float MAX_LEAN = 9, MAX_STEER = 14, MAX_GLANCE = 12, SWAY = 1.8f;
constexpr float EASE_RATE = 4;

// Joins `root` to `end` with two bones, the joint between them bent toward `bend`.
void Reach(const CyclistRig::Limb& limb, Vec3 root, Vec3 end, float upper, float lower, Vec3 bend) {
  const Vec3 along = glm::normalize(end - root);
  const float span = std::min(glm::distance(root, end), upper + lower);
  // The law of cosines gives how far along the line the joint stands. With two bones of 0.4 and a
  // span of 0.6 that is 0.3, and the joint stands sqrt(0.16 - 0.09), about 0.26, off the line. An
  // end out of reach leaves the limb straight.
  const float toJoint = (upper * upper - lower * lower + span * span) / (2 * span);
  const Vec3 outward = glm::normalize(bend - along * glm::dot(bend, along));
  const Vec3 joint = root + along * toJoint + outward * std::sqrt(std::max(0.f, upper * upper - toJoint * toJoint));
  limb.upper->localPosition = root;
  limb.upper->localRotation = Quat(axis::FORWARD, glm::normalize(joint - root));
  limb.lower->localPosition = joint;
  limb.lower->localRotation = Quat(axis::FORWARD, glm::normalize(end - joint));
}

}  // namespace

void CyclistRig::Start() {
  lastPosition = Transform::Of(node()).Position();
  Pose();
}

void CyclistRig::LateUpdate() {
  const Vec3 position = Transform::Of(node()).Position();
  // The position is stored even when no time passes, so a move during a pause does not spin the
  // crank afterwards.
  const float covered = glm::distance(std::exchange(lastPosition, position), position);
  const Seconds delta = node().scene().Delta(TimeBase::Play);
  if (delta <= 0) return;

  if (parameters.Moving) crankAngle += covered / METRES_PER_TURN * 360;
  const float ease = 1 - std::exp(-EASE_RATE * delta);
  // A turn of 0.28 degrees in 0.02 seconds is 14 a second, which gives half the lean.
  float turn = std::clamp(parameters.RotationDifference / delta / FULL_TURN_RATE, -1.f, 1.f);
  if (parameters.Left || parameters.Right) turn = parameters.Left ? -1 : 1;
  turning = glm::mix(turning, turn, ease);
  effort = glm::mix(effort, parameters.Moving ? 1.f : 0.f, ease);
  Pose();
}

void CyclistRig::Pose() {
  const float sway = std::sin(glm::radians(crankAngle)) * SWAY * effort;
  parts.lean.localRotation = Turn(0, 0, -turning * MAX_LEAN + sway / 3);
  parts.steering.localRotation = Turn(turning * MAX_STEER);
  parts.torso.localRotation = Turn(turning * MAX_GLANCE, 0, -sway);
  for (Transform* spun : {&parts.frontWheel, &parts.rearWheel, &parts.crank}) spun->localRotation = Turn(0, crankAngle);
  // The sides come last, as they read the rotations of crank, torso and steering set above.
  PoseSide(parts.sides[0], 1);
  PoseSide(parts.sides[1], -1);
}

void CyclistRig::PoseSide(const Side& side, float sign) {
  const Vec3 mirror{sign, 1, 1};
  // The sign flips the whole offset, which puts the pedals opposite each other, while `mirror`
  // flips only x.
  const Vec3 pedal = CRANK_AXLE + parts.crank.localRotation * Vec3(PEDAL_SPREAD, CRANK_LENGTH, 0) * sign;
  side.foot->localPosition = pedal;
  Reach(side.leg, SADDLE + HIP * mirror, pedal + Vec3(0, ANKLE_HEIGHT, -ANKLE_HEIGHT), THIGH, SHIN,
        {0.2f * sign, 0.3f, 1});
  Reach(side.arm, SADDLE + parts.torso.localRotation * (SHOULDER * mirror),
        HEADSET + parts.steering.localRotation * (GRIP * mirror), UPPER_ARM, FOREARM, {0.7f * sign, -0.4f, -0.6f});
}

/*
 * Shows one cyclist out of the list at the start and hides the rest, then compares the bicycle's
 * heading and position with the previous frame's and hands the result to that cyclist as its
 * parameters.
 */
#include "city/bicycle/bicycle_animator.h"

#include <cmath>

#include "data/accounts/account_manager.h"
#include "foundation/startup/application_manager.h"

namespace {

int ChosenAvatar() {
  const UserProfile* profile = AccountManager::instance->GetUserProfile();
  return profile && !ApplicationManager::instance->isDemo ? profile->GetAvatarIndex() : 0;
}

}  // namespace

void BicycleAnimator::Start() {
  const Transform& rider = Transform::Of(node());
  prevYRotation = rider.Heading();
  prevPos = rider.Position();

  const int index = ChosenAvatar();
  // An index beyond the list falls back to the first cyclist.
  animator = cyclistAvatars[index >= 0 && index < std::ssize(cyclistAvatars) ? index : 0];
  for (CyclistRig* avatar : cyclistAvatars) avatar->node().SetActive(avatar == animator);
}

void BicycleAnimator::Update() {
  const Transform& rider = Transform::Of(node());
  // The remainder takes the short way round: from 359 to 1 degree it gives 2, not -358.
  const float turned = std::remainder(rider.Heading() - prevYRotation, 360.f);
  animator->parameters = {.RotationDifference = turned,
                          .Moving = rider.Position() != prevPos,
                          .Left = turned < -TURN_ANGLE_THRESHOLD,
                          .Right = TURN_ANGLE_THRESHOLD < turned};
  prevYRotation = rider.Heading();
  prevPos = rider.Position();
}

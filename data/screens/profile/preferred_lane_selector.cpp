/*
 * Flips the preferred lane between two indices, stores the choice at once and slides the switch to
 * match. Enabling reads the index from the account, `Toggle` writes it back, and both restart the
 * same animation.
 */
#include "data/screens/profile/preferred_lane_selector.h"

#include "data/accounts/account_manager.h"
#include "engine/core/node.h"
#include "engine/widgets/image.h"
#include "foundation/kit/texts.h"

namespace {

constexpr Seconds SLIDE_DURATION = 0.2f;

}  // namespace

void PreferredLaneSelector::OnEnable() {
  const bool left = AccountManager::instance->GetPreferredLaneIndex() == UserProfile::LEFT_LANE;
  // Whatever is not the left lane counts as the right, so the index fits `lanes`.
  preferredLaneIndex = left ? UserProfile::LEFT_LANE : UserProfile::RIGHT_LANE;
  RestartRoutine(animation, UpdateUI());
}

void PreferredLaneSelector::Toggle() {
  UserProfile* profile = AccountManager::instance->GetUserProfile();
  if (!profile) return;
  preferredLaneIndex = 1 - preferredLaneIndex;
  profile->SetPreferredLaneIndex(preferredLaneIndex);
  profile->SaveToLocal();
  AccountManager::instance->SavePreferredLane();
  RestartRoutine(animation, UpdateUI());
}

Routine PreferredLaneSelector::UpdateUI() {
  const Lane &lane = widgets.lanes[preferredLaneIndex], &other = widgets.lanes[1 - preferredLaneIndex];
  // A toggle in the middle of a slide moves the handle and background on from where they are.
  const Vec2 startPos = widgets.handle.rect.position;
  const Color startColor = widgets.bg.color;
  const auto step = [&](float t) {
    // Slow at both ends: a quarter of the time covers about 0.16 of the way.
    const float eased = t * t * (3 - 2 * t);
    widgets.handle.rect.position = glm::mix(startPos, lane.handlePos, eased);
    widgets.bg.color = startColor.Mixed(lane.bgColor, eased);
    lane.gradient.color.a = t;
    other.gradient.color.a = 1 - t;
  };
  co_await Over(SLIDE_DURATION, step);
  kit::SetKey(widgets.value, lane.messageKey);
}

/*
 * Moves and covers the conveyor's plates and runs the dish buttons. A plate has one routine for
 * riding the path and another for its lid, so it can do both at once, and starting either again
 * replaces the earlier run. A tapped button hands its dish's ID to the activity, which it finds
 * among its parents.
 */
#include "games/attention/dimsum/dimsum_pieces.h"

#include "games/attention/dimsum/dimsum_activity.h"

namespace DimsumEatery {
namespace {

constexpr Seconds HIGHLIGHT_FADE = 0.7f;
// The lid comes down from this far above the plate.
constexpr float LID_DROP = 60;

}  // namespace

Vec2 DimsumPath::GetPos(float percentage) const {
  const float p = percentage, q = 1 - p;
  return q * q * q * controlPoints[0] + 3 * q * q * p * controlPoints[1] + 3 * q * p * p * controlPoints[2] +
         p * p * p * controlPoints[3];
}

void DishView::Show(const Dimsum& dimsum) const {
  dimsumImg.picture = dimsum.sprite;
  overlayImg.picture = dimsum.overlaySprite;
}

void DimsumPlate::AssignDimsum(const Dimsum& dimsum) {
  assignedDimsumID = dimsum.id;
  ui.dish.Show(dimsum);
}

void DimsumPlate::MoveAlongPath(float from, float to, float speed, const DimsumPath& path, float fromScale,
                                float toScale) {
  // The lambda copies the path and the numbers, so the caller's path need not outlive this call.
  RestartRoutine(moving, Animate(speed, [=, this](float t) {
                   node().rect.position = path.GetPos(glm::mix(from, to, t));
                   node().rect.scale = Vec2(glm::mix(fromScale, toScale, t));
                 }));
}

void DimsumPlate::HideDimsum(bool hide, float speed) {
  const auto cover = [this](float t) {
    ui.open.alpha = 1 - t;
    ui.lid.alpha = t;
    // The squared term slows the lid as it lands: halfway through it is 60 * 0.25 = 15 above its
    // resting place.
    ui.lid.node().rect.position.y = LID_DROP * (1 - t) * (1 - t);
  };
  // Stopped first, or a covering still under way would bring the lid back on its next frame after
  // `cover(0)`.
  covering.Stop();
  hide ? RestartRoutine(covering, Animate(speed, cover)) : cover(0);
}

Routine DimsumPlate::Animate(float speed, std::function<void(float)> step) {
  co_await Over(1 / speed, std::move(step), TimeBase::Play);
}

void DimsumSelector::AssignDimsum(const Dimsum& dimsum) {
  assignedDimsumID = dimsum.id;
  dish.Show(dimsum);
}

void DimsumSelector::Tap() {
  auto* game = node().GetInParents<BrainTrainingActivity_DimsumEatery>();
  if (!game->IsPlayState() || !game->IsWaitingForAnswer()) return;
  game->SelectDimsum(assignedDimsumID);
  Highlight();
}

Routine DimsumSelector::Fade() {
  co_await Over(HIGHLIGHT_FADE, [this](float t) { highlight.alpha = 1 - t; });
}

}  // namespace DimsumEatery

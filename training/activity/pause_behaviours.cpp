/*
 * Looks every frame at whether the game is in play, but touches the node only when the answer
 * changes. PlayWatcher does this for its subclasses, while PauseTweenOnPause keeps its own flag,
 * as it has to wait for a tween.
 */
#include "training/activity/pause_behaviours.h"

#include "engine/ui/input.h"
#include "engine/widgets/groups.h"
#include "foundation/transitions/tween_controller.h"
#include "training/activity/brain_training_activity.h"

void PlayWatcher::Update() {
  const bool inPlay = BrainTrainingActivity::IsGameInPlay();
  // `applied` starts empty, which equals neither true nor false, so the first frame always applies
  // the state.
  if (std::exchange(applied, inPlay) != inPlay) Apply(inPlay);
}

void DisableBoxCollider2DOnPause::Apply(bool inPlay) {
  if (auto* control = node().Get<Control>()) control->SetEnabled(inPlay);
}

void DisableCanvasGroupOnPause::Apply(bool inPlay) {
  auto* group = node().Get<OpacityGroup>();
  if (!group) return;
  group->alpha = inPlay ? 1 : 0;
  group->blocksPointer = inPlay;
}

void DisableSpriteRendererOnPause::Apply(bool inPlay) {
  if (auto* own = node().Get<Graphic>()) own->SetEnabled(inPlay);
  for (const Handle<Graphic>& sprite : additionalSprites)
    if (sprite) sprite->SetEnabled(inPlay);
}

void PauseTweenOnPause::Update() {
  const auto* controller = node().Get<TweenController>();
  if (!controller || !controller->tweenObject || !BrainTrainingActivity::instance) return;
  const bool hold = !BrainTrainingActivity::IsGameInPlay();
  // The flag starts as false, so a tween first seen in play gets no needless Resume.
  if (std::exchange(isTweenPaused, hold) == hold) return;
  hold ? controller->tweenObject->Pause() : controller->tweenObject->Resume();
}

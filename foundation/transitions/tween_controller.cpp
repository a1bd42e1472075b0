#include "foundation/transitions/tween_controller.h"

#include "engine/widgets/groups.h"

void TweenController::OnShow(Node* targetObject, Seconds delayTimer, Action action) {
  showAction = std::move(action);
  Play(Direction::Show, targetObject ? *targetObject : node(), delayTimer);
}

void TweenController::OnHide(Node* targetObject, Seconds delayTimer, Action action) {
  hideAction = std::move(action);
  Play(Direction::Hide, targetObject ? *targetObject : node(), delayTimer);
}

void TweenController::ResetActions() {
  showAction = hideAction = nullptr;
  if (tweenObject) tweenObject->Cancel();
}

void TweenController::Play(Direction newDirection, Node& target, Seconds delay) {
  if (std::exchange(direction, newDirection) != newDirection) std::swap(from, to);
  const bool shows = direction == Direction::Show;
  tweenObject = Begin(target, shows ? showDuration : hideDuration)
                    .SetCurve(shows ? onShowCurve : onHideCurve)
                    .SetEase(shows ? onShowEaseType : onHideEaseType)
                    .SetDelay(delay)
                    .SetClock(clock)
                    .OnComplete(*this, [this, newDirection] { Finish(newDirection); });
}

Tween& TweenController::Begin(Node& target, Seconds duration) const {
  switch (tweenType) {
    case TweenType::Move: target.rect.position = from; return Tween::Move(target, to, duration);
    case TweenType::Scale: target.rect.scale = from; return Tween::Scale(target, to, duration);
    case TweenType::Fade: target.GetOrAdd<OpacityGroup>().alpha = from.x; return Tween::Fade(target, to.x, duration);
    case TweenType::Size: return Tween::Resize(target, to, duration);
  }
}

void TweenController::Finish(Direction finished) const {
  const bool shown = finished == Direction::Show;
  (shown ? onShowCompleteCallback : onHideCompleteCallback).Raise();
  // A copy, since the action may give the next command.
  if (const Action action = shown ? showAction : hideAction) action();
}

#include "foundation/transitions/tween_director.h"

namespace {

constexpr Seconds SETUP_TIME = 0.2f;

Routine PlayInTurn(TweenDirector::Sequence sequence, bool show) {
  Seconds lastDuration = 0;
  for (const auto& [controller, target, delay] : sequence) {
    if (delay > 0) co_await Wait(delay);
    if (!controller) continue;
    show ? controller->OnShow(target.Get()) : controller->OnHide(target.Get());
    lastDuration = show ? controller->GetShowDuration() : controller->GetHideDuration();
  }
  co_await Wait(lastDuration);
}

}  // namespace

Routine TweenDirector::ShowRoutine() {
  for (size_t i = 0; i < std::min(setupTweens.size(), tweensToPlay.size()); ++i)
    setupTweens[i].tweenController->OnShow(tweensToPlay[i].target.Get());
  if (!setupTweens.empty()) co_await Wait(SETUP_TIME);
  playing = true;
  co_await PlayInTurn(tweensToPlay, true);
  playing = false;
}

Routine TweenDirector::HideRoutine() {
  co_await PlayInTurn(tweensToPlayForHide, false);
  node().SetActive(false);
}

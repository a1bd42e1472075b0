// Shows and hides a node by its transition. Each of these first ends the transition that is under way, so that nothing
// of an earlier phase or play can finish late.
#pragma once

#include "foundation/transitions/tween_controller.h"

namespace BGame {

inline void Appear(TweenController& transition, Seconds delay = 0, Action then = {}) {
  transition.ResetActions();
  transition.node().SetActive(true);
  transition.OnShow(nullptr, delay, std::move(then));
}

inline void Dismiss(TweenController& transition) {
  transition.ResetActions();
  transition.node().SetActive(false);
}

inline void Vanish(TweenController& transition, Action then = {}) {
  transition.ResetActions();
  transition.OnHide(nullptr, 0, [&transition, then = std::move(then)] {
    transition.node().SetActive(false);
    if (then) then();
  });
}

inline Until Finished(const TweenController& transition) {
  return Until([&transition] { return !transition.tweenObject; });
}

}  // namespace BGame

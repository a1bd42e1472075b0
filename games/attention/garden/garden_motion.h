// How the garden's cards and prompts come and go. Their nodes carry a `kit::PopIn`.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/kit/theme.h"

namespace FlowerGarden {

inline void HideAtOnce(Node& node) {
  Tween::CancelAll(node);
  node.SetActive(false);
}

// Also when it is showing already, or on its way out.
inline void Appear(Node& node) {
  HideAtOnce(node);
  node.SetActive(true);
}

inline void FadeAway(Node& node) {
  Tween::Fade(node, 0, theme::TRANSITION).OnComplete(node, [&node] { node.SetActive(false); });
}

// Lets a game piece spring up from that share of its size.
inline void Spring(Node& node, float from) {
  Tween::CancelAll(node);
  node.rect.scale = Vec2(from);
  Tween::Scale(node, Vec2(1), theme::TRANSITION).SetEase(TweenEase::OutBack);
}

inline Wait WaitInPlay(Seconds duration = theme::TRANSITION) { return Wait(duration, TimeBase::Play); }

}  // namespace FlowerGarden

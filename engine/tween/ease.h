// Easings: how far along a change is when a given share of its time has passed.
#pragma once

#include <vector>

#include "platform/geometry.h"

enum class TweenEase {
  None,
  Linear,
  // clang-format off
  OutQuad, InQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, InOutBounce,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  // clang-format on
  Spring,
  // These two swing about the start and end there.
  Shake,
  Punch,
  // These three, like `None`, run evenly.
  Once,
  Clamp,
  PingPong,
  // An `EaseCurve` takes the easing's place.
  Curve,
};

// `t` runs from 0 to 1.
float Ease(TweenEase ease, float t);

// A smooth curve through key frames (time, value), given in the order of their times. With none it runs evenly.
struct EaseCurve {
  float Evaluate(float t) const;

  std::vector<Vec2> keys;
};

/*
 * Maps a share of time to a share of change. Ease looks up the families from cubic on in a table
 * of in-variants and lets Mirrored derive the other two forms, while the rest go through a switch.
 * EaseCurve::Evaluate interpolates between key frames instead and holds the end values outside
 * them.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float OutBounce(float t) {
  struct Arc {
    float end, middle, floor;
  };
  constexpr float STEEPNESS = 7.5625f, SPAN = 2.75f;
  constexpr Arc ARCS[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {SPAN, 2.625f, 0.984375f}};
  // The search leaves out the last arc, which takes whatever remains, such as t = 1. For t = 0.5,
  // 1.375 falls in the second arc and gives 0.125 * 0.125 + 0.75 = 0.765625.
  const Arc& arc = *std::find_if(ARCS, std::end(ARCS) - 1, [t](const Arc& each) { return t * SPAN < each.end; });
  const float fromMiddle = t - arc.middle / SPAN;
  return STEEPNESS * fromMiddle * fromMiddle + arc.floor;
}

// The in-variants of the families from cubic on, in the enumeration's order. The other two variants mirror these.
constexpr float (*EASE_IN[])(float) = {
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return 1 - OutBounce(1 - t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return t <= 0 ? 0 : -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * PI / 0.3f); },
};

enum class Variant { In, Out, InOut };

float Mirrored(float (*easeIn)(float), Variant variant, float t) {
  if (variant == Variant::In) return easeIn(t);
  if (variant == Variant::Out) return 1 - easeIn(1 - t);
  // The second half is the first one turned around: quad at t = 0.75 gives 1 - 0.5 * 0.5 / 2 =
  // 0.875.
  return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace

float Ease(TweenEase ease, float t) {
  using enum TweenEase;
  t = std::clamp(t, 0.f, 1.f);
  // Ends exactly on the final value, whatever the formulas would round to.
  if (t == 1) return ease == Shake || ease == Punch ? 0 : 1;
  if (ease >= InCubic && ease <= InOutElastic) {
    // Relies on these families being listed as In, Out, InOut, like Variant. OutQuint has index 7,
    // so family 2 and variant 1. Quad starts with Out and is therefore handled apart.
    const int index = static_cast<int>(ease) - static_cast<int>(InCubic);
    return Mirrored(EASE_IN[index / 3], static_cast<Variant>(index % 3), t);
  }
  const auto quad = [](float x) { return x * x; };
  switch (ease) {
    case InQuad: return Mirrored(quad, Variant::In, t);
    case OutQuad: return Mirrored(quad, Variant::Out, t);
    case InOutQuad: return Mirrored(quad, Variant::InOut, t);
    case Spring: return 1 - std::exp(-5 * t) * (1 - t) * std::cos(t * 4.5f * PI);
    case Shake: return std::sin(t * 2 * PI);
    case Punch: return std::sin(t * 4 * PI) * (1 - t) * (1 - t);
    default: return t;
  }
}

float EaseCurve::Evaluate(float t) const {
  if (keys.empty()) return t;
  // Needs keys sorted by time. The key found is strictly later than `t` and the one before it is
  // not, so `span` stays above zero even when keys share a time.
  const auto after = std::ranges::find_if(keys, [t](Vec2 key) { return key.x > t; });
  if (after == keys.begin()) return keys.front().y;
  if (after == keys.end()) return keys.back().y;
  // The slope of the line between a key's two neighbours; the first and last key use themselves in
  // place of the missing one.
  const auto slopeAt = [this](auto key) {
    const Vec2 chord = *(key + 1 == keys.end() ? key : key + 1) - *(key == keys.begin() ? key : key - 1);
    return chord.y / chord.x;
  };
  const Vec2 from = after[-1], to = *after;
  const float span = to.x - from.x, s = (t - from.x) / span;
  // The blend below is flat at both keys, and this adds their slopes. Keys (0, 0) and (1, 1) at t
  // = 0.25 give 0.15625 + 0.09375 = 0.25, a straight line.
  const float bend = s * (1 - s) * span * ((1 - s) * slopeAt(after - 1) - s * slopeAt(after));
  return glm::mix(from.y, to.y, s * s * (3 - 2 * s)) + bend;
}

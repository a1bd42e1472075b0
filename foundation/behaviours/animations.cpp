/*
 * Small endless animations of a node's opacity, scale or rotation. Some advance in Update, and the
 * others are routines that wait for frames inside a loop without end.
 */
#include "foundation/behaviours/animations.h"

#include <algorithm>
#include <cmath>

#include "engine/spatial/transform.h"

void BlinkAlpha::ResetBlink() {
  blink = false;
  Show(0);
}

void BlinkAlpha::Update() {
  constexpr Seconds SWEEP = 0.75f;
  constexpr float DIMMEST = 0.1f;
  if (!blink) return;
  // `t` itself is not clamped, only the alpha shown: it has to pass 1 for the sweep to turn round.
  Show(t + Time::Delta() * step / SWEEP);
  if (t > 1) step = -1;
  if (t < DIMMEST) step = 1;
}

void BlinkAlpha::Show(float alpha) {
  t = alpha;
  node().GetOrAdd<OpacityGroup>().alpha = std::clamp(alpha, 0.f, 1.f);
}

Routine FadingLoadingIcon::Spin() {
  constexpr Seconds INTERVAL = 0.075f;
  // Without bars the modulo would divide by zero.
  if (bars.empty()) co_return;
  for (size_t index = 0;; index = (index + 1) % bars.size()) {
    bars[index]->alpha = 1;
    for (Seconds timer = 0; timer < INTERVAL; timer += Time::Delta()) {
      co_await NextFrame();
      // All bars lose 1 a second while the next lights up every 0.075 s, so each is about 0.075
      // dimmer than the one lit after it.
      for (OpacityGroup* bar : bars) bar->alpha = std::max(0.f, bar->alpha - Time::Delta());
    }
  }
}

Routine ThrobbingObject::Pulse() {
  constexpr Seconds HALF_PULSE = 1;
  for (;;) {
    co_await Over(HALF_PULSE, [this](float t) { node().rect.scale = Vec2(std::lerp(minScale, maxScale, t)); });
    // Ends at minScale, where the next pulse begins, so there is no jump.
    co_await Over(HALF_PULSE, [this](float t) { node().rect.scale = Vec2(std::lerp(maxScale, minScale, t)); });
  }
}

void RotatingObject::Update() {
  const Vec3 turn = rotationEuler * Time::Delta();
  if (auto* transform = node().Get<Transform>()) {
    // Multiplying on the right turns it about its own axes; normalizing keeps rounding errors from
    // building up over many frames.
    transform->localRotation = glm::normalize(transform->localRotation * Quat(glm::radians(turn)));
  } else {
    node().rect.rotation = std::fmod(node().rect.rotation + turn.z, 360.f);
  }
}

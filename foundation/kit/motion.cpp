/*
 * Moves nodes in a few standard ways: a fade with a swell, a turn, a pulse and tweened showing and
 * hiding. The components act on their own node when it is enabled or updated, while the functions
 * set up a movement for a node they are given.
 */
#include "foundation/kit/motion.h"

#include <cmath>

#include "foundation/kit/frames.h"

namespace kit {
namespace {

constexpr float POP_IN_START_SCALE = 0.92f;
constexpr float PULSE_SCALE = 1.14f;
constexpr float SPINNER_SPEED = 300, SPINNER_ARC = 0.3f;

TweenedObject& Hidden(Node& node, TweenSettings settings) {
  node.SetActive(false);
  return TweenedObject::AddTo(node, std::move(settings));
}

}  // namespace

Routine PopIn::Appear() {
  Node& target = grown ? *grown : node();
  auto& group = node().GetOrAdd<OpacityGroup>();
  const auto step = [&](float t) {
    // The eased value drives both effects. Halfway through it is 0.875, which makes the scale
    // 0.99.
    group.alpha = Ease(TweenEase::OutCubic, t);
    target.rect.scale = Vec2(glm::mix(POP_IN_START_SCALE, 1.f, group.alpha));
  };
  co_await Over(theme::TRANSITION, step, TimeBase::Real);
}

// Subtracts because `speed` counts clockwise; the remainder keeps the angle from growing without
// end.
void Spin::Update() { node().rect.rotation = std::fmod(node().rect.rotation - speed * Time::RealDelta(), 360.f); }

TweenedObject& Fading(Node& node, Seconds duration) { return Hidden(node, TweenSettings::Fade(duration)); }

TweenedObject& Popping(Node& node, Seconds duration) { return Hidden(node, TweenSettings::Pop(duration)); }

void Pulse(Node& node) {
  // Runs from 1 down to 0, so the node jumps to 1.14 and settles back at 1.
  Tween::Value(node, 1, 0, theme::TRANSITION, [&node](float swell) {
    node.rect.scale = Vec2(glm::mix(1.f, PULSE_SCALE, swell));
  }).SetEase(TweenEase::InQuad);
}

Node& Spinner(Node& parent, float size, Color color) {
  Node& spinner = parent.AddChild("Spinner", Rect::Sized(size, size));
  const auto ring = [&](Color ringColor, float share) -> Node& {
    Image& dial = Panel(spinner, {.color = ringColor, .border = size / 8}, Rect::Sized(size, size));
    dial.fill = Image::Fill::Radial;
    dial.fillAmount = share;
    return dial.node();
  };
  ring(color.WithAlpha(0.18f), 1);
  // This arc turns over the faint full ring, which stays still.
  ring(color, SPINNER_ARC).Add<Spin>(SPINNER_SPEED);
  return spinner;
}

}  // namespace kit

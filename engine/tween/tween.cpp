/*
 * Runs changes over time as pairs of functions: `begin` is called once, when the tween first
 * moves, and returns the step that applies each eased value. Start adds the tween to the engine's
 * list, which owns it. Tweens::Advance moves the live ones on and then removes the expired, after
 * which a reference from Start is no longer valid.
 */
#include "engine/tween/tween.h"

#include "engine/core/engine.h"
#include "engine/widgets/groups.h"

Tween& Tween::Start(Node& node, Seconds duration, std::function<Step()> begin) {
  return *Engine::Current().tweens->running.emplace_back(new Tween(node, duration, std::move(begin)));
}

template <class T>
Tween& Tween::Property(Node& node, T& property, T to, Seconds duration) {
  return Start(node, duration, [&property, to] {
    // The starting value is read here and not in Property, so a delayed tween sees changes made
    // during its delay.
    return [&property, from = property, to](float t) { property = glm::mix(from, to, t); };
  });
}

Tween& Tween::Move(Node& node, Vec2 position, Seconds duration) {
  return Property(node, node.rect.position, position, duration);
}

Tween& Tween::Scale(Node& node, Vec2 scale, Seconds duration) {
  return Property(node, node.rect.scale, scale, duration);
}

Tween& Tween::Resize(Node& node, Vec2 size, Seconds duration) { return Property(node, node.rect.size, size, duration); }

Tween& Tween::Fade(Node& node, float alpha, Seconds duration) {
  return Start(node, duration, [&node, alpha] {
    return [&node, from = node.GetOrAdd<OpacityGroup>().alpha, alpha](float t) {
      // Looks the group up at each step instead of keeping a reference, which would dangle if the
      // group were removed.
      node.GetOrAdd<OpacityGroup>().alpha = glm::mix(from, alpha, t);
    };
  });
}

Tween& Tween::Value(Node& node, float from, float to, Seconds duration, std::function<void(float)> apply) {
  return Start(node, duration,
               [=, apply = std::move(apply)] { return [=](float t) { apply(glm::mix(from, to, t)); }; });
}

// Leaves the expired tweens in the list for Tweens::Advance to remove, so its loop is not
// disturbed when a step or completion calls this.
void Tween::CancelAll(const Node& node) {
  for (const auto& tween : Engine::Current().tweens->running)
    if (tween->target == &node) tween->Cancel();
}

Tween& Tween::SetEase(TweenEase value) {
  ease = value;
  return *this;
}

Tween& Tween::SetCurve(EaseCurve value) {
  curve = std::move(value);
  return SetEase(TweenEase::Curve);
}

Tween& Tween::SetDelay(Seconds value) {
  // Also rewinds a tween that is already under way.
  elapsed = -value;
  return *this;
}

Tween& Tween::SetClock(TimeBase value) {
  clock = value;
  return *this;
}

Tween& Tween::OnComplete(const Object& owner, Action action) {
  onComplete = action ? Action(owner.Guarded(std::move(action))) : Action();
  return *this;
}

void Tween::Advance() {
  if (!target) return Cancel();
  const Seconds delta = target->scene().Delta(clock);
  // The frame in which the tween was made does not count, even if it is advanced in that same
  // frame.
  if (paused || delta == 0 || startFrame == Time::FrameCount()) return;
  elapsed += delta;
  // Time beyond the delay carries over: a delay of 0.1 and a delta of 0.25 leave 0.15, half of a
  // duration of 0.3.
  if (elapsed < 0) return;
  if (!step) step = begin();
  // A duration of zero is finished at once, so the division below is not reached with it.
  const bool finished = elapsed >= duration - Time::TOLERANCE;
  const float t = finished ? 1 : static_cast<float>(elapsed / duration);
  step(ease == TweenEase::Curve ? curve.Evaluate(t) : Ease(ease, t));
  // The step may have cancelled this tween, and then no completion is due.
  if (!finished || !life().IsAlive()) return;
  // Comes before the action, which thus finds the tween already over.
  Expire();
  if (onComplete) onComplete();
}

void Tweens::Advance() {
  // By index: a completion may start another.
  for (size_t i = 0; i < running.size(); ++i)
    if (running[i]->life().IsAlive()) running[i]->Advance();
  // Removing only after the loop keeps the indices valid and keeps a tween from being deleted
  // while its own code runs.
  std::erase_if(running, [](const auto& tween) { return !tween->life().IsAlive(); });
}

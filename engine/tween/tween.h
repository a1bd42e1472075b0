// A change of a node's property over time. It starts from the value that the property has when it begins to move, goes
// on while its node is inactive, and ends silently when its node dies. Keep a `Handle<Tween>` to pause or cancel it.
//
//   Tween::Move(lid, {0, 200}, 0.3f).SetEase(TweenEase::OutCubic).SetClock(TimeBase::Play).OnComplete(*this, action);
#pragma once

#include "engine/core/node.h"
#include "engine/tween/ease.h"

class Tween final : public Object {
 public:
  static Tween& Move(Node& node, Vec2 position, Seconds duration);
  static Tween& Scale(Node& node, Vec2 scale, Seconds duration);
  static Tween& Resize(Node& node, Vec2 size, Seconds duration);
  // Gives the node an opacity group when it has none.
  static Tween& Fade(Node& node, float alpha, Seconds duration);
  // For anything else: `apply` gets each value, and is called only while the node lives.
  static Tween& Value(Node& node, float from, float to, Seconds duration, std::function<void(float)> apply);
  static void CancelAll(const Node& node);

  Tween& SetEase(TweenEase value);
  Tween& SetCurve(EaseCurve value);
  Tween& SetDelay(Seconds value);
  Tween& SetClock(TimeBase value);
  // The action is dropped when its owner dies first.
  Tween& OnComplete(const Object& owner, Action action);

  // It stops where it is and reports no completion.
  void Cancel() { Expire(); }
  void Pause() { paused = true; }
  void Resume() { paused = false; }

 private:
  friend class Tweens;
  using Step = std::function<void(float)>;

  Tween(Node& node, Seconds duration, std::function<Step()> begin)
      : target(node), duration(duration), begin(std::move(begin)) {}

  static Tween& Start(Node& node, Seconds duration, std::function<Step()> begin);
  template <class T>
  static Tween& Property(Node& node, T& property, T to, Seconds duration);
  void Advance();

  Handle<Node> target;
  Seconds duration;
  std::function<Step()> begin;
  Step step;
  Action onComplete;
  TweenEase ease = TweenEase::Linear;
  EaseCurve curve;
  TimeBase clock = TimeBase::Scaled;
  // Negative during the delay.
  double elapsed = 0;
  uint64_t startFrame = Time::FrameCount();
  bool paused = false;
};

// The engine's running tweens.
class Tweens {
 public:
  void Advance();

 private:
  friend class Tween;
  std::vector<std::unique_ptr<Tween>> running;
};

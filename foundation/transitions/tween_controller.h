// One two-way transition of a node: played forwards to show it and backwards to hide it.
//
//   panel.Add<TweenController>(TweenSettings::Fade()).OnShow();
#pragma once

#include "engine/tween/tween.h"

enum class TweenType { Move, Scale, Fade, Size };

struct TweenSettings {
  static constexpr Seconds DEFAULT_DURATION = 0.4f;

  // The app's usual transitions. Each eases out, and takes as long to hide as to show.
  static TweenSettings Fade(Seconds duration = 0.25f) { return Eased(TweenType::Fade, {0, 0}, {1, 1}, duration); }
  static TweenSettings Pop(Seconds duration = 0.25f) { return Eased(TweenType::Scale, {0, 0}, {1, 1}, duration); }
  static TweenSettings Slide(Vec2 from, Vec2 to = {}, Seconds duration = DEFAULT_DURATION) {
    return Eased(TweenType::Move, from, to, duration);
  }
  static TweenSettings Eased(TweenType type, Vec2 from, Vec2 to, Seconds duration) {
    return {type, from, to, duration, duration, TweenEase::OutCubic, TweenEase::OutCubic};
  }

  TweenType tweenType = TweenType::Scale;
  // Hidden and shown. A fade reads only x, and a resize starts from the size that the node has.
  Vec2 from{0, 0}, to{1, 1};
  Seconds showDuration = DEFAULT_DURATION, hideDuration = DEFAULT_DURATION;
  TweenEase onShowEaseType = TweenEase::Linear, onHideEaseType = TweenEase::Linear;
  // For `TweenEase::Curve`.
  EaseCurve onShowCurve, onHideCurve;
  TimeBase clock = TimeBase::Scaled;
};

class TweenController final : public Component, public TweenSettings {
 public:
  using TweenType = ::TweenType;

  explicit TweenController(TweenSettings settings = {}) : TweenSettings(std::move(settings)) {}

  // Without a target they move the controller's own node. The start value is set at once, also before a delay. A tween
  // that is still running goes on, and at its end runs the action last given for its direction.
  void OnShow(Node* targetObject = nullptr, Seconds delayTimer = 0, Action action = {});
  void OnHide(Node* targetObject = nullptr, Seconds delayTimer = 0, Action action = {});
  // Forgets both actions, and stops the tween last started where it is.
  void ResetActions();

  Seconds GetShowDuration() const { return showDuration; }
  Seconds GetHideDuration() const { return hideDuration; }

  // The tween last started, for as long as it runs.
  Handle<Tween> tweenObject;
  Event<> onShowCompleteCallback, onHideCompleteCallback;

 private:
  enum class Direction { Show, Hide };

  void Play(Direction newDirection, Node& target, Seconds delay);
  Tween& Begin(Node& target, Seconds duration) const;
  void Finish(Direction finished) const;

  Action showAction, hideAction;
  // `from` and `to` are swapped while this is `Hide`.
  Direction direction = Direction::Show;
};

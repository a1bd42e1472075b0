// Shows and hides its node through the `TweenController` beside it. The node stays active until its hide has ended.
//
//   auto& overlay = TweenedObject::AddTo(node, TweenSettings::Fade());
//   overlay.SetActive(true);
#pragma once

#include "foundation/transitions/tween_controller.h"

class TweenedObject final : public Component {
 public:
  // Adds the controller too.
  static TweenedObject& AddTo(Node& node, TweenSettings settings);

  // Acts at once, also during a transition. When that one ends, the node is brought to the last command again.
  void SetActive(bool active);
  TweenController& GetTweenController() const { return node().GetOrAdd<TweenController>(); }
  bool IsTransitioning() const { return transitioning; }

  Event<> actionBeforeShowTransition, actionBeforeHideTransition;
  // The last command. While it is a hide, activating the node by other means plays the show.
  bool lastSetActiveCommandCalled = true;
  // Activating the node always plays the show.
  bool overrideLastSetActiveCommandCalled = false;

 private:
  void OnEnable() override;
  void EndShow();
  void EndHide();
  void LogMoment() const;

  bool transitioning = false;
};

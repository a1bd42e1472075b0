// Plays transitions one after another whenever its node is enabled, and a second list of them to hide it again.
#pragma once

#include "foundation/transitions/tween_controller.h"

class TweenDirector final : public Component {
 public:
  struct TweenToPlay {
    Handle<TweenController> tweenController;
    // Empty means the controller's own node.
    Handle<Node> target;
    // Counted from the start of the entry before.
    Seconds delayBeforePlayingAfterPreviousPlayed = 0;
  };
  using Sequence = std::vector<TweenToPlay>;

  // Each of `setupTweens` first prepares the target of the play entry with the same index.
  explicit TweenDirector(Sequence tweensToPlay = {}, Sequence tweensToPlayForHide = {}, Sequence setupTweens = {})
      : tweensToPlay(std::move(tweensToPlay)),
        tweensToPlayForHide(std::move(tweensToPlayForHide)),
        setupTweens(std::move(setupTweens)) {}

  void PlayShowAnim() { StartRoutine(ShowRoutine()); }
  void HideThenDisable() { StartRoutine(HideRoutine()); }
  // From the end of the set-up until the last entry has been shown.
  bool IsPlaying() const { return playing; }

  Sequence tweensToPlay, tweensToPlayForHide, setupTweens;

 private:
  void OnEnable() override { PlayShowAnim(); }
  void OnDisable() override { playing = false; }
  Routine ShowRoutine();
  Routine HideRoutine();

  bool playing = false;
};

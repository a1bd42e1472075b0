// What a game's pieces carry so that they hide, freeze or stop taking touches whenever the game is not in play. A wait
// or a tween on `TimeBase::Play` needs none of this.
#pragma once

#include <optional>

#include "engine/ui/widget.h"

// Acts in its first frame, and then once at each change.
class PlayWatcher : public Component {
 private:
  void Update() final;
  virtual void Apply(bool inPlay) = 0;

  std::optional<bool> applied;
};

// For a node with a control.
class DisableBoxCollider2DOnPause final : public PlayWatcher {
  void Apply(bool inPlay) override;
};

// For a node with an opacity group.
class DisableCanvasGroupOnPause final : public PlayWatcher {
  void Apply(bool inPlay) override;
};

// For a node with an image or a label.
class DisableSpriteRendererOnPause final : public PlayWatcher {
 public:
  std::vector<Handle<Graphic>> additionalSprites;

 private:
  void Apply(bool inPlay) override;
};

// For a node with a tween controller. It resumes only what it has paused itself.
class PauseTweenOnPause final : public Component {
  void Update() override;

  bool isTweenPaused = false;
};

// Raises its event when the player has not touched the screen for a while in play.
#pragma once

#include <optional>

#include "engine/core/component.h"

class IdleHandler final : public Component {
 public:
  explicit IdleHandler(Seconds maxSecondsIdle) : maxSecondsIdle(maxSecondsIdle) {}

  // A touch begins the count too.
  void BeginCount() { currSecondsIdle = 0; }

  Seconds maxSecondsIdle;
  Event<> idleAction;

 private:
  void Update() override;

  // Empty while it is not counting.
  std::optional<Seconds> currSecondsIdle;
};

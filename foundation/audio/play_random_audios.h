// The sounds of a place: one of them, softly, every few seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class PlayRandomAudios final : public Component {
 public:
  // While `isPaused` says so, no sound starts and the wait stands still.
  PlayRandomAudios(std::vector<std::string> audioCode, std::function<bool()> isPaused)
      : audioCode(std::move(audioCode)), isPaused(std::move(isPaused)) {}

  Seconds minWaitBetweenPlays = 1;
  Seconds maxWaitBetweenPlays = 5;
  Seconds waitTimeCountdown = -1;

 private:
  void Update() override;

  std::vector<std::string> audioCode;
  std::function<bool()> isPaused;
};

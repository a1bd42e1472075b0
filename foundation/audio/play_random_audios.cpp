#include "foundation/audio/play_random_audios.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"

void PlayRandomAudios::Update() {
  constexpr float VOLUME = 0.06f;
  if (audioCode.empty() || (isPaused && isPaused())) return;
  if (waitTimeCountdown >= 0) {
    waitTimeCountdown -= Time::Delta();
    return;
  }
  PlaySound(Random::Shared().Pick(audioCode), VOLUME);
  waitTimeCountdown = Random::Shared().Between(minWaitBetweenPlays, maxWaitBetweenPlays);
}

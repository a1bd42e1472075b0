/*
 * Counts a wait down and, once it is below zero, plays a random sound and draws the next wait. The
 * countdown starts at -1, so the first sound needs no wait.
 */
#include "foundation/audio/play_random_audios.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/mix_levels.h"

void PlayRandomAudios::Update() {
  if (audioCode.empty() || (isPaused && isPaused())) return;
  if (waitTimeCountdown >= 0) {
    waitTimeCountdown -= Time::Delta();
    return;
  }
  PlaySound(Random::Shared().Pick(audioCode), mix::AMBIENCE);
  waitTimeCountdown = Random::Shared().Between(minWaitBetweenPlays, maxWaitBetweenPlays);
}

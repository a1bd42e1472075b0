/*
 * Plays one main clip, the track, and one-shots over it. Begin makes a Playback for either, with a
 * length from AudioManager and a voice if there is an output. LateUpdate then moves the times on,
 * sets the volumes and drops what has ended. These times decide what is playing, not the voice,
 * which can be null and is tested wherever it is used.
 */
#include "foundation/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "foundation/audio/audio_manager.h"

namespace {

// The loudspeaker runs a little behind the clock, so a one-shot is kept this long past its end.
constexpr Seconds OUTPUT_LAG = 0.2f;

}  // namespace

Path AudioClip::File() const { return AssetPath(fmt::format("{}/{}.ogg", isMusic ? "music" : "sounds", name)); }

void AudioSource::Play() {
  if (paused && trackClip == clip) return UnPause();
  paused = false;
  trackClip = clip;
  // Lets go of the old voice before Begin asks for a new one; assigning alone would hold both for
  // a moment.
  track.reset();
  track = Begin(clip, loop, 1);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (auto playback = Begin(oneShot, false, volumeScale)) oneShots.push_back(std::move(*playback));
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  paused = true;
  if (track->voice) track->voice->SetPaused(true);
}

void AudioSource::UnPause() {
  // `paused` is true only while there is a track, so the track itself needs no test here. Pause,
  // Play and Stop keep to that.
  if (std::exchange(paused, false) && track->voice) track->voice->SetPaused(false);
}

void AudioSource::Stop() {
  track.reset();
  paused = false;
  oneShots.clear();
}

std::optional<AudioSource::Playback> AudioSource::Begin(const AudioClip& sound, bool loops, float volumeScale) const {
  if (sound.name.empty() || !IsActiveAndEnabled()) return std::nullopt;
  const std::optional<Seconds> length = AudioManager::LengthOf(sound);
  if (!length) return std::nullopt;
  Playback playback{.length = *length, .volumeScale = volumeScale, .voiceLoops = loops};
  if (const auto& audio = AudioManager::instance) {
    if (audio->output)
      playback.voice = audio->output->Play({sound.File(), Loudness() * volumeScale, loops, sound.isMusic});
    // Raised without an output too, but not for a clip that has no readable length.
    audio->e_OnClipStarted.Raise(sound);
  }
  return playback;
}

void AudioSource::LateUpdate() {
  if (IsPlaying()) AdvanceTrack();
  if (track && track->voice) track->voice->SetVolume(Loudness());
  for (Playback& oneShot : oneShots) {
    oneShot.time += Time::RealDelta();
    if (oneShot.voice) oneShot.voice->SetVolume(Loudness() * oneShot.volumeScale);
  }
  std::erase_if(oneShots, [](const Playback& oneShot) { return oneShot.time > oneShot.length + OUTPUT_LAG; });
}

void AudioSource::AdvanceTrack() {
  track->time += Time::RealDelta();
  if (track->time < track->length) return;
  if (!loop) return track.reset();
  // `loop` was switched on after the voice had begun without it, so the voice ends by itself and
  // the clip has to be started again.
  if (!track->voiceLoops) return Play();
  // The voice repeats by itself and only the clock wraps: 3.1 s into a clip of 3 s becomes 0.1.
  track->time = std::fmod(track->time, track->length);
}

float AudioSource::Loudness() const {
  const auto& audio = AudioManager::instance;
  if (!audio || audio->mute) return 0;
  const float nearness = std::clamp(1 - distance / maxDistance, 0.f, 1.f);
  // Squaring makes the sound fall off quickly at first: at half of maxDistance a quarter is left.
  // With the infinite default the distance has no effect.
  return volume * nearness * nearness * (followsEffectVolume ? audio->SFXVol : 1);
}

// Something in a scene that makes sound. It keeps its own playing time from the clip's length and the engine's clock,
// so it behaves the same with a loudspeaker and without. It stops when its node goes inactive.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/media/audio.h"

struct AudioClip {
  // `assets/sounds/<name>.ogg`, and `assets/music/<name>.ogg`.
  static AudioClip Sound(std::string name) { return {std::move(name), false}; }
  static AudioClip Music(std::string name) { return {std::move(name), true}; }

  Path File() const;
  bool operator==(const AudioClip&) const = default;

  std::string name;
  bool isMusic = false;
};

class AudioSource final : public Component {
 public:
  explicit AudioSource(AudioClip clip = {}, bool loop = false, float volume = 1)
      : clip(std::move(clip)), loop(loop), volume(volume) {}

  // Plays `clip` from its start, or goes on with it where it was paused.
  void Play();
  // Plays a clip once, over whatever else this source plays.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // These two hold and release `clip`; one-shots run on.
  void Pause();
  void UnPause();
  // Ends the one-shots too.
  void Stop();
  // Whether `clip` is running.
  bool IsPlaying() const { return track && !paused; }

  AudioClip clip;
  bool loop;
  float volume;
  // Metres from the listener, kept up by the owner of a source that moves. At `maxDistance` it is no longer heard.
  float distance = 0;
  float maxDistance = std::numeric_limits<float>::infinity();
  // The user's effect volume applies on top of `volume`.
  bool followsEffectVolume = true;

 private:
  struct Playback {
    Seconds length = 0;
    double time = 0;
    float volumeScale = 1;
    bool voiceLoops = false;
    std::unique_ptr<AudioOutput::Voice> voice;
  };

  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  std::optional<Playback> Begin(const AudioClip& sound, bool loops, float volumeScale) const;
  void AdvanceTrack();
  float Loudness() const;

  std::optional<Playback> track;
  AudioClip trackClip;
  bool paused = false;
  std::vector<Playback> oneShots;
};

// The sound service: effects by name on a small pool of sources that take turns, and one source for music. Most code
// needs only `PlaySound`, at the end of this file.
#pragma once

#include <map>

#include "foundation/audio/audio_source.h"

class AudioManager final : public Component {
 public:
  static constexpr int POOL_SIZE = 10;
  static inline Handle<AudioManager> instance;

  // `instance`, with a line in the log when there is none.
  static AudioManager* Get();

  // The output must outlive the engine. Without one everything runs as usual, unheard.
  explicit AudioManager(AudioOutput* output = nullptr) : output(output) {}

  // An effect starts in the next frame, or after its delay. A name is that of a file in `assets/sounds/`.
  void PlayAudioClip(std::string_view clipName, float volume = 1);
  void PlayAudioClip(std::string_view clipName, bool loop, Seconds delay);
  void PlayAudioClip(const AudioClip& clip, bool loop, Seconds delay);
  void PlayAudioClip(int index, bool loop, Seconds delay);
  // Plays the effect while it fades in (`play`) or out.
  void PlayAudioClipFade(std::string_view clipName, bool play, Seconds fadeTime);
  void StopAudioClipLoop(const AudioClip& clip);
  void StopAudioClipLoop(int index);
  void StopAudioClipLoop(std::string_view clipName);

  // Both loop. They do nothing, and say false, while the sound or the music is off.
  bool PlayBGMusic(const AudioClip& music);
  bool PlayBGMusicFade(const AudioClip& music, float volume);
  static Routine StartFade(Handle<AudioSource> audioSource, Seconds duration, float targetVolume);

  void StopBgMusic();
  void StopAllSFX();
  void StopAllSounds();
  // While muted no effect or music starts, and what is already playing runs on unheard.
  void Mute(bool state) { mute = state; }
  void SetMusicVolume(float value);
  void SetSFXVolume(float value);

  // Reads an effect now, while a scene loads, and not in the frame in which it is first played.
  static void Preload(const AudioClip& clip);
  // Empty, and reported, for a clip whose file is missing or damaged.
  static std::optional<Seconds> LengthOf(const AudioClip& clip);

  AudioOutput* const output;
  bool sfxOn = true;
  bool musicOn = true;
  float musicVol = 1;
  float SFXVol = 1;
  bool mute = false;
  // Every file in `assets/sounds/`, by name.
  std::vector<AudioClip> audioClipList;
  std::vector<Handle<AudioSource>> audioSourcePool;
  Handle<AudioSource> bgAudioSource;
  // The source that the next effect takes.
  size_t audioIndex = 0;
  // Raised whenever any source begins a clip.
  Event<AudioClip> e_OnClipStarted;

 private:
  void OnCreate() override;

  AudioSource& AddSource(std::string name);
  AudioSource& TakeSource();
  bool IsListed(int index) const { return index >= 0 && index < std::ssize(audioClipList); }
  std::optional<AudioClip> FindClip(std::string_view clipName) const;
  bool StartMusic(const AudioClip& music, float volume);
  Routine PlayEffect(AudioClip clip, bool loop, Seconds delay, float volume);
  Routine FadeEffect(AudioClip clip, float from, float to, Seconds fadeTime);

  std::map<Path, std::optional<Seconds>> lengths;
  RoutineHandle musicFade;
};

// Plays the named effect once, if there is a sound service.
void PlaySound(std::string_view clipName, float volume = 1);

// Components that give the button on their node a sound, by name or as a clip.
#pragma once

#include "foundation/audio/audio_source.h"

class PlayAudio final : public Component {
 public:
  explicit PlayAudio(std::string audioName) : audioName(std::move(audioName)) {}

  void AudioPlay() const;

  std::string audioName;

 private:
  void Start() override;
};

// Hooks itself to the button anew whenever it is enabled, so it outlasts a clearing of the button's listeners.
class PlayAudioClip final : public Component {
 public:
  explicit PlayAudioClip(AudioClip audioClip) : audioClip(std::move(audioClip)) {}

  void AudioPlay() const;

  AudioClip audioClip;

 private:
  void OnEnable() override { StartRoutine(HookAtEndOfFrame()); }
  Routine HookAtEndOfFrame();
};

/*
 * Both components connect the button on their node to a method that plays through AudioManager;
 * without a button they do nothing.
 */
#include "foundation/audio/play_audio.h"

#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"

void PlayAudio::Start() {
  if (auto* button = node().Get<Button>()) button->OnClick(*this, &PlayAudio::AudioPlay);
}

void PlayAudio::AudioPlay() const { PlaySound(audioName); }

Routine PlayAudioClip::HookAtEndOfFrame() {
  co_await EndOfFrame();
  // Runs again at each enabling, hence AddUnique.
  if (auto* button = node().Get<Button>()) button->e_OnClick.AddUnique(*this, &PlayAudioClip::AudioPlay);
}

void PlayAudioClip::AudioPlay() const {
  if (AudioManager* audio = AudioManager::Get()) audio->PlayAudioClip(audioClip, false, 0);
}

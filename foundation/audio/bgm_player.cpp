/*
 * Plays a single piece through the sound service's looping music, or a shuffled playlist on one
 * source. `order` is filled only for a playlist, and Update goes by it when it starts the next
 * piece after the last has ended.
 */
#include "foundation/audio/bgm_player.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/util/system_helper.h"

namespace {

constexpr Seconds FADE_IN = 0.3f;

}  // namespace

void BgmPlayer::OnEnable() {
  if (!audioSource && AudioManager::Get()) audioSource = AudioManager::instance->bgAudioSource;
  if (!audioSource || bgmMusicList.empty()) return;
  if (bgmMusicList.size() == 1) return PlaySinglePiece();
  idx = 0;
  for (size_t i = 0; i < bgmMusicList.size(); ++i) order.push_back(i);
  ListExtensions::Shuffle(order);
  PlayNext();
}

void BgmPlayer::Update() {
  if (!audioSource) return;
  if (waitsForSound) PlaySinglePiece();
  if (!order.empty() && !audioSource->IsPlaying()) PlayNext();
}

void BgmPlayer::PlaySinglePiece() {
  const auto& audio = AudioManager::instance;
  // A refusal leaves the flag set, and Update asks again each frame until the music starts.
  waitsForSound = audio && !audio->PlayBGMusicFade(AudioClip::Music(bgmMusicList.front()), volume);
  if (!waitsForSound) audioSource->loop = true;
}

void BgmPlayer::PlayNext() {
  Log::Info("PLay Next");
  // With three pieces idx runs 1, 2, 0, and at 0 the order is shuffled anew before the piece is
  // picked.
  idx = (idx + 1) % order.size();
  if (idx == 0) ListExtensions::Shuffle(order);
  audioSource->Stop();
  audioSource->clip = AudioClip::Music(bgmMusicList[order[idx]]);
  audioSource->loop = false;
  audioSource->volume = 0;
  audioSource->Play();
  RestartRoutine(fader, AudioManager::StartFade(audioSource, FADE_IN, volume));
}

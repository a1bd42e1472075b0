// A scene's music: one piece in a loop, or several in shuffled order. `root.Add<BgmPlayer>(BgmPlayer::Pieces{"hub"})`.
#pragma once

#include "foundation/audio/audio_source.h"
#include "foundation/audio/mix_levels.h"

class BgmPlayer final : public Component {
 public:
  // Names of files in `assets/music/`.
  using Pieces = std::vector<std::string>;

  static constexpr float DEFAULT_VOLUME = mix::MUSIC;

  // A playlist goes to `audioSource`; without one, to the sound service's music source.
  explicit BgmPlayer(Pieces bgmMusicList, float volume = DEFAULT_VOLUME, Handle<AudioSource> audioSource = {})
      : bgmMusicList(std::move(bgmMusicList)), volume(volume), audioSource(audioSource) {}

 private:
  void OnEnable() override;
  void Update() override;

  void PlaySinglePiece();
  void PlayNext();

  Pieces bgmMusicList;
  float volume;
  Handle<AudioSource> audioSource;
  RoutineHandle fader;
  std::vector<size_t> order;
  size_t idx = 0;
  // The single piece was asked for while the sound was off, and starts when it is back on.
  bool waitsForSound = false;
};

/*
 * Plays effects on a pool of sources and music on a source of its own. OnCreate lists the clips
 * and adds the sources, so it has to run before anything is played. An effect's name is looked up
 * by FindClip, then a routine waits out the delay and takes the next source in turn. Both ways to
 * start music go through StartMusic, which refuses while the sound or the music is off. Clip
 * lengths are kept in the instance, where the sources look them up too.
 */
#include "foundation/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "engine/core/node.h"
#include "platform/strings.h"

namespace {

constexpr Seconds MUSIC_FADE_IN = 1;

std::optional<Seconds> ReadLength(const Path& file) {
  const Result<Seconds> length = ReadSoundLength(file);
  if (length) return *length;
  Log::Problem("{}", length.error());
  return std::nullopt;
}

}  // namespace

AudioManager* AudioManager::Get() {
  if (!instance) Log::Error("An instance of AudioManager is needed in the scene, but there is none.");
  return instance.Get();
}

void AudioManager::OnCreate() {
  instance = this;
  for (const Path& file : ListFiles(AssetPath("sounds"))) audioClipList.push_back(AudioClip::Sound(file.stem()));
  for (int i = 0; i < POOL_SIZE; ++i) audioSourcePool.emplace_back(AddSource(std::to_string(i)));
  bgAudioSource = AddSource("Music");
  bgAudioSource->loop = true;
}

AudioSource& AudioManager::AddSource(std::string name) {
  auto& source = node().AddChild(std::move(name)).Add<AudioSource>();
  // PlayEffect already works SFXVol into the effects, and music must not follow it, so the source
  // must not apply it again.
  source.followsEffectVolume = false;
  return source;
}

AudioSource& AudioManager::TakeSource() {
  // The old index is used and the next one stored, with 9 followed by 0. The turn does not ask
  // whether a source is still busy, so an eleventh effect comes to the first one's source.
  return *audioSourcePool[std::exchange(audioIndex, (audioIndex + 1) % audioSourcePool.size())];
}

void AudioManager::Preload(const AudioClip& clip) {
  // LengthOf comes first: it fills the cache, and a file whose length cannot be read goes no
  // further.
  if (instance && LengthOf(clip) && instance->output) instance->output->Preload(clip.File());
}

std::optional<Seconds> AudioManager::LengthOf(const AudioClip& clip) {
  const Path file = clip.File();
  if (!instance) return ReadLength(file);
  // A failed read is stored as an empty length, so a bad file is read and logged once and not at
  // every play.
  const auto [known, isNew] = instance->lengths.try_emplace(file);
  if (isNew) known->second = ReadLength(file);
  return known->second;
}

std::optional<AudioClip> AudioManager::FindClip(std::string_view clipName) const {
  const std::string name = Trim(clipName);
  if (mute || name.empty()) return std::nullopt;
  const auto found = std::ranges::find(audioClipList, name, &AudioClip::name);
  if (found != audioClipList.end()) return *found;
  Log::Problem("Missing sound: {}", name);
  return std::nullopt;
}

void AudioManager::PlayAudioClip(std::string_view clipName, float volume) {
  if (const auto clip = FindClip(clipName)) StartRoutine(PlayEffect(*clip, false, 0, volume));
}

void AudioManager::PlayAudioClip(std::string_view clipName, bool loop, Seconds delay) {
  if (const auto clip = FindClip(clipName)) PlayAudioClip(*clip, loop, delay);
}

void AudioManager::PlayAudioClip(const AudioClip& clip, bool loop, Seconds delay) {
  if (!mute) StartRoutine(PlayEffect(clip, loop, delay, 1));
}

void AudioManager::PlayAudioClip(int index, bool loop, Seconds delay) {
  if (mute) return;
  if (!IsListed(index)) return Log::Error("index is out of range");
  PlayAudioClip(audioClipList[index], loop, delay);
}

// The clip is taken by value because the routine outlives the call that started it.
Routine AudioManager::PlayEffect(AudioClip clip, bool loop, Seconds delay, float volume) {
  co_await Wait(delay);
  // Tested after the wait, so an effect is dropped if effects were switched off during its delay.
  if (!sfxOn) co_return;
  AudioSource& source = TakeSource();
  source.loop = loop;
  source.volume = loop ? SFXVol : volume;
  if (loop) {
    source.clip = clip;
    source.Play();
  } else {
    // A one-shot leaves the source's own clip alone, so several can overlap on one source. SFXVol
    // goes in as the scale here, while a loop gets it as the source's volume.
    source.PlayOneShot(clip, SFXVol);
  }
}

void AudioManager::PlayAudioClipFade(std::string_view clipName, bool play, Seconds fadeTime) {
  if (const auto clip = FindClip(clipName))
    StartRoutine(FadeEffect(*clip, play ? 0 : musicVol, play ? musicVol : 0, fadeTime));
}

// A fade-out also starts the clip, at musicVol, and lowers it to 0. The source is then stopped, or
// the clip would run on unheard.
Routine AudioManager::FadeEffect(AudioClip clip, float from, float to, Seconds fadeTime) {
  AudioSource& source = TakeSource();
  source.clip = clip;
  source.loop = false;
  source.volume = from;
  source.Play();
  co_await StartFade(source, fadeTime, to);
  if (to == 0) source.Stop();
}

void AudioManager::StopAudioClipLoop(const AudioClip& clip) {
  // Finds loops and fading clips, which set the source's clip; PlayEffect's one-shots do not. Stop
  // also ends any one-shots that share the source.
  for (const auto& source : audioSourcePool)
    if (source->clip == clip) source->Stop();
}

void AudioManager::StopAudioClipLoop(int index) {
  if (IsListed(index)) StopAudioClipLoop(audioClipList[index]);
}

void AudioManager::StopAudioClipLoop(std::string_view clipName) {
  if (const auto clip = FindClip(clipName)) StopAudioClipLoop(*clip);
}

bool AudioManager::PlayBGMusic(const AudioClip& music) { return StartMusic(music, musicVol); }

bool AudioManager::PlayBGMusicFade(const AudioClip& music, float volume) {
  // Starts at 0 so that nothing is heard at full volume before the fade's first step.
  if (!StartMusic(music, 0)) return false;
  RestartRoutine(musicFade, StartFade(bgAudioSource, MUSIC_FADE_IN, volume));
  return true;
}

bool AudioManager::StartMusic(const AudioClip& music, float volume) {
  if (mute || !musicOn) return false;
  // A fade still running would go on writing its volume over that of the new piece.
  musicFade.Stop();
  bgAudioSource->clip = music;
  bgAudioSource->loop = true;
  bgAudioSource->volume = volume;
  bgAudioSource->Play();
  return true;
}

Routine AudioManager::StartFade(Handle<AudioSource> audioSource, Seconds duration, float targetVolume) {
  const float start = audioSource->volume;
  co_await Over(duration, [&](float t) {
    // The source may be gone before the fade is over, so the handle is tested at each step. It
    // must be valid when the fade starts, since its volume is read as the starting point.
    if (audioSource) audioSource->volume = std::lerp(start, targetVolume, t);
  });
}

void AudioManager::StopBgMusic() { bgAudioSource->Stop(); }

void AudioManager::StopAllSFX() {
  for (const auto& source : audioSourcePool) source->Stop();
}

void AudioManager::StopAllSounds() {
  StopAllSFX();
  StopBgMusic();
}

void AudioManager::SetMusicVolume(float value) {
  musicVol = bgAudioSource->volume = value;
  // At 0 the running piece is only silenced, not stopped, and StartMusic refuses new ones until
  // the volume is raised.
  musicOn = value != 0;
}

void AudioManager::SetSFXVolume(float value) {
  // Effects already running on the pool keep the level they started with; sources that follow the
  // effect volume take up the new one in their next LateUpdate.
  SFXVol = value;
  sfxOn = value > 0;
}

void PlaySound(std::string_view clipName, float volume) {
  if (AudioManager* audio = AudioManager::Get()) audio->PlayAudioClip(clipName, volume);
}

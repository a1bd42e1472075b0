#include "platform/media/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/log.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr size_t MAX_VOICES = 96;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// Holds one of the mixer's channels for as long as it lives.
class ChannelVoice final : public AudioOutput::Voice {
 public:
  ChannelVoice(int channel, bool& taken) : channel(channel), taken(taken) { taken = true; }
  ~ChannelVoice() override {
    Mix_HaltChannel(channel);
    taken = false;
  }

  void SetVolume(float volume) override { Mix_Volume(channel, MixerVolume(volume)); }
  void SetPaused(bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }

 private:
  int channel;
  bool& taken;
};

// Has a say over the mixer's one stream until a newer voice takes it.
class StreamVoice final : public AudioOutput::Voice {
 public:
  StreamVoice(Music music, const Voice*& streaming) : music(std::move(music)), streaming(streaming) {
    streaming = this;
  }
  ~StreamVoice() override {
    if (streaming == this) streaming = nullptr;
  }

  void SetVolume(float volume) override {
    if (streaming == this) Mix_VolumeMusic(MixerVolume(volume));
  }
  void SetPaused(bool paused) override {
    if (streaming == this) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  Music music;
  const Voice*& streaming;
};

class MixerOutput final : public AudioOutput {
 public:
  MixerOutput() { Mix_AllocateChannels(MAX_VOICES); }
  ~MixerOutput() override {
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Preload(const Path& file) override { Decoded(file); }

  std::unique_ptr<Voice> Play(const Request& request) override {
    return request.streamed ? Stream(request) : PlayFromMemory(request);
  }

 private:
  static std::unique_ptr<Voice> Unplayable(const Path& file) {
    Log::Problem("Cannot play {}: {}", file.string(), Mix_GetError());
    return nullptr;
  }

  // Null for a file that cannot be read.
  Mix_Chunk* Decoded(const Path& file) {
    Chunk& chunk = chunks[file];
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    return chunk.get();
  }

  std::unique_ptr<Voice> PlayFromMemory(const Request& request) {
    Mix_Chunk* chunk = Decoded(request.file);
    if (!chunk) return Unplayable(request.file);
    const auto free = std::ranges::find(taken, false);
    if (free == taken.end()) return nullptr;
    const int channel = static_cast<int>(free - taken.begin());
    auto voice = std::make_unique<ChannelVoice>(channel, *free);
    voice->SetVolume(request.volume);
    Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0);
    return voice;
  }

  std::unique_ptr<Voice> Stream(const Request& request) {
    Music music(Mix_LoadMUS(request.file.c_str()));
    if (!music) return Unplayable(request.file);
    Mix_HaltMusic();
    Mix_VolumeMusic(MixerVolume(request.volume));
    Mix_PlayMusic(music.get(), request.loop ? -1 : 0);
    return std::make_unique<StreamVoice>(std::move(music), streaming);
  }

  std::map<Path, Chunk> chunks;
  std::array<bool, MAX_VOICES> taken{};
  const Voice* streaming = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
  // Left alone, ALSA fills the terminal with its search for a card that is not there.
  snd_lib_error_set_handler(IgnoreAlsaError);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_SAMPLES) == 0)
      return std::make_unique<MixerOutput>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Warning("Running without sound: {}", SDL_GetError());
  return nullptr;
}

Result<Seconds> ReadSoundLength(const Path& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) return Fail("Missing sound: {}", file.string());
  const double length = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  if (length <= 0) return Fail("Empty sound: {}", file.string());
  return static_cast<Seconds>(length);
}

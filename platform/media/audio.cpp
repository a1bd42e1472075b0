#include "platform/media/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <vector>

#include "platform/log.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr size_t MAX_VOICES = 96;
// Long enough that no start, stop or change of volume is heard as a click, short enough to feel instant.
constexpr Seconds GLIDE = 0.04f;
// An old piece of music fades out under the new one this long.
constexpr Seconds CROSSFADE = 1.2f;
// A piece started again while it still sounds fades its old copy out this fast, so that the tune is not heard twice.
constexpr Seconds RESTART_FADE = 0.3f;
// A stopped voice keeps its channel until its glide to silence is surely over.
constexpr int RELEASE_MS = 150;
constexpr int DECODE_BYTES = 8192;
// A stream damaged this often in a row is not worth decoding on.
constexpr int MAX_HOLES_IN_A_ROW = 16;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// A gain that moves to where it is sent at a steady pace, one sample frame at a time, instead of jumping there.
// The main thread aims it; the sound thread applies it.
class Glide {
 public:
  void Reset(float start, float target) {
    gain = start;
    Aim(target, GLIDE);
  }

  void Aim(float target, Seconds over) {
    const float from = gain.load();
    this->target = std::clamp(target, 0.f, 1.f);
    step = std::max(std::abs(this->target - from), 1e-3f) / (over * SAMPLE_RATE);
  }

  // Adds `frames` of `channels` interleaved samples from `source`, scaled, to `mix`.
  void Add(const int16_t* source, int16_t* mix, int frames, int channels) {
    float now = gain, aim = target, pace = step;
    for (int frame = 0; frame < frames; ++frame) {
      now = now < aim ? std::min(now + pace, aim) : std::max(now - pace, aim);
      for (int c = 0; c < channels; ++c) {
        int16_t& out = mix[frame * channels + c];
        out = static_cast<int16_t>(std::clamp(out + std::lround(source[frame * channels + c] * now), -32768l, 32767l));
      }
    }
    gain = now;
  }

  bool Silent() const { return gain.load() == 0 && target.load() == 0; }

 private:
  std::atomic<float> gain = 0, target = 0, step = 1;
};

int DeviceChannels() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return channels;
}

// What a channel of the mixer needs from its voice while it sounds.
struct ChannelState {
  Glide glide;
  // Set by a pause; the channel is held once its glide has reached silence.
  std::atomic<bool> pausing = false;
  bool taken = false;
};

void ShapeChannel(int channel, void* stream, int length, void* state) {
  auto& shape = *static_cast<ChannelState*>(state);
  static thread_local std::vector<int16_t> dry;
  auto* samples = static_cast<int16_t*>(stream);
  const int count = length / static_cast<int>(sizeof(int16_t));
  dry.assign(samples, samples + count);
  std::fill(samples, samples + count, int16_t{0});
  const int channels = DeviceChannels();
  shape.glide.Add(dry.data(), samples, count / channels, channels);
  // The mixer's lock is held here and may be taken again, so the channel can be paused from inside its own effect.
  if (shape.glide.Silent() && shape.pausing.exchange(false)) Mix_Pause(channel);
}

// Holds one of the mixer's channels for as long as it lives, and a little longer while it falls silent.
class ChannelVoice final : public AudioOutput::Voice {
 public:
  ChannelVoice(int channel, ChannelState& state, float volume) : channel(channel), state(state), volume(volume) {
    state.taken = true;
  }
  ~ChannelVoice() override {
    state.pausing = false;
    if (Mix_Paused(channel)) {
      Mix_HaltChannel(channel);
    } else {
      state.glide.Aim(0, GLIDE);
      Mix_ExpireChannel(channel, RELEASE_MS);
    }
    state.taken = false;
  }

  void SetVolume(float newVolume) override {
    volume = newVolume;
    if (!paused) state.glide.Aim(volume, GLIDE);
  }

  void SetPaused(bool pause) override {
    if (std::exchange(paused, pause) == pause) return;
    state.pausing = pause;
    if (!pause) Mix_Resume(channel);
    state.glide.Aim(pause ? 0 : volume, GLIDE);
  }

 private:
  int channel;
  ChannelState& state;
  float volume;
  bool paused = false;
};

// A piece of music decoded while it plays, so that a long one costs no memory and no wait when it starts.
struct Piece {
  Path path;
  OggVorbis_File file{};
  int channels = 1;
  bool loop = false;
  // Read and written by the sound thread alone.
  bool soundSinceStart = false;
  Glide glide;
  std::atomic<bool> paused = false, released = false, ended = false;

  ~Piece() { ov_clear(&file); }

  // Adds the next `frames` to `mix`; a piece that ends without looping, or is paused and silent, adds nothing.
  void AddTo(int16_t* mix, int frames, int mixChannels) {
    if (ended || ((paused || released) && glide.Silent())) return;
    std::array<int16_t, DECODE_BYTES / 2> decoded{};
    std::array<int16_t, DECODE_BYTES> spread{};
    int holes = 0;
    while (frames > 0) {
      const int want = std::min(frames, static_cast<int>(spread.size()) / mixChannels) * channels;
      int section = 0;
      const long bytes = ov_read(&file, reinterpret_cast<char*>(decoded.data()),
                                 std::min(want, static_cast<int>(decoded.size())) * 2, 0, 2, 1, &section);
      // A gap in the stream, from a damaged page: the music goes on after it.
      if (bytes == OV_HOLE && ++holes <= MAX_HOLES_IN_A_ROW) continue;
      // A loop starts again only once it has given some sound since its start, so that one of nothing ends.
      if (bytes == 0 && loop && soundSinceStart && ov_pcm_seek(&file, 0) == 0) {
        soundSinceStart = false;
        continue;
      }
      if (bytes <= 0) {
        ended = true;
        return;
      }
      holes = 0;
      soundSinceStart = true;
      const int got = static_cast<int>(bytes) / 2 / channels;
      for (int frame = 0; frame < got; ++frame)
        for (int c = 0; c < mixChannels; ++c)
          spread[frame * mixChannels + c] = decoded[frame * channels + c % channels];
      glide.Add(spread.data(), mix, got, mixChannels);
      mix += got * mixChannels;
      frames -= got;
    }
  }
};

// The music: the newest piece, and the ones before it while they fade away beneath it.
class MusicMix {
 public:
  MusicMix() { Mix_HookMusic(&MusicMix::Fill, this); }
  ~MusicMix() {
    Mix_HookMusic(nullptr, nullptr);
    std::scoped_lock hold(lock);
    pieces.clear();
  }

  std::shared_ptr<Piece> Start(const Path& file, float volume, bool loop) {
    auto piece = std::make_shared<Piece>();
    if (ov_fopen(file.c_str(), &piece->file) != 0) return nullptr;
    const vorbis_info* info = ov_info(&piece->file, -1);
    if (info->rate != SAMPLE_RATE || info->channels < 1 || info->channels > 2) return nullptr;
    piece->path = file;
    piece->channels = info->channels;
    piece->loop = loop;
    piece->glide.Reset(0, volume);
    std::scoped_lock hold(lock);
    for (const auto& older : pieces) {
      Release(*older);
      if (older->path == file) older->glide.Aim(0, RESTART_FADE);
    }
    std::erase_if(pieces, [](const auto& older) { return older->released && older->glide.Silent(); });
    pieces.push_back(piece);
    return piece;
  }

  static void Release(Piece& piece) {
    if (!piece.released.exchange(true)) piece.glide.Aim(0, CROSSFADE);
  }

  Seconds Played() const { return static_cast<Seconds>(played.load()) / SAMPLE_RATE; }

 private:
  static void Fill(void* self, Uint8* stream, int length) {
    auto& mix = *static_cast<MusicMix*>(self);
    auto* samples = reinterpret_cast<int16_t*>(stream);
    const int channels = DeviceChannels();
    const int frames = length / static_cast<int>(sizeof(int16_t)) / channels;
    std::fill(samples, samples + frames * channels, int16_t{0});
    std::scoped_lock hold(mix.lock);
    for (const auto& piece : mix.pieces) piece->AddTo(samples, frames, channels);
    mix.played += frames;
  }

  std::mutex lock;
  std::vector<std::shared_ptr<Piece>> pieces;
  std::atomic<int64_t> played = 0;
};

// Has a say over its piece until a newer piece takes the music's place.
class StreamVoice final : public AudioOutput::Voice {
 public:
  StreamVoice(std::shared_ptr<Piece> piece, float volume) : piece(std::move(piece)), volume(volume) {}
  ~StreamVoice() override { MusicMix::Release(*piece); }

  void SetVolume(float newVolume) override {
    volume = newVolume;
    if (!piece->released && !piece->paused) piece->glide.Aim(volume, GLIDE);
  }
  void SetPaused(bool pause) override {
    if (piece->released) return;
    piece->paused = pause;
    piece->glide.Aim(pause ? 0 : volume, GLIDE);
  }

 private:
  std::shared_ptr<Piece> piece;
  float volume;
};

class MixerOutput final : public AudioOutput {
 public:
  MixerOutput() {
    Mix_AllocateChannels(MAX_VOICES);
    Mix_SetPostMix(&MixerOutput::AfterMix, this);
  }
  ~MixerOutput() override {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    music.reset();
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Preload(const Path& file) override { Decoded(file); }

  std::unique_ptr<Voice> Play(const Request& request) override {
    return request.streamed ? Stream(request) : PlayFromMemory(request);
  }

  Seconds Played() const override { return music->Played(); }

  Result<Seconds> Between(const std::function<void()>& commands, std::chrono::steady_clock::duration limit) override {
    std::unique_lock hold(commandLock);
    const auto pending = commandsDue.insert(commandsDue.end(), Pending{.commands = commands});
    const bool ran = commandsRan.wait_for(hold, limit, [&] { return pending->at.has_value(); });
    const std::optional<Seconds> at = pending->at;
    commandsDue.erase(pending);
    if (!ran) return Fail("The sound thread did not come round in {} s.", std::chrono::duration<double>(limit).count());
    return *at;
  }

 private:
  struct Pending {
    std::function<void()> commands;
    std::optional<Seconds> at;
  };

  // On the sound thread, once a pass has mixed all, with the mixer's lock held: what is changed now sounds from the
  // next pass, whose first sample is the one Played() counts to.
  static void AfterMix(void* self, Uint8* /*stream*/, int /*length*/) {
    auto& output = *static_cast<MixerOutput*>(self);
    const std::scoped_lock hold(output.commandLock);
    for (Pending& pending : output.commandsDue) {
      if (pending.at) continue;
      pending.commands();
      pending.at = output.Played();
    }
    output.commandsRan.notify_all();
  }

  static std::unique_ptr<Voice> Unplayable(const Path& file, std::string_view why) {
    Log::Problem("Cannot play {}: {}", file.string(), why);
    return nullptr;
  }

  // Null for a file that cannot be read.
  Mix_Chunk* Decoded(const Path& file) {
    Chunk& chunk = chunks[file];
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    return chunk.get();
  }

  std::optional<int> FreeChannel() const {
    for (int channel = 0; channel < static_cast<int>(MAX_VOICES); ++channel)
      if (!channels[channel].taken && !Mix_Playing(channel)) return channel;
    return std::nullopt;
  }

  std::unique_ptr<Voice> PlayFromMemory(const Request& request) {
    Mix_Chunk* chunk = Decoded(request.file);
    if (!chunk) return Unplayable(request.file, Mix_GetError());
    const std::optional<int> channel = FreeChannel();
    if (!channel) return nullptr;
    ChannelState& state = channels[*channel];
    // A loop comes in gently; a single sound starts as it was made, from its own quiet first sample.
    state.glide.Reset(request.loop ? 0 : request.volume, request.volume);
    state.pausing = false;
    Mix_UnregisterAllEffects(*channel);
    Mix_Volume(*channel, MIX_MAX_VOLUME);
    Mix_RegisterEffect(*channel, ShapeChannel, nullptr, &state);
    auto voice = std::make_unique<ChannelVoice>(*channel, state, request.volume);
    Mix_PlayChannel(*channel, chunk, request.loop ? -1 : 0);
    return voice;
  }

  std::unique_ptr<Voice> Stream(const Request& request) {
    std::shared_ptr<Piece> piece = music->Start(request.file, request.volume, request.loop);
    if (!piece) return Unplayable(request.file, "not a Vorbis file of one or two channels at 44.1 kHz");
    return std::make_unique<StreamVoice>(std::move(piece), request.volume);
  }

  std::map<Path, Chunk> chunks;
  std::array<ChannelState, MAX_VOICES> channels{};
  std::unique_ptr<MusicMix> music = std::make_unique<MusicMix>();
  std::mutex commandLock;
  std::condition_variable commandsRan;
  // Oldest first; each is taken off by the caller that waits for it, run or not.
  std::list<Pending> commandsDue;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
  // Left alone, ALSA fills the terminal with its search for a card that is not there.
  snd_lib_error_set_handler(IgnoreAlsaError);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // A fixed format, so that the music, which is mixed here, needs no conversion: SDL converts for the device.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES, nullptr, 0) == 0)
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

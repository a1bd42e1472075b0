#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ranges>
#include <set>
#include <thread>

#include "engine/core/assets.h"
#include "foundation/audio/mix_levels.h"
#include "platform/media/audio.h"
#include "platform/storage/files.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr double FULL_SCALE = 32768;
// A sample-to-sample jump this much larger than any near it, and loud enough to hear, is a click.
constexpr double CLICK_RATIO = 2.5;
constexpr double AUDIBLE_JUMP = 0.01;
constexpr int NEIGHBOURHOOD = 220;
// Under music a step hides among the music's own; what gives it away is a peak over HIGH_BAND, far over the high band
// of the 20 ms around it.
constexpr double HIGH_BAND = 6000;
constexpr int HIGH_PASS_TAPS = 101;
constexpr int HIGH_BAND_AROUND = 441;       // 10 ms on each side
constexpr int HIGH_BAND_SPREAD = 64;        // how far the filter smears one step
constexpr double HIGH_BAND_RATIO = 4;       // 12 dB
constexpr double AUDIBLE_HIGH_BAND = 3e-4;  // about -70 dB of full scale
constexpr size_t LOUDNESS_WINDOW = 17640;   // 0.4 s

// A stuck mixer is seen as a child that never ends; this is long past what a second of mixing takes at any load.
constexpr unsigned HANG_GUARD_SECONDS = 120;
// The sound thread may wait this long for a core on a loaded machine; a mixer that mixes nothing for longer is stuck.
constexpr std::chrono::seconds STALL_LIMIT{60};

// Rounded: a place that the mixer gave, a whole number of samples, comes back whole.
size_t SampleAt(Seconds time) { return static_cast<size_t>(std::lround(time * 44100)); }

Path Sound(const char* name) { return ShippedAssetFolder() / fmt::format("sounds/{}.ogg", name); }
Path Music(const char* name) { return ShippedAssetFolder() / fmt::format("music/{}.ogg", name); }

// The device's own output, written to a file by SDL's disk driver as fast as it can mix. It mixes on while this thread
// waits for a core, and under load it runs seconds ahead; so every command is given between two of its passes, and what
// is heard is placed by where in the mix the command took effect, never by when this thread gave it.
class Recording {
 public:
  Recording() {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) driverBefore = driver;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    output = OpenAudioOutput();
  }

  // Gives `commands` to the mixer at once, and says where in the recording they took effect.
  Seconds At(const std::function<void()>& commands) {
    const Result<Seconds> at = output->Between(commands, STALL_LIMIT);
    EXPECT_TRUE(at) << at.error();
    const Seconds place = at ? *at : output->Played();
    if (!firstCommand) firstCommand = place;
    return place;
  }

  // Waits for the device to have mixed up to `time` of the recording; a mixer that stops fails the wait.
  void ListenUntil(Seconds time) const {
    Seconds mixed = output->Played();
    auto mixedAt = std::chrono::steady_clock::now();
    while (mixed < time) {
      std::this_thread::yield();
      const auto now = std::chrono::steady_clock::now();
      if (output->Played() != mixed) {
        mixed = output->Played();
        mixedAt = now;
      } else if (now - mixedAt > STALL_LIMIT) {
        ADD_FAILURE() << "The mixer mixed nothing for " << STALL_LIMIT.count() << " s of wall time, at " << mixed
                      << " s of " << time << " s.";
        return;
      }
    }
  }

  // Gives `commands` at once and listens for `seconds` from where they took effect, which it gives.
  Seconds Then(Seconds seconds, const std::function<void()>& commands) {
    const Seconds at = At(commands);
    ListenUntil(at + seconds);
    return at;
  }

  // The left channel, which carries every sound the same as the right, placed so that a sample's index is where the
  // mixer mixed it. Until the mixer's first pass the device writes silence, for as long as opening it took, so the
  // recording is cut where the first sound heard begins, which was started at `firstHeard` (by default where the first
  // command took effect). The output is closed.
  std::vector<double> Take(std::optional<Seconds> firstHeard = std::nullopt) {
    output.reset();
    for (const char* name : {"SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY", "SDL_AUDIODRIVER"}) unsetenv(name);
    if (driverBefore) setenv("SDL_AUDIODRIVER", driverBefore->c_str(), 1);
    const std::string bytes = *ReadFile(file);
    std::vector<double> left;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
      int16_t sample;
      std::memcpy(&sample, bytes.data() + at, 2);
      left.push_back(sample / FULL_SCALE);
    }
    const size_t start = SampleAt(firstHeard.value_or(firstCommand.value_or(0)));
    const auto onset =
        static_cast<size_t>(std::ranges::find_if(left, [](double sample) { return sample != 0; }) - left.begin());
    left.erase(left.begin(), left.begin() + static_cast<long>(onset > start ? onset - start : 0));
    return left;
  }

  std::optional<std::string> driverBefore;
  std::optional<Seconds> firstCommand;
  TempFolder folder;
  Path file = folder.path() / "heard.raw";
  std::unique_ptr<AudioOutput> output;
};

// What the recording holds over HIGH_BAND, from a windowed-sinc filter centred on each sample.
std::vector<double> HighBand(const std::vector<double>& heard) {
  constexpr int HALF = HIGH_PASS_TAPS / 2;
  std::array<double, HIGH_PASS_TAPS> taps{};
  const double cut = HIGH_BAND / 44100;
  for (int k = -HALF; k <= HALF; ++k) {
    const double lowPass = k == 0 ? 2 * cut : std::sin(2 * M_PI * cut * k) / (M_PI * k);
    const double window = 0.42 + 0.5 * std::cos(M_PI * k / HALF) + 0.08 * std::cos(2 * M_PI * k / HALF);
    taps[k + HALF] = (k == 0 ? 1 : 0) - lowPass * window;
  }
  std::vector<double> high(heard.size(), 0);
  for (size_t i = HALF; i + HALF < heard.size(); ++i)
    for (int k = -HALF; k <= HALF; ++k) high[i] += taps[k + HALF] * heard[i + k];
  return high;
}

// Where the high band peaks far over the 20 ms around it, and loud enough to hear: a click under other sound.
std::vector<size_t> HighBandClicks(const std::vector<double>& heard) {
  std::vector<double> level = HighBand(heard);
  for (double& sample : level) sample = std::abs(sample);
  std::vector<size_t> clicks;
  for (size_t i = HIGH_BAND_AROUND; i + HIGH_BAND_AROUND < level.size(); ++i) {
    if (level[i] < AUDIBLE_HIGH_BAND) continue;
    double around = 0;
    for (size_t j = i - HIGH_BAND_AROUND; j <= i + HIGH_BAND_AROUND; ++j)
      if (j + HIGH_BAND_SPREAD < i || j > i + HIGH_BAND_SPREAD) around = std::max(around, level[j]);
    if (level[i] > HIGH_BAND_RATIO * around) {
      clicks.push_back(i);
      i += HIGH_BAND_AROUND;
    }
  }
  return clicks;
}

// Where the output jumps by far more than it does anywhere near, or its high band peaks alone, in samples from the
// start.
std::vector<size_t> Clicks(const std::vector<double>& heard) {
  std::vector<size_t> clicks = HighBandClicks(heard);
  std::vector<double> jumps(heard.size(), 0);
  for (size_t i = 1; i < heard.size(); ++i) jumps[i] = std::abs(heard[i] - heard[i - 1]);
  for (size_t i = NEIGHBOURHOOD; i + NEIGHBOURHOOD < jumps.size(); ++i) {
    if (jumps[i] < AUDIBLE_JUMP) continue;
    double near = 0;
    for (size_t j = i - NEIGHBOURHOOD; j <= i + NEIGHBOURHOOD; ++j)
      if (j + 2 < i || j > i + 2) near = std::max(near, jumps[j]);
    if (jumps[i] > CLICK_RATIO * near) clicks.push_back(i);
  }
  std::ranges::sort(clicks);
  return clicks;
}

// The level of the loudest 0.4 s, in dB of full scale: how loud a sound seems.
double Loudness(const std::vector<double>& heard) {
  std::vector<double> energy(heard.size() + 1, 0);
  for (size_t i = 0; i < heard.size(); ++i) energy[i + 1] = energy[i] + heard[i] * heard[i];
  const size_t window = std::min(LOUDNESS_WINDOW, heard.size());
  double loudest = 0;
  for (size_t end = window; end < energy.size(); ++end) loudest = std::max(loudest, energy[end] - energy[end - window]);
  return 10 * std::log10(loudest / static_cast<double>(window));
}

// Plays a file once, alone, at a volume of the mix, and measures what came out.
double HeardLoudness(const Path& file, float volume) {
  Recording recording;
  const bool music = file.parent_path().filename() == "music";
  std::unique_ptr<AudioOutput::Voice> voice;
  const Seconds from =
      recording.At([&] { voice = recording.output->Play({.file = file, .volume = volume, .streamed = music}); });
  recording.ListenUntil(from + *ReadSoundLength(file) + 0.1f);
  voice.reset();
  return Loudness(recording.Take());
}

// A tone of `seconds` at a steady level, as Vorbis pages; none for a stream of no sound at all.
std::vector<std::string> EncodeTone(double seconds) {
  constexpr int RATE = 44100;
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 2, RATE, 0.1f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<std::string> pages;
  ogg_page page;
  const auto take = [&](auto next) {
    while (next(&stream, &page))
      pages.push_back(std::string(reinterpret_cast<char*>(page.header), page.header_len) +
                      std::string(reinterpret_cast<char*>(page.body), page.body_len));
  };
  ogg_packet id, notes, books;
  vorbis_analysis_headerout(&dsp, &comment, &id, &notes, &books);
  for (ogg_packet* header : {&id, &notes, &books}) ogg_stream_packetin(&stream, header);
  take(ogg_stream_flush);

  const int frames = static_cast<int>(seconds * RATE);
  if (frames > 0) {
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int frame = 0; frame < frames; ++frame)
      buffer[0][frame] = buffer[1][frame] = 0.3f * static_cast<float>(std::sin(frame * 2 * M_PI * 440 / RATE));
    vorbis_analysis_wrote(&dsp, frames);
  }
  vorbis_analysis_wrote(&dsp, 0);
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      take(ogg_stream_pageout);
    }
  }
  take(ogg_stream_flush);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return pages;
}

Path WritePages(const Path& file, const std::vector<std::string>& pages) {
  std::string bytes;
  for (const std::string& page : pages) bytes += page;
  EXPECT_TRUE(WriteFileAtomically(file, bytes));
  return file;
}

// How loud the recording is between two times, in dB of full scale.
double LoudnessBetween(const std::vector<double>& heard, Seconds from, Seconds to) {
  const auto at = [&](Seconds time) { return std::min(heard.size(), SampleAt(time)); };
  return Loudness({heard.begin() + static_cast<long>(at(from)), heard.begin() + static_cast<long>(at(to))});
}

TEST(RecordedSoundDeathTest, ALoopOfNothingEndsAndTheNextMusicPlays) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(HANG_GUARD_SECONDS);
        TempFolder folder;
        const Path nothing = WritePages(folder.path() / "nothing.ogg", EncodeTone(0));
        Recording recording;
        std::unique_ptr<AudioOutput::Voice> empty;
        std::unique_ptr<AudioOutput::Voice> music;
        const Seconds start = recording.At([&] { empty = recording.output->Play({nothing, 1, true, true}); });
        recording.ListenUntil(start + 0.2f);
        const Seconds from = recording.At([&] { music = recording.output->Play({Music("hub"), 1, true, true}); });
        recording.ListenUntil(from + 1);
        music.reset();
        std::_Exit(LoudnessBetween(recording.Take(from), from + 0.2f, from + 1) > -40 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(RecordedSound, MusicGoesOnAfterAGapInItsStream) {
  TempFolder folder;
  std::vector<std::string> pages = EncodeTone(8);
  ASSERT_GT(pages.size(), 6u);
  // The headers take the first two pages; the page dropped lies in the middle.
  pages.erase(pages.begin() + static_cast<long>(pages.size() / 2));
  const Path damaged = WritePages(folder.path() / "damaged.ogg", pages);

  Recording recording;
  std::unique_ptr<AudioOutput::Voice> voice;
  const Seconds from = recording.At([&] { voice = recording.output->Play({damaged, 1, false, true}); });
  recording.ListenUntil(from + 8);
  voice.reset();
  const std::vector<double> heard = recording.Take();
  // The gap comes before a quarter of the tone has played.
  EXPECT_GT(LoudnessBetween(heard, from + 3, from + 5), -20) << "the music stopped at the gap";
}

TEST(RecordedSound, TheRideIsMixedSoThatEachOfItsSoundsIsHeard) {
  const double music = HeardLoudness(Music("ride"), mix::MUSIC);
  const double rolling = HeardLoudness(Sound("BicycleRoll"), mix::ROLLING);
  const double alert = HeardLoudness(Sound("HeartAlert"), mix::ALERT);
  std::vector<double> ambience;
  for (const char* name :
       {"CityBirds", "CityBreeze", "CityChatter", "CityMyna", "CityBell", "CityHorn", "CityTempleChime"})
    ambience.push_back(HeardLoudness(Sound(name), mix::AMBIENCE));
  const auto [quietest, loudest] = std::ranges::minmax(ambience);

  EXPECT_LT(rolling, music - 6);
  EXPECT_GT(quietest, rolling);
  EXPECT_LT(loudest, music);
  EXPECT_LT(loudest - quietest, 1.5);
  EXPECT_GT(alert, music + 3);
  EXPECT_LT(alert, music + 7);
}

TEST(RecordedSound, ARightAndAWrongAnswerSoundEquallyLoud) {
  for (const auto& [right, wrong] : {std::pair{"RevealSuccess", "RevealFail"},
                                     {"RevealCorrect", "RevealWrong"},
                                     {"Correct", "Wrong"},
                                     {"RoundPass", "RoundFail"},
                                     {"RoundOverPass", "RoundOverFail"}})
    EXPECT_NEAR(HeardLoudness(Sound(right), 1), HeardLoudness(Sound(wrong), 1), 1) << right << " and " << wrong;
}

// Every sound here is one that is free of clicks all through, at every level it is played at, so that the verdict holds
// wherever in a sound a command lands: the engine's loop holds no tick of its own at any level, while the roll's chain
// and seam, played louder than the ride plays them, would be found as clicks.
TEST(RecordedSound, LoopsAndMusicStartStopPauseAndChangeWithoutAClick) {
  Recording recording;
  ASSERT_NE(recording.output, nullptr);
  AudioOutput& output = *recording.output;

  std::unique_ptr<AudioOutput::Voice> loop, engine, shot, music, next;
  recording.Then(0.5f, [&] { loop = output.Play({Sound("CarEngine"), 0.5f, true}); });
  recording.Then(0.3f, [&] { loop->SetPaused(true); });
  recording.Then(0.3f, [&] { loop->SetPaused(false); });
  recording.Then(0.2f, [&] { loop->SetVolume(0.05f); });
  recording.Then(0.2f, [&] { loop->SetVolume(0.6f); });
  recording.Then(0.3f, [&] { loop.reset(); });

  recording.Then(0.3f, [&] {
    engine = output.Play({Sound("CarEngine"), 0.8f, true});
    shot = output.Play({Sound("HeartAlert"), 0.8f});
  });
  recording.Then(0.3f, [&] {
    shot.reset();
    engine.reset();
  });

  const Seconds musicFrom = recording.Then(1.5f, [&] { music = output.Play({Music("hub"), 0.3f, true, true}); });
  recording.Then(1.5f, [&] {
    music.reset();
    next = output.Play({Music("ride"), 0.3f, true, true});
  });
  recording.Then(0.3f, [&] { next->SetPaused(true); });
  recording.Then(0.5f, [&] { next->SetPaused(false); });
  const Seconds end = recording.Then(1.5f, [&] { next.reset(); });

  const std::vector<double> heard = recording.Take();
  ASSERT_GT(heard.size(), SampleAt(end + 1.5f) - 1);
  EXPECT_GT(LoudnessBetween(heard, musicFrom, musicFrom + 1.5f), -40) << "the music was not heard";
  const std::vector<size_t> clicks = Clicks(heard);
  EXPECT_TRUE(clicks.empty()) << clicks.size() << " clicks, the first at " << clicks.front() / 44100.0 << " s";
}

TEST(RecordedSound, AClickUnderMusicIsFound) {
  Recording recording;
  std::unique_ptr<AudioOutput::Voice> music;
  const Seconds from =
      recording.Then(1.2f, [&] { music = recording.output->Play({Music("hub"), mix::MUSIC, true, true}); });
  music.reset();
  const std::vector<double> whole = recording.Take();
  ASSERT_GT(whole.size(), SampleAt(from + 1));
  std::vector<double> heard(whole.begin() + static_cast<long>(SampleAt(from)),
                            whole.begin() + static_cast<long>(SampleAt(from + 1)));
  ASSERT_GT(Loudness(heard), -40) << "the music was not heard";
  EXPECT_TRUE(Clicks(heard).empty());

  // A step too small to stand out among the music's own, as a sound that starts on a sample short of silence makes.
  constexpr size_t STEP_AT = 30000;
  for (size_t i = STEP_AT; i < heard.size(); ++i) heard[i] += 0.004;
  const std::vector<size_t> clicks = Clicks(heard);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(static_cast<double>(clicks.front()), STEP_AT, HIGH_BAND_SPREAD);
}

TEST(RecordedSound, TheConveyorGoesRoundItsSeamUnderMusicWithoutATick) {
  Recording recording;
  std::unique_ptr<AudioOutput::Voice> music, conveyor;
  recording.Then(2 * *ReadSoundLength(Sound("Conveyor")) + 0.3f, [&] {
    music = recording.output->Play({Music("game_1"), mix::MUSIC, true, true});
    conveyor = recording.output->Play({Sound("Conveyor"), 1, true});
  });
  recording.Then(1.5f, [&] {
    conveyor.reset();
    music.reset();
  });
  const std::vector<double> heard = recording.Take();
  const std::vector<size_t> clicks = Clicks(heard);
  EXPECT_TRUE(clicks.empty()) << clicks.size() << " clicks, the first at " << clicks.front() / 44100.0 << " s";
}

// The loudest sample of a sound's first `lead` seconds and its last sample, as decoded; none for a file that cannot be
// read.
std::optional<std::pair<double, double>> Ends(const Path& file, Seconds lead) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) return std::nullopt;
  std::vector<int16_t> samples;
  std::array<char, 8192> bytes{};
  int section = 0;
  for (long got; (got = ov_read(&vorbis, bytes.data(), bytes.size(), 0, 2, 1, &section)) > 0;)
    samples.insert(samples.end(), reinterpret_cast<int16_t*>(bytes.data()),
                   reinterpret_cast<int16_t*>(bytes.data() + got));
  const int channels = ov_info(&vorbis, -1)->channels;
  ov_clear(&vorbis);
  if (samples.empty()) return std::nullopt;
  const auto leading = std::min(samples.size(), static_cast<size_t>(lead * 44100) * channels);
  const auto loudest =
      std::ranges::max(samples | std::views::take(leading), {}, [](int16_t sample) { return std::abs(int{sample}); });
  return std::pair{std::abs(loudest / FULL_SCALE), samples[samples.size() - channels] / FULL_SCALE};
}

TEST(RecordedSound, EverySingleSoundStartsAndEndsOnSilence) {
  // About -50 dB of full scale; the loops are played round, and never start or end on their own.
  constexpr double SILENT_EDGE = 0.003;
  // A sound begins on a moment of silence, under about -60 dB: one that begins on its first sample starts on the
  // encoder's smear of its attack, a small step that is heard as a tap under music, however quiet that sample is.
  constexpr Seconds SILENT_LEAD = 0.002f;
  constexpr double QUIET = 0.001;
  const std::set<std::string> loops = {"BicycleRoll", "CarEngine", "Conveyor", "Grill", "SewingMachine"};
  size_t checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ShippedAssetFolder() / "sounds")) {
    if (entry.path().extension() != ".ogg" || loops.contains(entry.path().stem().string())) continue;
    const auto ends = Ends(entry.path(), SILENT_LEAD);
    ASSERT_TRUE(ends) << entry.path();
    EXPECT_LT(ends->first, QUIET) << entry.path().stem() << " reaches " << ends->first << " in its first 2 ms";
    EXPECT_LT(std::abs(ends->second), SILENT_EDGE) << entry.path().stem() << " ends on " << ends->second;
    ++checked;
  }
  EXPECT_GT(checked, 40u);
}

TEST(RecordedSound, MusicStartedAgainIsNotHeardTwice) {
  constexpr Seconds PLAYED = 1.5f;
  // The recording, and where in it the music started for the last time.
  const auto record = [](int times) {
    Recording recording;
    std::unique_ptr<AudioOutput::Voice> music;
    Seconds last = 0;
    for (int time = 0; time < times; ++time)
      last = recording.Then(PLAYED, [&] { music = recording.output->Play({Music("hub"), mix::MUSIC, true, true}); });
    music.reset();
    return std::pair{recording.Take(), SampleAt(last)};
  };
  const auto [once, start] = record(1);
  const auto [twice, again] = record(2);
  ASSERT_GT(once.size(), start + SampleAt(1));
  ASSERT_GT(twice.size(), again + SampleAt(1));

  // Past the old copy's fade, what is heard is the new one alone.
  double apart = 0, level = 0;
  for (size_t i = SampleAt(0.32f); i < SampleAt(1); ++i) {
    apart = std::max(apart, std::abs(twice[again + i] - once[start + i]));
    level = std::max(level, std::abs(once[start + i]));
  }
  EXPECT_GT(level, 0.02) << "nothing was heard";
  EXPECT_LT(apart, 2 / FULL_SCALE) << "the old copy still sounds at " << apart << " against " << level;
}

}  // namespace

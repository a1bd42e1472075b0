/*
 * Tests sound playback against an output that makes no noise but writes down each voice's name,
 * volume, pause and end. The audio manager gets that output when it is created, and sounds asked
 * for by name, by source or by the music player end up as entries in its list. Tests run the
 * engine for fractions of a clip's length and read the entries. The last test opens the real SDL
 * output instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <set>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/bgm_player.h"
#include "foundation/audio/play_random_audios.h"
#include "tests/support/test_engine.h"

namespace {

using testing::ElementsAre;

// Notes what would be heard.
struct RecordingOutput final : AudioOutput {
  struct Heard {
    std::string name;
    float volume;
    bool paused = false, ended = false;
  };

  struct RecordingVoice final : Voice {
    explicit RecordingVoice(Heard& heard) : heard(heard) {}
    // Destroying a voice is how its sound is stopped, so this marks the end.
    ~RecordingVoice() override { heard.ended = true; }
    void SetVolume(float volume) override { heard.volume = volume; }
    void SetPaused(bool paused) override { heard.paused = paused; }

    // Refers into the output's list, whose elements keep their addresses as more are added; in a
    // vector they could move.
    Heard& heard;
  };

  std::unique_ptr<Voice> Play(const Request& request) override {
    return std::make_unique<RecordingVoice>(heard.emplace_back(Heard{request.file.stem(), request.volume}));
  }

  std::list<Heard> heard;
};

// As a base listed before TestEngine it is built first and destroyed last, so voices that end with
// the engine can still write to its list.
struct WithOutput {
  RecordingOutput output;
};

struct Audio : testing::Test, WithOutput, TestEngine {
  AudioManager& audio = root.Add<AudioManager>(&output);
  std::list<RecordingOutput::Heard>& heard = output.heard;
};

TEST_F(Audio, AnEffectPlaysByItsTrimmedNameAtItsShareOfTheVolume) {
  audio.SetSFXVolume(0.5f);
  PlaySound(" Wrong ", 0.06f);
  PlaySound("wrong");
  PlaySound(" ");
  // Asking for a sound does not start it; that happens in the next step.
  EXPECT_TRUE(heard.empty());
  Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard.back().name, "Wrong");
  // The effect's own 0.06 times the overall 0.5. The names are case-sensitive, and the blank one
  // is passed over.
  EXPECT_FLOAT_EQ(heard.back().volume, 0.03f);
  EXPECT_EQ(CountLogged("Missing sound"), 1);

  audio.SetSFXVolume(0);
  PlaySound("Wrong");
  Step();
  EXPECT_EQ(heard.size(), 1u);
  // At volume 0 the effect does not even use up a source.
  EXPECT_EQ(audio.audioIndex, 1u);
}

TEST_F(Audio, TheEleventhEffectEndsALoopOnTheFirstSourceAfterItsPass) {
  const Seconds length = *AudioManager::LengthOf(AudioClip::Sound("Grill"));
  audio.PlayAudioClip("Grill", true, 0);
  RunFor(length * 2.5);
  // The loop holds the first source, so the last of these comes round to it again.
  for (int i = 0; i < AudioManager::POOL_SIZE; ++i) PlaySound("Pop");
  RunFor(length * 0.4);
  // At 2.9 lengths the loop is still in its third pass. It ends when that pass does, at 3.0, and
  // not when its source is claimed.
  EXPECT_FALSE(heard.front().ended);
  RunFor(length * 0.2);
  EXPECT_TRUE(heard.front().ended);
}

TEST_F(Audio, MuteStartsNothingAndSilencesWhatPlays) {
  audio.PlayAudioClip("Grill", true, 0);
  Step();
  audio.Mute(true);
  PlaySound("Pop");
  // Asked for during the mute, this leaves the loop in place, and unmuting brings it back at full
  // volume. The same call afterwards ends it at once.
  audio.StopAudioClipLoop("Grill");
  Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard.back().volume, 0);
  audio.Mute(false);
  Step();
  EXPECT_EQ(heard.back().volume, 1);
  audio.StopAudioClipLoop("Grill");
  EXPECT_TRUE(heard.back().ended);
}

TEST_F(Audio, AnEffectThatFadesOutIsStopped) {
  audio.PlayAudioClipFade("Grill", false, 0.4f);
  RunFor(0.2);
  EXPECT_NEAR(heard.back().volume, 0.5, 0.06);
  RunFor(0.25);
  EXPECT_TRUE(heard.back().ended);
}

TEST_F(Audio, APausedSourceKeepsItsPlaceAndFadesWithDistance) {
  auto& source = root.AddChild("Car").Add<AudioSource>(AudioClip::Sound("CarEngine"));
  const Seconds length = *AudioManager::LengthOf(source.clip);
  source.Play();
  RunFor(length * 0.6);
  source.Pause();
  source.maxDistance = 20;
  source.distance = 10;
  // A whole clip length goes by while paused and uses up none of the clip.
  RunFor(length);
  EXPECT_TRUE(heard.back().paused);
  // Half the reach leaves a quarter of the volume, not half.
  EXPECT_FLOAT_EQ(heard.back().volume, 0.25f);
  source.Play();
  RunFor(length * 0.3);
  // 0.6 + 0.3 = 0.9 of the clip has played; another 0.2 takes it past the end. It stays one voice
  // throughout.
  EXPECT_TRUE(source.IsPlaying());
  RunFor(length * 0.2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Audio, OnePieceWaitsForTheSoundToBeOnThenFadesInAndLoops) {
  audio.Mute(true);
  root.Add<BgmPlayer>(BgmPlayer::Pieces{"hub"});
  RunFor(1);
  EXPECT_TRUE(heard.empty());
  audio.Mute(false);
  RunFor(0.5);
  EXPECT_NEAR(heard.back().volume, 0.15, 0.02);
  RunFor(*AudioManager::LengthOf(AudioClip::Music("hub")) + 1);
  // More than a full length later it is still the first voice, so the loop did not start another.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard.back().ended);
  EXPECT_FLOAT_EQ(heard.back().volume, BgmPlayer::DEFAULT_VOLUME);
}

TEST_F(Audio, APlaylistPlaysEveryPieceInEachFullPass) {
  root.Add<BgmPlayer>(BgmPlayer::Pieces{"game_1", "game_2", "game_3"});
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 5; }, 600));
  std::set<std::string> secondPass;
  // Skips the first two voices; the three after them must be three different pieces. The set sorts
  // the names, so their order does not matter here.
  for (auto piece = std::next(heard.begin(), 2); piece != heard.end(); ++piece) secondPass.insert(piece->name);
  EXPECT_THAT(secondPass, ElementsAre("game_1", "game_2", "game_3"));
}

TEST_F(Audio, AmbientSoundsHoldTheirWaitDuringAPause) {
  bool paused = false;
  auto& ambience = root.Add<PlayRandomAudios>(std::vector<std::string>{"CityBell"}, [&] { return paused; });
  // Equal limits take the chance out of the wait.
  ambience.minWaitBetweenPlays = ambience.maxWaitBetweenPlays = 2;
  RunFor(1);
  paused = true;
  RunFor(10);
  paused = false;
  // 1 + 0.9 seconds have counted and the ten paused ones have not, so the second bell is still 0.1
  // away.
  RunFor(0.9);
  EXPECT_EQ(heard.size(), 1u);
  RunFor(0.3);
  EXPECT_EQ(heard.size(), 2u);
}

TEST(AudioDevice, PlaysEveryShippedSoundAndIsAbsentWithoutADriver) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_EQ(OpenAudioOutput(), nullptr);
  // SDL's dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<AudioOutput> output = OpenAudioOutput();
  ASSERT_NE(output, nullptr);

  TestEngine test;
  std::vector<AudioClip> clips = test.root.Add<AudioManager>().audioClipList;
  clips.insert(clips.end(), {AudioClip::Music("hub"), AudioClip::Music("ride")});
  // Keeps the voices alive, so that each clip has to open while the earlier ones are still held.
  std::vector<std::unique_ptr<AudioOutput::Voice>> voices;
  for (const AudioClip& clip : clips)
    EXPECT_NE(voices.emplace_back(output->Play({.file = clip.File(), .streamed = clip.isMusic})), nullptr) << clip.name;
}

}  // namespace

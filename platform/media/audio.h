// The loudspeaker: Ogg Vorbis files played side by side, each as a voice with a volume of its own.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/storage/files.h"

class AudioOutput {
 public:
  // Falls silent when it is destroyed, which must be before its output is.
  class Voice {
   public:
    virtual ~Voice() = default;
    // From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
  };

  struct Request {
    Path file;
    float volume = 1;
    bool loop = false;
    // Decoded while it plays instead of being kept in memory. There is one such voice: a new one silences the last.
    bool streamed = false;
  };

  virtual ~AudioOutput() = default;

  // Decodes a file that is not streamed now, so that its first playing does not hold up a frame.
  virtual void Preload(const Path& /*file*/) {}
  // Null when the file cannot be played or too much is sounding already. A loop fades in, and every voice fades out
  // when it stops or pauses, so that nothing clicks; a new streamed voice fades the last one out beneath it.
  virtual std::unique_ptr<Voice> Play(const Request& request) = 0;
  // How much sound the device has taken so far.
  virtual Seconds Played() const { return 0; }
  // Runs `commands` on the sound thread between two of its passes, so that all of them take effect at one sample, and
  // gives where that sample lies in what the device took (as Played() counts it): for a recording of the output that
  // must know where its commands landed. Fails, having run nothing, when the sound thread does not come round to them
  // within `limit`.
  virtual Result<Seconds> Between(const std::function<void()>& commands,
                                  std::chrono::steady_clock::duration /*limit*/) {
    commands();
    return Played();
  }
};

// Null on a machine without a sound device.
std::unique_ptr<AudioOutput> OpenAudioOutput();

// Needs no sound device.
Result<Seconds> ReadSoundLength(const Path& file);

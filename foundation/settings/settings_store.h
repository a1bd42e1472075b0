// What the user can set, and the place that keeps it between runs.
#pragma once

#include "foundation/text/language.h"

struct SettingsValues {
  void SetAudioSettings(float volume, bool mute) {
    audioVolume = volume;
    muteAudio = mute;
  }

  Language currentLanguage = Language::EN;
  float audioVolume = 1;
  bool muteAudio = false;

  bool operator==(const SettingsValues&) const = default;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // What was last saved, or the defaults for this device.
  virtual SettingsValues Load() = 0;
  virtual void Save(const SettingsValues& values) = 0;
};

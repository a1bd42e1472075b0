// The language and audio choices. They belong to the device, so they outlast a sign-out.
#pragma once

#include "data/store/saved_data.h"
#include "foundation/settings/settings_store.h"

class Settings final : public SharedSavedData {
 public:
  // The language is that of the server's region or the device, where that is Chinese, and otherwise English.
  Settings();
  explicit Settings(const SettingsValues& values) : SharedSavedData(SavedDataType::Settings), values(values) {}

  StoredFields GetStoredFields() override;
  void ReadLocalJson(const Json& json) override;

  const SettingsValues& GetValues() const { return values; }
  Language GetLanguage() const { return values.currentLanguage; }
  float GetAudioVolume() const { return values.audioVolume; }
  bool IsAudioMuted() const { return values.muteAudio; }

  // The setters change memory only.
  void SetLanguage(Language language) { values.currentLanguage = language; }
  void SetAudioSettings(float volume, bool isMuted) { values.SetAudioSettings(volume, isMuted); }

 private:
  SettingsValues values;
};

// Keeps the settings service's values in the `Settings` record's file.
class LocalSettingsStore final : public SettingsStore {
 public:
  SettingsValues Load() override;
  void Save(const SettingsValues& values) override;
};

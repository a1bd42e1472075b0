// The settings service. A screen changes the edited copy and applies it; that saves it and spreads the news.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "foundation/settings/settings_store.h"

class SettingsManager final : public Component {
 public:
  static inline Handle<SettingsManager> instance;

  // Without a store the settings last for this run only.
  explicit SettingsManager(std::unique_ptr<SettingsStore> store = nullptr) : store(std::move(store)) {}

  const SettingsValues& GetSettings() const { return settings; }

  void InitEditedSettings() { editedSettings = settings; }
  void SetLanguage(Language language) { editedSettings.currentLanguage = InfoOf(language).id; }
  void SetLanguage(int language) { SetLanguage(static_cast<Language>(language)); }
  // Takes effect in the next frame, behind the loading popup.
  void ApplyEditedSettings() { RestartRoutine(applyEditedSettingsRoutine, ApplyRoutine()); }

  // Each changes the edited copy and applies it.
  void AdjustAudio(float volume);
  void Mute(bool mute);
  void UpdateAudioManagerSettings() const;

  SettingsValues settings;
  SettingsValues editedSettings;
  // Raised once after start-up, and whenever another language has been applied.
  Event<> e_OnLanguageChanged;

 private:
  void OnCreate() override;
  void Start() override;
  Routine ApplyRoutine();

  std::unique_ptr<SettingsStore> store;
  RoutineHandle applyEditedSettingsRoutine;
};

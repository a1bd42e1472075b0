/*
 * Loads the settings at start and carries changes from the edited copy to the live one.
 * ApplyRoutine makes the whole edited copy live, saves it, updates the audio and reports a new
 * language. Start therefore copies the loaded values into the edited copy, so that applying one
 * change keeps the others.
 */
#include "foundation/settings/settings_manager.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/popups/popup_manager.h"

void SettingsManager::OnCreate() {
  if (!instance) instance = this;
}

void SettingsManager::Start() {
  if (store) settings = store->Load();
  InitEditedSettings();
  UpdateAudioManagerSettings();
  e_OnLanguageChanged.Raise();
}

void SettingsManager::AdjustAudio(float volume) {
  editedSettings.SetAudioSettings(std::clamp(volume, 0.f, 1.f), editedSettings.muteAudio);
  ApplyEditedSettings();
}

void SettingsManager::Mute(bool mute) {
  editedSettings.SetAudioSettings(editedSettings.audioVolume, mute);
  ApplyEditedSettings();
}

void SettingsManager::UpdateAudioManagerSettings() const {
  if (!AudioManager::instance) return;
  AudioManager::instance->SetSFXVolume(settings.audioVolume);
  AudioManager::instance->Mute(settings.muteAudio);
}

Routine SettingsManager::ApplyRoutine() {
  if (PopupManager::instance) PopupManager::instance->Show_LoadingPopup({.body = "PleaseWait"});
  co_await NextFrame();
  // No wait stands between here and the event, so a restart cannot part the change from its saving
  // and its news.
  const Language before = std::exchange(settings, editedSettings).currentLanguage;
  if (store) store->Save(settings);
  UpdateAudioManagerSettings();
  if (settings.currentLanguage != before) e_OnLanguageChanged.Raise();
  co_await NextFrame();
  if (PopupManager::instance) PopupManager::instance->Hide_LoadingPopup();
}

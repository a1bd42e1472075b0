#include "foundation/settings/sound_controls.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings_manager.h"

void SoundControls::OnCreate() {
  volume.e_OnValueChanged.Add(*this, &SoundControls::ApplyVolume);
  volume.e_OnPointerUp.Add(*this, &SoundControls::ApplyVolume);
  mute.e_OnValueChanged.Add(*this, [](bool on) { SettingsManager::instance->Mute(on); });
}

void SoundControls::OnEnable() {
  const SettingsValues& settings = SettingsManager::instance->GetSettings();
  volume.SetValueWithoutNotify(settings.audioVolume);
  mute.SetOnWithoutNotify(settings.muteAudio);
}

// Applying writes the file, so a drag applies once, when it ends. A sample then sounds at the new volume.
void SoundControls::ApplyVolume() {
  if (volume.IsPressed() || volume.Value() == SettingsManager::instance->editedSettings.audioVolume) return;
  SettingsManager::instance->AdjustAudio(volume.Value());
  PlaySound("Correct");
}

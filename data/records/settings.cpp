/*
 * Fills the language and audio choices with defaults, maps them to their stored fields and
 * corrects what a local file brings in. The store builds a short-lived record for each call:
 * loading starts from the default language and lays the file over it, while saving wraps the given
 * values and writes them out.
 */
#include "data/records/settings.h"

#include <algorithm>

#include "foundation/net/http.h"
#include "foundation/startup/platform_handler.h"

namespace {

Language DefaultLanguage() {
  if (HTTP::instance && HTTP::instance->ForChina()) return Language::CN;
  const std::string device = PlatformHandler::DeviceSystemLanguage();
  if (device == "Chinese" || device == "ChineseSimplified") return Language::CN;
  return device == "ChineseTraditional" ? Language::ZH_TW : Language::EN;
}

}  // namespace

Settings::Settings() : Settings(SettingsValues{.currentLanguage = DefaultLanguage()}) {}

StoredFields Settings::GetStoredFields() {
  return SavedData::GetStoredFields() + StoredFields{
                                            {"currentLanguage", values.currentLanguage},
                                            {"audioVolume", values.audioVolume},
                                            {"muteAudio", values.muteAudio},
                                        };
}

void Settings::ReadLocalJson(const Json& json) {
  SavedData::ReadLocalJson(json);
  // A language that InfoOf does not answer with its own id falls back to the default. Below, a
  // volume of 1.7 becomes 1.
  if (InfoOf(values.currentLanguage).id != values.currentLanguage) values.currentLanguage = DefaultLanguage();
  values.audioVolume = std::clamp(values.audioVolume, 0.f, 1.f);
}

SettingsValues LocalSettingsStore::Load() {
  Settings settings;
  settings.LoadFromLocal();
  return settings.GetValues();
}

void LocalSettingsStore::Save(const SettingsValues& values) { Settings(values).SaveToLocal(); }

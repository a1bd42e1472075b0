/*
 * Loads a JSON object into a sorted map once, in the constructor, and from then on answers reads
 * from memory alone. Each change goes to the map first and then rewrites the whole file; if that
 * write fails, the problem is logged and the new value still holds for this run.
 */
#include "platform/storage/preferences.h"

#include "platform/json.h"
#include "platform/log.h"
#include "platform/strings.h"

Preferences::Preferences(Path path) : file(std::move(path)) {
  const auto text = ReadFile(file);
  const auto json = text ? ParseJson(*text) : std::nullopt;
  if (!json || !json->is_object()) return;
  for (const auto& [key, value] : json->items())
    if (value.is_string()) values[key] = value.get<std::string>();
}

std::optional<std::string> Preferences::GetString(const std::string& key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  return ParseInt(GetString(key).value_or("")).value_or(fallback);
}

void Preferences::SetString(const std::string& key, std::string value) {
  values[key] = std::move(value);
  Save();
}

void Preferences::Delete(const std::string& key) {
  // Deleting an absent key causes no write.
  if (values.erase(key)) Save();
}

void Preferences::Save() const {
  if (const Status saved = WriteFileAtomically(file, DumpJson(values, 2)); !saved) Log::Problem("{}", saved.error());
}

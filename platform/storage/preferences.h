// A small key-value store that survives restarts. Every change is written at once.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/storage/files.h"

class Preferences {
 public:
  // A missing or damaged file gives an empty store.
  explicit Preferences(Path file);

  std::optional<std::string> GetString(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetString(const std::string& key, std::string value);
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
  void Delete(const std::string& key);

 private:
  void Save() const;

  Path file;
  std::map<std::string, std::string> values;
};

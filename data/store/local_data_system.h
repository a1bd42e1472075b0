// The local store: writes one record to one encrypted file and reads it back. It also knows where
// each user's files lie. docs/files.md tells the format.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/saved_data.h"
#include "engine/core/component.h"

// An e-mail address as exactly one folder or file name. Ordinary addresses stay as they are, and
// different addresses give different names.
std::string SafePathComponent(std::string_view email);

class LocalDataSystem : public Component {
 public:
  using SavedDataType = SavedData::SavedDataType;

  static inline Handle<LocalDataSystem> instance;

  explicit LocalDataSystem(std::string archivePassword) : archivePassword(std::move(archivePassword)) {}

  // Whether it was saved. A failure is logged and leaves the old file whole.
  bool Save(SavedData& data, bool userSpecific);
  // A file that cannot be read is logged and renamed aside, and the record stays as it was.
  void Load(SavedData& data, bool userSpecific);
  // What was renamed aside may have been unreadable only for the moment. `Read` tries one such file again.
  static std::vector<std::string> SetAsideFiles(SavedDataType type, bool userSpecific);
  Status Read(SavedData& data, const std::string& path) const;
  // The files that were set aside go too.
  static void Delete(SavedDataType type, bool userSpecific);
  static bool CheckExistingSavedData(SavedDataType type, bool userSpecific);
  static void DeleteUserDirectory();
  // The user's EEG recordings and their archive, as when the account itself is deleted.
  static void DeleteEEGRecordings(std::string_view email);

  // The folders end in "/". With no sign-in service at all, the user's is the data folder itself.
  static std::string GetUserSavePath();
  static std::string GetEEGFolderPath(std::string_view email);
  static std::string GetEEGArchivePath(std::string_view email);

 private:
  void OnCreate() override;

  Status Write(SavedData& data, const std::string& path);

  std::string archivePassword;
  // Files that could be neither read nor renamed. No save may replace one.
  std::set<std::string> unreadInPlace;
};

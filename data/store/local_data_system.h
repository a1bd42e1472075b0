// The local store: writes one record to one encrypted file and reads it back. It also knows where
// each user's files lie. docs/files.md tells the format.
#pragma once

#include <string>
#include <string_view>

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

  // A failure is logged and leaves the old file whole.
  void Save(SavedData& data, bool userSpecific);
  // A file that cannot be read is logged and renamed aside, and the record stays as it was.
  void Load(SavedData& data, bool userSpecific);
  static void Delete(SavedDataType type, bool userSpecific);
  static bool CheckExistingSavedData(SavedDataType type, bool userSpecific);
  static void DeleteUserDirectory();

  // The folders end in "/". With no sign-in service at all, the user's is the data folder itself.
  static std::string GetUserSavePath();
  static std::string GetEEGFolderPath(std::string_view email);
  static std::string GetEEGArchivePath(std::string_view email);

 private:
  void OnCreate() override;

  Status Write(SavedData& data, const std::string& path) const;
  Status Read(SavedData& data, const std::string& path) const;

  std::string archivePassword;
};

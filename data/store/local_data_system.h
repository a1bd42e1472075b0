// The local store: writes one record to one encrypted file and reads it back. It also knows where
// each user's files lie. docs/files.md tells the format.
#pragma once

#include <cstdint>
#include <map>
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

  // Room that the disk keeps for the records, beyond twice what their files hold: what a few more games and rides add.
  static constexpr std::uint64_t RESERVE_MARGIN = 256 << 10;
  // How often what waits in memory is tried again on its own.
  static constexpr double RETRY_PERIOD = 3;

  // Whether it was saved. A failure is logged and leaves the old file whole. What could not be written waits in memory:
  // it is tried again every few seconds, at each later save, a pause of the app and quitting, and a load reads it from
  // there.
  bool Save(SavedData& data, bool userSpecific);
  bool IsUnsaved(SavedDataType type, bool userSpecific) const;
  // Whether what waits in memory holds a finished game or ride that no file does, and not only a record's new state.
  bool HoldsUnsavedResult(SavedDataType type, bool userSpecific) const;
  // A file that cannot be read is logged and renamed aside, and the record stays as it was.
  void Load(SavedData& data, bool userSpecific);
  // The kinds whose file was set aside since the last call, each once.
  std::vector<SavedDataType> TakeSetAsideKinds();
  // What was renamed aside may have been unreadable only for the moment. `Read` tries one such file again.
  static std::vector<std::string> SetAsideFiles(SavedDataType type, bool userSpecific);
  Status Read(SavedData& data, const std::string& path) const;
  // Reads the record's own file and changes nothing on the disk, whatever it finds.
  Status ReadInPlace(SavedData& data, bool userSpecific) const;
  // The files that were set aside go too, and so does what waits to be written there.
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
  struct Unsaved {
    SavedDataType type;
    std::string bytes;  // the whole file
    bool holdsResult = false;
  };

  void OnCreate() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  Status Write(SavedData& data, const std::string& path);
  Status PutInPlace(const std::string& path, std::string_view bytes);
  void RetryUnsaved(const std::string& except = {});
  bool HoldsUnsavedResult(const std::string& path) const;
  Status ReadBytes(SavedData& data, std::string_view bytes) const;
  // Keeps the disk's reserve at twice what the records hold, so that each can be written again beside its old file.
  void NoteRecordSize(const std::string& path, std::uint64_t bytes);
  void ForgetRecordSizes(std::string_view pathStart);
  void KeepReserve() const;

  std::string archivePassword;
  // By path.
  std::map<std::string, Unsaved> unsaved;
  std::vector<SavedDataType> setAside;
  // Files that could be neither read nor renamed. No save may replace one.
  std::set<std::string> unreadInPlace;
  // By path: what each record's file holds, or will once it is written.
  std::map<std::string, std::uint64_t> recordSizes;
  double nextRetry = 0;
};

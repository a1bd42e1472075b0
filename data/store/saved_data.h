// The base of every record the app keeps: its kind, its state on the server, its busy flags and
// events, and the operations through which it works with the local store and the server store.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/store/stored_fields.h"
#include "engine/core/event.h"
#include "platform/result.h"

// Records belong to whoever made them. An answer that arrives for one that has died is dropped.
class SavedData : public Object {
 public:
  // The values are stored, and the names are those of the files.
  enum class SavedDataType {
    None = 0,
    UserProfile = 1,
    LoginToken = 2,
    Settings = 3,
    VudozIderConnections = 4,
    ModuleData = 6,
    SessionRecord = 7,
    ActivityProgress = 8,
    MageneConnections = 9,
  };

  enum class UploadStatus {
    None = -1,  // never queued
    Pending = 0,
    Uploaded = 1,
    PartiallyUploaded = 2,  // accepted, but its attached file has yet to be dealt with
  };

  // These finish before they return. A load that finds no readable file changes nothing.
  void SaveToLocal();
  void LoadFromLocal();
  void Delete();
  // These return at once and end in one of the events. Like the two above, each does nothing
  // while the same operation is still running.
  virtual void SaveToServer();
  virtual void LoadFromServer();

  bool IsSaving() const { return SavingToLocal || SavingToServer; }
  virtual bool IsLoading() const { return LoadingFromLocal || LoadingFromServer; }
  bool IsWaitingForUpload() const { return SavingToServer || uploadStatus == UploadStatus::Pending; }

  SavedDataType GetSavedDataType() const { return savedDataType; }
  const std::string& GetDateTimeSynced() const { return dateTimeSynced; }
  UploadStatus GetUploadStatus() const { return uploadStatus; }
  // Uploaded also stamps the time of the sync.
  void SetUploadStatus(UploadStatus status);

  // The local form. This parse, like the two below, changes nothing when it fails.
  virtual StoredFields GetStoredFields();
  std::string ConvertToJSON() const;
  Status ParseFromLocalSerializedJSON(std::string_view json);

  // The server's form. An empty endpoint says that the kind is not uploaded, or not queried.
  virtual std::string GetUploadEndpoint() const { return {}; }
  virtual std::string GetQueryEndpoint(std::string_view /*param*/) const { return {}; }
  virtual Json ConvertToUploadable(std::string_view param = {});
  // The members of the body that hold a list as text.
  virtual std::vector<std::string_view> GetUploadListKeys() const { return {}; }
  // The exact text that is sent.
  std::string BuildUploadBody(std::string_view param = {});
  Status ParseFromUploadResponseJSON(std::string_view json);
  Status ParseFromQueryResponseJSON(std::string_view json, std::string_view param = {});

  // What each kind does in the three parses. They throw RecordFormatError before they change anything.
  virtual void ReadLocalJson(const Json& json);
  virtual void AcceptUploadAnswer(const Json& answer);
  virtual void ReadServerAnswer(const Json& json, std::string_view param);

  virtual void OnSaveToServerSuccessful() { e_OnSaveToServerSuccessful.Raise(); }
  virtual void OnSaveToServerFailed() { e_OnSaveToServerFailed.Raise(); }
  // From the start of an upload, and again as its request goes out, the server may hold the record without anyone
  // knowing: until an answer or the lack of a connection settles it, or a read of the history shows it, the record is
  // not to be sent again. An upload that went out and got no usable answer, or a server error, leaves it unsettled.
  virtual void OnUploadMayArrive() {}
  virtual void OnUploadSettled() {}
  virtual void OnLoadFromServerSuccessful(std::string_view /*param*/) { e_OnLoadFromServerSuccessful.Raise(); }
  virtual void OnLoadFromServerFailed(std::string_view /*param*/) { e_OnLoadFromServerFailed.Raise(); }

  // Whether something the user finished, a game or a ride, was added since the local store last took the record. Until
  // its file is written it is nowhere else, and from the save on the store keeps count of it.
  bool TakeNewResult() { return std::exchange(newResult, false); }

  bool SavingToLocal = false;
  bool SavingToServer = false;
  bool LoadingFromLocal = false;
  bool LoadingFromServer = false;

  Event<> e_OnSaveToServerSuccessful;
  Event<> e_OnLoadFromServerSuccessful;
  Event<> e_OnSaveToServerFailed;
  Event<> e_OnLoadFromServerFailed;

 protected:
  explicit SavedData(SavedDataType type) : savedDataType(type) {}

  // Whether the record's file lies in the user's folder rather than in the data folder.
  virtual bool IsUserSpecific() const { return true; }
  void StartUpload(bool saveToLocalAfter, bool saveToLocalEvenWhenFail);
  void NoteNewResult() { newResult = true; }

 private:
  SavedDataType savedDataType;
  std::string dateTimeSynced;  // UTC; of the last accepted upload or query
  UploadStatus uploadStatus = UploadStatus::None;
  mutable size_t lastJsonSize = 0;  // so that the next text need not be moved as it grows
  bool newResult = false;
};

// A record that belongs to the device and not to an account.
class SharedSavedData : public SavedData {
 protected:
  using SavedData::SavedData;
  bool IsUserSpecific() const final { return false; }
};

// Everything one training module keeps about the signed-in user. It is loaded from the server by
// two queries, one for the history and one for the progresses.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/session_record.h"
#include "data/store/saved_data.h"

class ModuleData : public SavedData {
 public:
  static constexpr std::string_view SESSION_PARAM = "session";
  static constexpr std::string_view PROGRESS_PARAM = "progress";

  // For a module that keeps one list of records. Games and rides have lists and operations of their own.
  virtual void AddSessionToHistory(const std::shared_ptr<SessionRecord>&) {}
  // What the syncer uploads, in its order.
  virtual std::vector<std::shared_ptr<SessionRecord>> GetSessionHistory() const = 0;
  virtual std::vector<std::shared_ptr<SavedData>> GetActivityProgresses() const = 0;
  // Gives the module a fresh progress for each activity. Comes before LoadFromLocal.
  virtual void SetActivityProgresses() = 0;

  bool HasPendingUploads() const;

  // Raises one event for the two queries: success when both have succeeded, or the first failure.
  void LoadFromServer() override;
  bool IsLoading() const override;
  void OnLoadFromServerSuccessful(std::string_view param) override;
  void OnLoadFromServerFailed(std::string_view param) override;

  bool LoadingSessionHistoryFromServer = false;
  bool LoadingProgressesFromServer = false;

 protected:
  ModuleData() : SavedData(SavedDataType::ModuleData) {}

  // UTC, when the last load began: its history can tell only of what the server held by then.
  DateTime loadBegan;

 private:
  bool& QueryFlag(std::string_view param);

  bool atLeastOneFail = false;
};

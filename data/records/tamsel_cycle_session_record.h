// One training session: the games and rides that belong together, and how far the player got.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/records/brain_training_session_record.h"
#include "data/records/location_id.h"
#include "data/records/physical_training_session_record.h"

using GameRecordPtr = std::shared_ptr<BrainTrainingSessionRecord>;
using RideRecordPtr = std::shared_ptr<PhysicalTrainingSessionRecord>;

// Adds the session's own number, score and position to the shared record. Games and rides sit in
// two separate lists, each with its own index, so the order in which a game and a ride followed
// one another is not kept here.
class TamselCycleSessionRecord final : public SessionRecord {
 public:
  TamselCycleSessionRecord();
  TamselCycleSessionRecord(int sessionNum, Summary summary);

  StoredFields GetStoredFields() override;
  void ReadLocalJson(const Json& json) override;
  std::string GetUploadEndpoint() const override;
  Json ConvertToUploadable(std::string_view param = {}) override;
  std::vector<std::string_view> GetUploadListKeys() const override;
  void ReadServerAnswer(const Json& json, std::string_view param) override;

  int GetSessionNumber() const { return sessionNum; }
  void SetDateCompleted(std::string text) { summary.dateTimeCompleted = std::move(text); }

  int GetDialogueScore() const { return dialogueScore; }
  void SetDialogueScore(int score) { dialogueScore = score; }
  void AddDialogueScore(int increment) { dialogueScore += increment; }

  void AddTaskRecord(GameRecordPtr record) { taskRecords.push_back(std::move(record)); }
  // Replaces an existing entry only. An index outside the list throws std::out_of_range, so a new
  // game has to go through AddTaskRecord first; the ride methods below follow the same rule.
  void SetTaskRecord(int index, GameRecordPtr record) { taskRecords.at(index) = std::move(record); }
  GameRecordPtr GetTaskRecord(int index) const { return taskRecords.at(index); }
  int GetTaskRecordCount() const { return static_cast<int>(taskRecords.size()); }

  void AddCyclingRecord(RideRecordPtr record) { cyclingRecords.push_back(std::move(record)); }
  void SetCyclingRecord(int index, RideRecordPtr ride) { cyclingRecords.at(index) = std::move(ride); }
  RideRecordPtr GetCyclingRecord(int index) const { return cyclingRecords.at(index); }
  int GetCyclingRecordCount() const { return static_cast<int>(cyclingRecords.size()); }

  float TimeElapsedSaved = 0;
  // Starts at 0 and equals the number of games once a session has been read from the server, so it
  // can be one past the last valid index. Check it against GetTaskRecordCount before passing it to
  // GetTaskRecord.
  int CurTaskIndex = 0;
  int CurCyclingIndex = 0;

 private:
  int sessionNum = 0;
  // The pointers are shared: a change made to a record through GetTaskRecord shows up here too.
  std::vector<GameRecordPtr> taskRecords;
  std::vector<RideRecordPtr> cyclingRecords;
  int dialogueScore = 0;
  int curDialogueIndex = 0;
  // The file holds both, under keys that differ only in case.
  std::array<int, GAME_LOCATION_COUNT> currentTaskList{};
  std::vector<int> CurrentTaskList;
};

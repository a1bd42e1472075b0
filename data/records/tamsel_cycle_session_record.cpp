/*
 * Stores a session locally and exchanges it with the server. The local file holds the game and
 * ride records themselves, while an upload names them only by their server ids. A server answer
 * brings the records back in full, and the session is then rebuilt from them with its progress set
 * to the end. The schedule is not kept in the session but looked up in the live module data when
 * the body is built.
 */
#include "data/records/tamsel_cycle_session_record.h"

#include "data/records/brain_training_module_data.h"
#include "data/store/saved_data_syncer.h"
#include "data/store/server_answer.h"
#include "data/store/upload_body.h"
#include "foundation/net/http.h"
#include "foundation/util/system_helper.h"

namespace {

constexpr const char* TASKS_KEY = "tasks";
constexpr const char* CYCLING_TASKS_KEY = "cyclingTasks";
constexpr int DIALOGUES_PER_SESSION = 2;

// The ids keep the order of the records. Each record needs its server id before this runs, as one
// without it adds an empty entry; no pointer may be null.
template <class Record>
std::string IdList(const std::vector<std::shared_ptr<Record>>& records) {
  std::vector<std::string> ids;
  for (const auto& record : records) ids.push_back(record->GetSessionID());
  return ArrayText(ids);
}

// Each record reads its own element. If one throws, the whole list is dropped, so the caller never
// gets part of it.
template <class Record>
std::vector<std::shared_ptr<Record>> ReadRecords(const Json& elements) {
  std::vector<std::shared_ptr<Record>> records;
  for (const Json& element : elements) records.emplace_back(std::make_shared<Record>())->ReadServerAnswer(element, {});
  return records;
}

int CurrentScheduleID() {
  // Without a syncer or live module data the schedule is 0.
  const auto module = SavedDataSyncer::instance ? SavedDataSyncer::instance->GetLiveModuleData() : nullptr;
  return module ? module->GetScheduleID() : 0;
}

}  // namespace

TamselCycleSessionRecord::TamselCycleSessionRecord() : SessionRecord(Summary{}) {}

TamselCycleSessionRecord::TamselCycleSessionRecord(int sessionNum, Summary summary)
    : SessionRecord(std::move(summary)), sessionNum(sessionNum) {}

StoredFields TamselCycleSessionRecord::GetStoredFields() {
  return SessionRecord::GetStoredFields() + StoredFields{
                                                {"sessionNum", sessionNum},
                                                {"taskRecords", taskRecords},
                                                {"cyclingRecords", cyclingRecords},
                                                {"dialogueScore", dialogueScore},
                                                {"timeElapsedSaved", TimeElapsedSaved},
                                                {"curTaskIndex", CurTaskIndex},
                                                {"curCyclingIndex", CurCyclingIndex},
                                                {"curDialogueIndex", curDialogueIndex},
                                                {"currentTaskList", currentTaskList},
                                                {"CurrentTaskList", CurrentTaskList},
                                            };
}

void TamselCycleSessionRecord::ReadLocalJson(const Json& json) {
  SessionRecord::ReadLocalJson(json);
  // The array decides: whatever the file held under the vector's own key is overwritten, and the
  // vector ends up with GAME_LOCATION_COUNT entries.
  CurrentTaskList.assign(currentTaskList.begin(), currentTaskList.end());
}

std::string TamselCycleSessionRecord::GetUploadEndpoint() const {
  return std::string(HTTP::API_UPLOADSESSION_TAMSELCYCLE);
}

Json TamselCycleSessionRecord::ConvertToUploadable(std::string_view) {
  return {
      {TASKS_KEY, IdList(taskRecords)},
      {CYCLING_TASKS_KEY, IdList(cyclingRecords)},
      {"dialogueScore", dialogueScore},
      {"schedule", CurrentScheduleID()},
      {"index", sessionNum},
      {"dateTimeCompleted", summary.dateTimeCompleted},
  };
}

std::vector<std::string_view> TamselCycleSessionRecord::GetUploadListKeys() const {
  return {TASKS_KEY, CYCLING_TASKS_KEY};
}

void TamselCycleSessionRecord::ReadServerAnswer(const Json& json, std::string_view) {
  const ServerAnswer answer(json);
  // Both lists are read into locals and the index is read before either list is replaced, so an
  // exception up to that point leaves the session as it was.
  auto games = ReadRecords<BrainTrainingSessionRecord>(answer.RequiredArray(TASKS_KEY));
  auto rides = ReadRecords<PhysicalTrainingSessionRecord>(answer.RequiredArray(CYCLING_TASKS_KEY));
  sessionNum = answer.RequiredWholePart("index");
  taskRecords = std::move(games);
  cyclingRecords = std::move(rides);
  dialogueScore = answer.WholePart("dialogueScore").value_or(0);
  summary.dateTimeCompleted = SystemHelper::InAppDateTimeForm(answer.Text("dateTimeCompleted").value_or(""));
  // The counts come from the members, so this must follow the moves above. With 3 games the index
  // becomes 3, one past the last record, which leaves no game to play.
  CurTaskIndex = GetTaskRecordCount();
  CurCyclingIndex = GetCyclingRecordCount();
  curDialogueIndex = DIALOGUES_PER_SESSION;
  SetUploadStatus(UploadStatus::Uploaded);
}

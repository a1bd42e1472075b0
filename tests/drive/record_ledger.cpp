/*
 * Keys finished records by their start and end times and compares them with the tasks on the
 * server. NoteNewRecords and Check build that key separately, so the two forms must stay the same.
 */
#include "tests/drive/record_ledger.h"

#include "training/session/session_manager.h"

void RecordLedger::NoteNewRecords(bool diskWorks) {
  const auto& module = SessionManager::instance->moduleData;
  if (!module) return;
  const auto note = [&](const auto& records) {
    // Looks at the newest record alone, so a record that is followed by another between two calls
    // goes unnoted.
    if (records.empty() || records.back()->GetUploadStatus() != SavedData::UploadStatus::Pending) return;
    const SessionRecord::Summary& summary = records.back()->GetSummary();
    const std::string key = summary.dateTimeStarted + " to " + summary.dateTimeCompleted;
    // The insert into seen comes first, so a record met while the disk failed is not owed later.
    if (seen.insert(key).second && diskWorks) owed.insert(key);
  };
  note(module->GetRecentBrainTrainingSessionRecords());
  note(module->GetRecentCyclingSessionRecords());
}

void RecordLedger::Check(const standins::Holdings& holdings) const {
  std::set<std::string> held;
  for (const Json& task : holdings.tasks) {
    const std::string key = task.value("dateTimePlayed", "") + " to " + task.value("dateTimeCompleted", "");
    if (!held.insert(key).second) throw DriveError("The server holds the record from {} twice.", key);
  }
  for (const std::string& key : owed)
    if (!held.contains(key)) throw DriveError("The record from {} never reached the server.", key);
}

#include "training/activity/game_record.h"

#include "platform/strings.h"
#include "training/session/session_manager.h"

std::string TaskEegFileName(const std::string& dateTimeStarted, int taskIndex, LocationID location) {
  return fmt::format("Task_{}_{}-{}.csv", ReplaceAll(dateTimeStarted, ":", "-"), taskIndex + 1, LocationName(location));
}

void EnterInProgress(TamselCycleActivityProgress& progress, const BrainTrainingSessionRecord& record) {
  const int level = record.GetLevel();
  if (record.GetPassed() && !progress.IsPassed(level)) {
    progress.PassLevel(level);
    progress.UnlockNextLevel();
  }
  if (progress.GetHighestScore(level) < record.GetGameScore()) progress.SetHighestScore(level, record.GetGameScore());
}

void SubmitGameRecord(SessionManager& session, const GameRecordPtr& record) {
  // A replay from the results screen finds the session already at its next task.
  if (session.IsCurrentTaskLocation(LocationFromName(record->GetLocationID()).value())) session.CompleteCurrentTask();

  const ProgressPtr progress = session.GetActivityProgress(record->GetLocationID());
  EnterInProgress(*progress, *record);
  session.moduleData->AddBrainTrainingSessionToHistory(record);
  session.moduleData->AddTotalGameDuration(record->GetGame().timeTaken);
  session.moduleData->AddTotalGamesPlayed();

  progress->SetUploadStatus(SavedData::UploadStatus::Pending);
  progress->e_OnSaveToServerSuccessful.AddUnique(session, &SessionManager::SaveModuleDataLocally);
  progress->SaveToServer();

  // Either way, since a failed upload may leave the record waiting for the history.
  record->e_OnSaveToServerSuccessful.Add(session, &SessionManager::SaveModuleDataLocally);
  record->e_OnSaveToServerFailed.Add(session, &SessionManager::SaveModuleDataLocally);
  record->e_OnSaveToServerSuccessful.Add(session, &SessionManager::ShowResultUploadSuccessPopup);
  record->e_OnSaveToServerFailed.Add(session, &SessionManager::ShowResultUploadFailedPopup);
  record->SaveToServer();
  // Once the upload has begun, so that the file holds the record as perhaps arriving: the app may be stopped while
  // the upload is out, and the server may store it all the same.
  session.SaveModuleDataLocally();
}
